/*
 * Fills the template with the players whose norm is valid, one row each, in the order of the given
 * rows. The tournament's own values are written first. Each player is then evaluated once and the
 * figures are kept, so that the number of rows and the values in them come from the same result.
 * The template row is copied while it still holds its codes, and afterwards each player in turn
 * takes the first remaining cell of each code.
 */
#include "reports/excel/excel_values.h"
#include "reports/excel/norm_exports.h"
#include "reports/excel/norm_values.h"
#include "tournament/tournament.h"

namespace {

constexpr int kProgressSteps = 11;

// The figures of the player's valid norm; nullopt when the player has none. Both passes over
// the list ask this one question, so that they agree on the rows.
std::optional<sNormFigures> ValidNorm(const CTournament& tournament, const CPlayer& player)
{
    int norm = player.AchievedNorm();
    if (!IsNormIndex(norm))
        return std::nullopt;
    std::string status;
    sNormFigures figures = EvaluateNormStatus(tournament, player, norm, status);
    // The norm in the returned figures is checked as well, because NormTitleText prints
    // figures.norm and not the index passed in.
    if (status != "valid" || !IsNormIndex(figures.norm))
        return std::nullopt;
    return figures;
}

// Gives the same codes for each player, even where the value does not differ, as with "$HFED",
// because every copied row carries its own set. A code left out for one player would stay in that
// row and be taken by the next player. "$URP" is derived: 9 games with 7 rated opponents give 2.
std::vector<sNormValue> PlayerValues(const CTournament& tournament, const CPlayer& player, const sNormFigures& f)
{
    const auto cell = [&](ListFormat format) { return CellText(format, &player); };
    return {
        {"$PNAME", cell(ColFormatName), EXCEL_VALUE_PLAIN},
        {"$PID", cell(ColFormatRatingId), EXCEL_VALUE_TEXT},
        {"$PR", cell(ColFormatRating), EXCEL_VALUE_TEXT},
        {"$PP", cell(ColFormatPairingNo), EXCEL_VALUE_TEXT},
        {"$PG", cell(ColFormatGender), EXCEL_VALUE_PLAIN},
        {"$PFED", cell(ColFormatFed), EXCEL_VALUE_PLAIN},
        {"$PT", cell(ColFormatTitle), EXCEL_VALUE_PLAIN},
        {"$PBD", cell(ColFormatBirthday), EXCEL_VALUE_PLAIN},
        {"$HFED", tournament.m_Federation, EXCEL_VALUE_PLAIN},
        {"$RP", std::to_string(f.ratedOpponents), EXCEL_VALUE_PLAIN},
        {"$URP", std::to_string(f.games - f.ratedOpponents), EXCEL_VALUE_PLAIN},
        {"$NT", std::to_string(f.titledOpponents), EXCEL_VALUE_PLAIN},
        {"$NF", std::to_string(f.federationsInclPlayer), EXCEL_VALUE_PLAIN},
        {"$PN", std::to_string(f.games), EXCEL_VALUE_PLAIN},
        {"$FFP", std::to_string(f.foreignPlayers), EXCEL_VALUE_PLAIN},
        {"$HFP", std::to_string(f.ownFederationOpponents), EXCEL_VALUE_PLAIN},
        {"$RFNF", std::to_string(f.foreignField.federations), EXCEL_VALUE_PLAIN},
        {"$RFFP", std::to_string(f.foreignField.ratedPlayers), EXCEL_VALUE_PLAIN},
        {"$RFT", std::to_string(f.foreignField.titledPlayers), EXCEL_VALUE_PLAIN},
        {"$PRC", std::to_string(f.averageRating), EXCEL_VALUE_PLAIN},
        {"$NS", NormTitleText(f), EXCEL_VALUE_PLAIN},
        {"$PS", SignedPointsText(f.points), EXCEL_VALUE_PLAIN},
        {"$PRS", RequiredPointsText(f), EXCEL_VALUE_PLAIN},
        {"$EB", ExcessPointsText(f), EXCEL_VALUE_PLAIN},
        {"$PRT", std::to_string(f.requiredTpr), EXCEL_VALUE_PLAIN},
        {"$PAT", std::to_string(f.achievedTpr), EXCEL_VALUE_PLAIN},
        {"$NGM", std::to_string(f.gmOpponents), EXCEL_VALUE_PLAIN},
        {"$NIM", std::to_string(f.imOpponents), EXCEL_VALUE_PLAIN},
        {"$NWGM", std::to_string(f.wgmOpponents), EXCEL_VALUE_PLAIN},
        {"$NWIM", std::to_string(f.wimOpponents), EXCEL_VALUE_PLAIN},
        {"$NFM", std::to_string(f.fmOpponents), EXCEL_VALUE_PLAIN},
        {"$NWFM", std::to_string(f.wfmOpponents), EXCEL_VALUE_PLAIN},
    };
}

}  // namespace

void FillNormList(CPlaceholderSheet& sheet, const CTournament& tournament, const std::vector<const CPlayer*>& rows,
                  const std::string& federationName)
{
    sheet.SetProgressRange(kProgressSteps);
    // "$EVENT" stands twice to fill a second cell; in a template with just one, the second search
    // finds nothing and writes nothing.
    const sNormValue singles[] = {
        {"$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN},
        {"$START", tournament.m_StartDate.FormatDashed(DATEFMT_DD_MM_YYYY), EXCEL_VALUE_PLAIN},
        {"$CLOSE", tournament.m_EndDate.FormatDashed(DATEFMT_DD_MM_YYYY), EXCEL_VALUE_PLAIN},
        {"$ARBITER", tournament.m_ChiefArbiter, EXCEL_VALUE_PLAIN},
        {"$ROP", tournament.m_TimeControl, EXCEL_VALUE_PLAIN},
        {"$EVENT", tournament.m_Name, EXCEL_VALUE_PLAIN},
        {"$PLACE", tournament.m_City, EXCEL_VALUE_PLAIN},
        {"$COUNTRY", federationName, EXCEL_VALUE_PLAIN},
    };
    for (const sNormValue& single : singles) {
        sheet.ReplacePlaceholder(single.code, single.value, single.mode);
        sheet.StepProgress();
    }

    // The figures are gathered before any row is filled, since the number of copies depends on how
    // many players pass.
    std::vector<std::pair<const CPlayer*, sNormFigures>> valid;
    for (const CPlayer* player : rows)
        if (player != nullptr)
            if (auto figures = ValidNorm(tournament, *player))
                valid.emplace_back(player, std::move(*figures));
    // With 3 valid players, 2 copies are inserted above the template row, which makes 3 rows with
    // the full set of codes.
    if (valid.size() > 1)
        sheet.CopyTemplateRow("$PID", static_cast<int>(valid.size()) - 1);
    sheet.StepProgress();

    // The first player's "$PID" replaces the topmost code, so the second player's search stops one
    // row lower.
    for (const auto& [player, figures] : valid)
        for (const sNormValue& value : PlayerValues(tournament, *player, figures))
            sheet.ReplacePlaceholder(value.code, value.value, value.mode);
    sheet.StepProgress();
}
