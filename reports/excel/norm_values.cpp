/*
 * Turns norm figures into cell texts; a negative requiredPoints gives "-" instead of a number.
 */
#include "reports/excel/norm_values.h"

#include "reports/excel/excel_values.h"

std::string ExcessPointsText(const sNormFigures& figures)
{
    // 13 half-points against 12 required give "0.5", 11 against 13 give "-1".
    return figures.requiredPoints < 0 ? "-" : SignedPointsText(figures.points - figures.requiredPoints);
}

std::string RequiredPointsText(const sNormFigures& figures)
{
    return figures.requiredPoints < 0 ? "-" : SignedPointsText(figures.requiredPoints);
}

std::string NormTitleText(const sNormFigures& figures)
{
    return IsNormIndex(figures.norm) ? TitleText(figures.norm) : std::string();
}
