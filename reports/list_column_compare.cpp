/*
 * Orders two players for a sortable list column: negative puts a first, positive puts b first, and
 * zero is a tie left to the caller. Apart from ColCompareOpponentFed, the callbacks hand a key and
 * a direction to OrderPlayers or OrderPlayersOptional, which put null players last and, in the
 * optional form, players without a value just before them. Many keys depend on the round shown,
 * through RoundsBeforeShown() as a count of rounds or ShownRoundIndex() as an index. That round
 * must therefore stay the same during a sort, or the comparisons contradict each other.
 */
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "reports/list_column_order.h"
#include "reports/list_columns.h"
#include "reports/report_text.h"
#include "tournament/globals.h"

namespace {

constexpr auto Lower = ListDirection::LowerFirst;
constexpr auto Higher = ListDirection::HigherFirst;

// Byte order, as the names and codes are stored.
std::string_view Text(const char* text)
{
    // The view makes the comparison look at characters; two plain pointers would be compared by
    // address. Nothing is copied, so the text must be non-null and outlive the comparison.
    return text;
}

// Year-only dates sort before the full dates of their year.
std::optional<std::tuple<int, int, int>> DateKey(const CDate& date)
{
    // An empty key sends players without a date to the end of the list, whatever the direction.
    if (!date.IsSet())
        return std::nullopt;
    // Month and day 0 lie below any real ones: 1990 alone becomes (1990, 0, 0) and precedes (1990,
    // 1, 1).
    if (date.GetKind() == DATE_YEAR)
        return std::tuple{date.GetYear(), 0, 0};
    return std::tuple{date.GetYear(), date.GetMonth(), date.GetDay()};
}

}  // namespace

const CPlayer* CurrentOpponent(const CPlayer& player)
{
    // A negative index means that there is no round to show. It is caught here, so callers need to
    // test only for null.
    const int r = ShownRoundIndex();
    return r < 0 ? nullptr : player.GetOpponent(r);
}

int ColCompareRank(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return p.GetRank(RoundsBeforeShown()); });
}

int ColComparePairingNo(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return p.GetPairingNumber(); });
}

int ColCompareName(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return Text(p.GetName()); });
}

int ColCompareScore(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.Score(RoundsBeforeShown()); });
}

int ColCompareBoardPoints(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.BoardPoints(RoundsBeforeShown()); });
}

int ColCompareTitle(const CPlayer* a, const CPlayer* b)
{
    // Codes are compared as numbers, so the numeric order of the title constants decides the order
    // of the list.
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return p.GetTitle(); });
}

int ColCompareFed(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return Text(p.GetFederation()); });
}

int ColCompareRatingId(const CPlayer* a, const CPlayer* b)
{
    // Ids compare as text, not as numbers: "1000" comes before "999", and leading blanks take
    // part.
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return Text(p.GetId()); });
}

int ColCompareBirthday(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayersOptional(a, b, Lower, [](const CPlayer& p) { return DateKey(p.m_BirthDate); });
}

int ColCompareGender(const CPlayer* a, const CPlayer* b)
{
    // Plain char may be signed; the cast keeps codes above 127 after the ASCII letters on every
    // platform. An unset '\0' comes first.
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return static_cast<unsigned char>(p.GetSex()); });
}

int ColCompareFlags(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return Text(p.GetFlags()); });
}

int ColCompareRating(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.GetRating(); });
}

int ColCompareBuchholz(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.Buchholz(RoundsBeforeShown()); });
}

int ColCompareSb(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.SonnebornBerger(RoundsBeforeShown()); });
}

int ColCompareProgressive(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.ProgressiveScore(RoundsBeforeShown()); });
}

int ColCompareRatingAvgCut(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.AverageRatingCut(); });
}

int ColCompareColorBalance(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return p.ColorBalance(); });
}

int ColCompareTpr(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.Tpr(); });
}

int ColCompareTprMixed(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.TprMixed(); });
}

int ColCompareBuchholzCut(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.BuchholzCut(); });
}

int ColCompareMutual(const CPlayer* a, const CPlayer* b)
{
    // Negative values, which ColFormatMutual shows as ".", end up after all real scores because
    // higher values come first.
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.MutualScore(); });
}

int ColCompareListPosition(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return p.GetListPosition(); });
}

int ColCompareAvgOpponentRating(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.AverageOpponentRating(); });
}

int ColCompareNormPerformance(const CPlayer* a, const CPlayer* b)
{
    // The argument 0 matches the one in ColFormatNormPerformance, so the order follows the number
    // shown.
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.NormPerformance(0); });
}

int ColCompareAchievedNorm(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayers(a, b, Lower, [](const CPlayer& p) { return p.AchievedNorm(); });
}

int ColCompareTable(const CPlayer* a, const CPlayer* b)
{
    // The return type is spelled out because nullopt and an int would give the lambda two
    // different types. The opponent test also covers the case of no shown round, so GetTable is
    // not called with a negative index.
    return OrderPlayersOptional(a, b, Higher, [](const CPlayer& p) -> std::optional<int> {
        if (CurrentOpponent(p) == nullptr)
            return std::nullopt;
        return p.GetTable(ShownRoundIndex());
    });
}

int ColComparePairNumbers(const CPlayer* a, const CPlayer* b)
{
    // The same key as in ColComparePairingNo but in the opposite direction; the opponent's number
    // takes no part.
    return OrderPlayers(a, b, Higher, [](const CPlayer& p) { return p.GetPairingNumber(); });
}

int ColCompareOpponentName(const CPlayer* a, const CPlayer* b)
{
    // The key is a view of the opponent's stored name, which stays in place while the two keys are
    // compared.
    return OrderPlayersOptional(a, b, Lower, [](const CPlayer& p) -> std::optional<std::string_view> {
        const CPlayer* const opponent = CurrentOpponent(p);
        if (opponent == nullptr)
            return std::nullopt;
        return Text(opponent->GetName());
    });
}

int ColCompareOpponentScore(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayersOptional(a, b, Higher, [](const CPlayer& p) -> std::optional<int> {
        const CPlayer* const opponent = CurrentOpponent(p);
        if (opponent == nullptr)
            return std::nullopt;
        return opponent->Score(RoundsBeforeShown());
    });
}

// Players without an opponent come first here, as in the results lists.
int ColCompareOpponentFed(const CPlayer* a, const CPlayer* b)
{
    // The null test is repeated here because this function cannot use OrderPlayersOptional, which
    // would put players without an opponent last.
    if (a == nullptr || b == nullptr)
        return OrderValues(a == nullptr, b == nullptr, Lower);
    const CPlayer* const x = CurrentOpponent(*a);
    const CPlayer* const y = CurrentOpponent(*b);
    // False sorts before true, so the player without an opponent comes first; if both lack one,
    // they tie.
    if (x == nullptr || y == nullptr)
        return OrderValues(x != nullptr, y != nullptr, Lower);
    // The codes run in descending order: an opponent from "USA" precedes one from "GER".
    return OrderValues(Text(x->GetFederation()), Text(y->GetFederation()), Higher);
}

int ColCompareResult(const CPlayer* a, const CPlayer* b)
{
    return OrderPlayersOptional(a, b, Higher, [](const CPlayer& p) -> std::optional<int> {
        const int r = ShownRoundIndex();
        if (r < 0)
            return std::nullopt;
        // Teams are ordered by the code that the result cells print as board points, single
        // players by their points. If no round is shown, all players tie.
        return g_TeamTournament ? p.GetResultCode(r) : p.GetPoints(r);
    });
}
