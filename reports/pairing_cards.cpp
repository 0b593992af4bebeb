/*
 * Lays out and draws the pairing cards of g_CurrentRound on an abstract canvas, for the screen or
 * for one printed page. DrawPairingCards first settles a font height, then builds a CCardPainter,
 * which measures that font and supplies the two units, cw and L, in which all card positions are
 * expressed. It then walks the tables two at a time, looks up the white player of each and lets
 * the painter draw the card, with the opponent reached through white. Cut lines and the column
 * divider are drawn after the cards they separate.
 */
#include "reports/pairing_cards.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reports/list_columns.h"
#include "reports/report_text.h"
#include "tournament/globals.h"
#include "tournament/player.h"
#include "tournament/tournament.h"

namespace {

// In average character widths and line heights of the normal font.
constexpr int kCardWidth = 64;
constexpr int kCardHeight = 11;
// Distance from one row of cards to the next: 11 lines of frame, one line above it for the
// tournament name, and three lines of space around the cut line.
constexpr int kRowHeight = 15;
constexpr int kLeftCardX = 5;
constexpr int kRightCardX = 75;
constexpr int kColumnDivider = 72;
constexpr int kCutLineStart = 2;
constexpr int kCutLineEnd = 144;
constexpr int kScreenWidth = 160;
// What a printed page must hold: five rows of cards, with the name above the first.
constexpr int kPageWidthChars = kCutLineEnd + 2;
// Two cards share a row, so ten tables make five rows. PrintedFontHeight sizes the font for this
// many rows even when the page holds fewer cards, which keeps the size equal on all pages.
constexpr int kPageRows = PAIRING_CARD_TABLES_PER_PAGE / 2;

class CCardPainter {
public:
    // The normal font has to be selected before the metrics are read, because the whole layout is
    // measured in its units. Both units are kept at 1 or more so that a tiny font cannot collapse
    // the card. The canvas and tournament are held by reference and must outlive the painter.
    CCardPainter(ICardCanvas& canvas, const CTournament& tournament, int fontHeight)
        : m_Canvas(canvas), m_Tournament(tournament), m_NormalHeight(fontHeight), m_SmallHeight(fontHeight * 4 / 5)
    {
        m_Canvas.SelectFont(CardFont::Normal, m_NormalHeight);
        const sCardMetrics metrics = m_Canvas.Metrics();
        cw = std::max(1, metrics.charWidth);
        L = std::max(1, metrics.lineHeight);
    }

    // The point x0, y0 is the top left corner of the frame, not of the whole card: the tournament
    // name stands in the line above, so the card covers y0 - L to y0 + 11 * L.
    void Card(int x0, int y0, int table, const CPlayer& white) const
    {
        const int r = g_CurrentRound;
        const CPlayer* const black = white.GetOpponent(r);
        Frame(x0, y0);

        Font(CardFont::Bold);
        Cell(x0 + 15 * cw, y0 - L, x0 + 50 * cw, y0, ALIGN_CENTER | ALIGN_VCENTER, m_Tournament.GetName());

        Font(CardFont::Normal);
        Cell(x0 + cw, y0, x0 + 15 * cw, y0 + 2 * L, ALIGN_LEFT | ALIGN_VCENTER, FormatText("Round %d", r + 1));
        // Pairing numbers are stored from 0 and printed from 1, which leaves 0 free to stand for a
        // missing opponent.
        Cell(x0 + 15 * cw, y0, x0 + 50 * cw, y0 + 2 * L, ALIGN_CENTER | ALIGN_VCENTER,
             FormatText("%d - %d", white.GetPairingNumber() + 1, black != nullptr ? black->GetPairingNumber() + 1 : 0));
        Cell(x0 + 51 * cw, y0, x0 + 64 * cw, y0 + 2 * L, ALIGN_LEFT | ALIGN_VCENTER,
             FormatText("Table %s%d", m_Tournament.m_TablePrefix, table));

        PlayerSide(x0 + cw, x0 + 32 * cw, y0, "White", &white, CellText(ColFormatName, &white));
        // The name comes from the opponent formatter applied to white, while the other cells of
        // this side are formatted from black, which may be null.
        PlayerSide(x0 + 33 * cw, x0 + 64 * cw, y0, "Black", black, CellText(ColFormatOpponentName, &white));

        Font(CardFont::Small);
        Cell(x0 + cw, y0 + 5 * L, x0 + 64 * cw, y0 + 6 * L, ALIGN_LEFT | ALIGN_BOTTOM, "Result");
        Font(CardFont::Normal);
        ResultChoice(x0 + 16 * cw, y0 + 7 * L, "1-0");
        ResultChoice(x0 + 33 * cw, y0 + 7 * L, "\xBD-\xBD");
        ResultChoice(x0 + 51 * cw, y0 + 7 * L, "0-1");

        Font(CardFont::Small);
        Cell(x0 + cw, y0 + 8 * L, x0 + 32 * cw, y0 + 9 * L, ALIGN_LEFT | ALIGN_BOTTOM, "Signature white");
        Cell(x0 + 33 * cw, y0 + 8 * L, x0 + 64 * cw, y0 + 9 * L, ALIGN_LEFT | ALIGN_BOTTOM, "Signature black");
    }

