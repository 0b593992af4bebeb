/*
 * Shows and prints player cards by writing their text into the shared report buffer, measuring it
 * there and placing each line on a canvas with ruled frames over it. The screen path draws a
 * single card at a fixed font height; the print path collects a page of cards, fits the font to
 * the page and adds a title and dashed cuts between cards. Both replace whatever report the buffer
 * held. Metrics have to be read after the font is selected, since the positions are computed from
 * them.
 */
#include "reports/player_cards.h"

#include <algorithm>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

constexpr int kScreenFontHeight = 12;
// A card takes 19 lines and one empty line after it; these lines are ruled.
constexpr int kCardLines = 20;
constexpr int kFrameLines[] = {0, 2, 4, 13, 15, 18};
// Covers the frame character, the 17-character label and the second frame character; the vertical
// rule after the labels stands on the last of them, at column 18.
constexpr int kLabelWidth = 19;
constexpr int kLastRoundOfNarrowCards = 15;  // round index

void WriteCard(const CTournament& tournament, const CPlayer& player)
{
    player.WritePlayerCard(tournament.IsCurrentRoundPaired());
}

// The card's frame: rules across at the frame lines, down at both edges and after the labels.
void DrawFrame(ICardCanvas& canvas, int left, int right, int top, int L, int cw)
{
    canvas.SelectPen(CardPen::Solid);
    for (const int line : kFrameLines)
        canvas.Line(left, top + line * L + L / 2, right, top + line * L + L / 2);
    const int firstRule = top + kFrameLines[0] * L + L / 2;
    const int secondRule = top + kFrameLines[1] * L + L / 2;
    const int lastRule = top + kFrameLines[std::size(kFrameLines) - 1] * L + L / 2;
    canvas.Line(left, firstRule, left, lastRule);
    canvas.Line(right, firstRule, right, lastRule);
    canvas.Line(left + (kLabelWidth - 1) * cw, secondRule, left + (kLabelWidth - 1) * cw, lastRule);
}

}  // namespace

bool PlayerCardsInLandscape()
{
    return g_CurrentRound > kLastRoundOfNarrowCards;
}

int PlayerCardsPerPage()
{
    return PlayerCardsInLandscape() ? 3 : 4;
}

int PlayerCardPageCount(int playerCount)
{
    const int perPage = PlayerCardsPerPage();
    // Rounds up: 9 players at 4 to a page give (9 + 3) / 4 = 3 pages, and no players still give 1.
    return std::max(1, (std::max(0, playerCount) + perPage - 1) / perPage);
}

sCardArea DrawPlayerCard(ICardCanvas& canvas, const CTournament& tournament, const CPlayer& player)
{
    ClearReport();
    WriteCard(tournament, player);
    const sReportExtent extent = GetReportExtent();
    canvas.SelectFont(CardFont::Mono, kScreenFontHeight);
    const sCardMetrics metrics = canvas.Metrics();
    const int cw = std::max(1, metrics.charWidth);
    const int L = std::max(1, metrics.lineHeight);
    const int C = extent.longest;
    for (int i = 0; i < extent.lines; ++i) {
        const sCardRect cell{cw, i * L, (C + 1) * cw, (i + 1) * L};
        if (canvas.IsVisible(cell))
            canvas.Text(cell, ALIGN_LEFT | ALIGN_BOTTOM, GetReportLine(i));
    }
    DrawFrame(canvas, cw, (C + 1) * cw, 0, L, cw);
    return {(C + 2) * cw, extent.lines * L};
}

void PrintPlayerCards(ICardCanvas& canvas, const CTournament& tournament, int page, int margin,
                      const sCardArea& pageArea)
{
    const int perPage = PlayerCardsPerPage();
    ClearReport();
    // Page 2 with four cards starts at position 4; g_Players is read one higher, since its slots
    // start at 1.
    const int first = (page - 1) * perPage;
    int cards = 0;
    for (int position = first; position < first + perPage && position < g_PlayerCount; ++position) {
        WriteCard(tournament, *g_Players[position + 1]);
        ReportPrintfNoLimit("\n");
        ++cards;
    }
    const sReportExtent extent = GetReportExtent();
    const int C = std::max(extent.longest, 1);
    // The title needs two lines above the cards, also where wide cards move up.
    const int top = PlayerCardsInLandscape() && margin != 0 ? std::max(2, margin - 2) : std::max(2, margin);

    int height = std::max(1, canvas.DotsPerInch() / 8);
    canvas.SelectFont(CardFont::Mono, height);
    if (pageArea.width > 0 && pageArea.height > 0) {
        const sCardMetrics metrics = canvas.Metrics();
        // The trial font supplies the metrics: both ratios compare the page with the size the
        // cards would take in it, and the 1.0 below lets the font shrink but not grow. A ratio of
        // 0.5 turns a height of 75 into 37.
        const double byWidth = static_cast<double>(pageArea.width) / ((C + 6) * std::max(1, metrics.charWidth));
        const double byHeight =
            static_cast<double>(pageArea.height) / ((top + perPage * kCardLines) * std::max(1, metrics.lineHeight));
        const double scale = std::min({1.0, byWidth, byHeight});
        height = std::max(1, static_cast<int>(height * scale));
        canvas.SelectFont(CardFont::Mono, height);
    }
    const sCardMetrics metrics = canvas.Metrics();
    const int cw = std::max(1, metrics.charWidth);
    const int L = std::max(1, metrics.lineHeight);
    const int left = 5 * cw;
    const int right = (C + 5) * cw;

    canvas.Text({left, (top - 2) * L, right, (top - 1) * L}, ALIGN_LEFT | ALIGN_BOTTOM,
                FormatText("Player Cards %s", tournament.GetName()));
    // The newline after the last card makes the extent count one more, empty line: four cards of
    // 20 lines give 81, cut to 80 here.
    const int lines = std::min(extent.lines, perPage * kCardLines);
    for (int i = 0; i < lines; ++i)
        canvas.Text({left, (top + i) * L, right, (top + i + 1) * L}, ALIGN_LEFT | ALIGN_BOTTOM, GetReportLine(i));
    for (int k = 0; k < cards; ++k) {
        if (k > 0) {
            const int cut = (top + kCardLines * k - 1) * L;
            canvas.SelectPen(CardPen::Dashed);
            canvas.Line(cw, cut, (C + 6) * cw, cut);
            canvas.Scissors(cw, cut);
        }
        DrawFrame(canvas, left, right, (top + kCardLines * k) * L, L, cw);
    }
}
