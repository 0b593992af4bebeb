/*
 * Turns the fit flags of an import offer into the texts and the starting choice of the options
 * dialog. A single table, indexed like the flags, supplies both the wording and the scoring and
 * bye positions, so the configurations listed and the one preset come from the same rows. The
 * functions keep no state between calls.
 */
#include "app/core/trf_import_options.h"

namespace {

// Scoring and bye score of each flag of the offer, and its text (0xBD is the half sign).
struct sConfiguration {
    int scoring;
    int byeScore;
    const char* text;
};

// Row i belongs to offer.fits[i], so rows and flags must keep the same order. The space after \xBD
// also ends the hex escape.
constexpr sConfiguration CONFIGURATIONS[4] = {
    {0, 0, "score 1 / \xBD / 0  PAB win"},
    {0, 1, "score 1 / \xBD / 0  PAB draw"},
    {1, 0, "score 3 / 1 / 0  PAB win"},
    {1, 1, "score 3 / 1 / 0  PAB draw"},
};

}  // namespace

std::string PreferredConfigurationText(const sTrfImportOffer& offer)
{
    std::string text = "Preferred configuration(s): ";
    bool first = true;
    for (int i = 0; i < 4; ++i) {
        if (!offer.fits[i])
            continue;
        if (!first)
            text += ", ";
        text += CONFIGURATIONS[i].text;
        first = false;
    }
    return text;
}

sTrfImportChoice InitialTrfImportChoice(const sTrfImportOffer& offer)
{
    sTrfImportChoice choice;
    choice.baku = offer.baku;
    for (int i = 0; i < 4; ++i)
        if (offer.fits[i]) {
            choice.scoring = CONFIGURATIONS[i].scoring;
            choice.byeScore = CONFIGURATIONS[i].byeScore;
            break;
        }
    // Only the scoring is reset: when the first fit is 3-1-0 with a draw, Baku turns {1, 1} into
    // {0, 1} and the bye score stays.
    if (choice.baku)
        choice.scoring = 0;
    return choice;
}

std::string UnmatchedPointsNote(const sTrfImportOffer& offer)
{
    for (const bool fits : offer.fits)
        if (fits)
            return "";
    return "The points in the file fit none of the four configurations of scoring and bye score; "
           "the scores are counted from the results with the configuration you choose.";
}

std::string TrfImportNotesText(const std::vector<std::string>& notes)
{
    std::string text;
    // The blank line goes in front of a note once there is text, so "a" and "b" give "a\n\nb" with
    // nothing trailing.
    for (const std::string& note : notes)
        text += (text.empty() ? "" : "\n\n") + note;
    return text;
}