    void CutLine(int y) const
    {
        m_Canvas.SelectPen(CardPen::Dashed);
        m_Canvas.Line(kCutLineStart * cw, y, kCutLineEnd * cw, y);
        m_Canvas.Scissors(kCutLineStart * cw, y);
    }

    void ColumnDivider(int top, int bottom) const
    {
        m_Canvas.SelectPen(CardPen::Dashed);
        m_Canvas.Line(kColumnDivider * cw, top, kColumnDivider * cw, bottom);
    }

    int cw = 1;
    int L = 1;

private:
    void Font(CardFont font) const
    {
        m_Canvas.SelectFont(font, font == CardFont::Small ? m_SmallHeight : m_NormalHeight);
    }

    void Cell(int left, int top, int right, int bottom, int align, const std::string& text) const
    {
        m_Canvas.Text({left, top, right, bottom}, align, text);
    }

    void Frame(int x0, int y0) const
    {
        m_Canvas.SelectPen(CardPen::Solid);
        // The bands are, from the top, the header, the players, the result and the signatures. The
        // row offsets in Card, PlayerSide and ResultChoice rely on these line numbers, so they
        // have to change together.
        for (const int band : {0, 2, 5, 8, 11})
            m_Canvas.Line(x0, y0 + band * L, x0 + kCardWidth * cw, y0 + band * L);
        m_Canvas.Line(x0, y0, x0, y0 + kCardHeight * L);
        m_Canvas.Line(x0 + kCardWidth * cw, y0, x0 + kCardWidth * cw, y0 + kCardHeight * L);
        m_Canvas.Line(x0 + 15 * cw, y0, x0 + 15 * cw, y0 + 2 * L);
        m_Canvas.Line(x0 + 50 * cw, y0, x0 + 50 * cw, y0 + 2 * L);
        m_Canvas.Line(x0 + 32 * cw, y0 + 2 * L, x0 + 32 * cw, y0 + 5 * L);
        m_Canvas.Line(x0 + 32 * cw, y0 + 8 * L, x0 + 32 * cw, y0 + 11 * L);
    }

    // One half of the player band, from left to right; the player may be missing.
    void PlayerSide(int left, int right, int y0, const char* colour, const CPlayer* player,
                    const std::string& name) const
    {
        Font(CardFont::Small);
        Cell(left, y0 + 2 * L, right, y0 + 3 * L, ALIGN_LEFT | ALIGN_BOTTOM, colour);
        Cell(left, y0 + 2 * L, right - cw, y0 + 3 * L, ALIGN_RIGHT | ALIGN_BOTTOM, CellText(ColFormatFed, player));
        Font(CardFont::Bold);
        Cell(left, y0 + 2 * L, right, y0 + 5 * L, ALIGN_CENTER | ALIGN_VCENTER, name);
        Font(CardFont::Normal);
        Cell(left, y0 + 4 * L, right, y0 + 5 * L, ALIGN_LEFT | ALIGN_BOTTOM, CellText(ColFormatTitle, player));
        Cell(left, y0 + 4 * L, right - cw, y0 + 5 * L, ALIGN_RIGHT | ALIGN_BOTTOM, CellText(ColFormatRating, player));
    }

    // A square to tick, a gap and the result, centred on centre, standing on base.
    void ResultChoice(int centre, int base, const char* text) const
    {
        // The width is measured in the font currently selected, so Card switches back to the
        // normal font before it calls this.
        const int textWidth = m_Canvas.TextWidth(text);
        // With L = 16, cw = 8 and a text 24 wide the group is 48 wide: the square starts 24 left
        // of centre and the text starts exactly at centre.
        const int left = centre - (L + cw + textWidth) / 2;
        m_Canvas.SelectPen(CardPen::Solid);
        m_Canvas.Square(left, base, L);
        Cell(left + L + cw, base - L, left + L + cw + textWidth, base, ALIGN_LEFT | ALIGN_BOTTOM, text);
    }

    ICardCanvas& m_Canvas;
    const CTournament& m_Tournament;
    const int m_NormalHeight;
    const int m_SmallHeight;
};

// Scans all player slots, which run from 1 to g_PlayerCount inclusive. A table without a white
// player gives an empty list and therefore no card.
std::vector<const CPlayer*> WhitePlayersAt(int table)
{
    std::vector<const CPlayer*> whites;
    const int r = g_CurrentRound;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        if (player.GetTable(r) == table && player.GetColor(r) == COLOR_WHITE)
            whites.push_back(&player);
    }
    return whites;
}

// The largest font, up to an eighth of an inch, at which a page of cards fits the area.
int PrintedFontHeight(ICardCanvas& canvas, int margin, const sCardArea& pageArea)
{
    const int dpi = canvas.DotsPerInch();
    int height = std::max(1, dpi / 8);
    if (pageArea.width <= 0 || pageArea.height <= 0)
        return height;
    canvas.SelectFont(CardFont::Normal, height);
    const sCardMetrics metrics = canvas.Metrics();
    const int linesNeeded = margin + kRowHeight * kPageRows;
    const double byWidth = static_cast<double>(pageArea.width) / (kPageWidthChars * std::max(1, metrics.charWidth));
    const double byHeight = static_cast<double>(pageArea.height) / (linesNeeded * std::max(1, metrics.lineHeight));
    // The tighter direction decides, and the 1.0 keeps the font from growing on a large page. If
    // 146 characters of width 8 need 1168 units and the area offers 584, the scale is at most 0.5
    // and a height of 12 becomes 6 or less.
    const double scale = std::min({1.0, byWidth, byHeight});
    return std::max(1, static_cast<int>(height * scale));
}

}  // namespace

int PairingCardPageCount(int playerCount)
{
    const int tables = std::max(0, playerCount / 2);
    // Rounds up to whole pages: 21 players make 10 tables and one page, 22 players make 11 tables
    // and two pages.
    return std::max(1, (tables + PAIRING_CARD_TABLES_PER_PAGE - 1) / PAIRING_CARD_TABLES_PER_PAGE);
}

sCardArea DrawPairingCards(ICardCanvas& canvas, const CTournament& tournament, int page, int margin,
                           const sCardArea& pageArea)
{
    const bool onScreen = page == CARDS_ON_SCREEN;
    const int fontHeight = onScreen ? std::max(1, canvas.DotsPerInch() / 8) : PrintedFontHeight(canvas, margin, pageArea);
    const CCardPainter painter(canvas, tournament, fontHeight);
    const int cw = painter.cw;
    const int L = painter.L;
    const int rows = (g_PlayerCount / 2 + 1) / 2;
    // Covers the rows of all tables, not just those of the page drawn, and is returned even when
    // there is no pairing to show.
    const sCardArea area{kScreenWidth * cw, (margin + rows * kRowHeight) * L};

    if (ShownRoundIndex() < 0 || !tournament.IsCurrentRoundPaired()) {
        canvas.SelectFont(CardFont::Normal, fontHeight);
        canvas.Text({10, 50, 10 + kScreenWidth * cw, 50 + L}, ALIGN_LEFT | ALIGN_TOP, "No pairing made");
        return area;
    }

    const int tables = g_PlayerCount / 2;
    // Pages count from 1, so page 2 starts at table offset 10 and ends before 20 or at the last
    // table.
    const int first = onScreen ? 0 : (page - 1) * PAIRING_CARD_TABLES_PER_PAGE;
    const int last = onScreen ? tables : std::min(tables, first + PAIRING_CARD_TABLES_PER_PAGE);
    int firstCardTop = -1;
    int lastCutLine = -1;
    for (int rowStart = first; rowStart < last; rowStart += 2) {
        const int row = (rowStart - first) / 2;
        // With margin 3, L 16 and row 1 this gives 48 + 240 - 8 = 280. The row area then runs from
        // 264 to 504, where the area of row 2 begins, so the areas tested for visibility adjoin
        // without gaps.
        const int y0 = margin * L + row * kRowHeight * L - L / 2;
        const sCardRect rowArea{0, y0 - L, kScreenWidth * cw, y0 + (kRowHeight - 1) * L};
        bool rowHasCards = false;
        for (int t = rowStart; t < std::min(last, rowStart + 2); ++t) {
            // A page starts at a multiple of ten, so an even offset is the left card of its row on
            // paper as well as on screen.
            const int x0 = (t % 2 == 0 ? kLeftCardX : kRightCardX) * cw;
            const int table = tournament.m_FirstTable + t;
            for (const CPlayer* white : WhitePlayersAt(table)) {
                rowHasCards = true;
                if (canvas.IsVisible(rowArea))
                    painter.Card(x0, y0, table, *white);
            }
        }
        if (!rowHasCards)
            continue;
        // Halfway between two rows: in lines below the margin, the first card ends at 10.5, the
        // cut line lies at 12 and the name of the next row starts at 13.5.
        const int cutLine = (margin + 12 + kRowHeight * row) * L;
        if (canvas.IsVisible(rowArea))
            painter.CutLine(cutLine);
        if (firstCardTop < 0)
            firstCardTop = y0 - L;
        // Set outside the visibility test, so the lower end of the divider follows the last row
        // with cards even if that row is not being repainted.
        lastCutLine = cutLine;
    }
    if (firstCardTop >= 0)
        painter.ColumnDivider(firstCardTop, lastCutLine);
    return area;
}
