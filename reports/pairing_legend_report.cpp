// The legend under the pairing list: results by default, byes and absences of
// the players who sit at no board. Lines end in CR LF.
#include <functional>
#include <string>

#include "reports/report_buffer.h"
#include "reports/report_text.h"
#include "tournament/tournament.h"

namespace {

constexpr std::size_t kNamesPerLine = 60;
constexpr int kLabelWidth = 17;

// One labelled list of players in list order, written only when it has entries.
void WritePlayerList(const char* label, const std::function<bool(const CPlayer&)>& belongs)
{
    std::size_t lineLength = 0;
    bool first = true;
    for (int slot = 1; slot <= g_PlayerCount; ++slot) {
        const CPlayer& player = *g_Players[slot];
        if (!belongs(player))
            continue;
        ReportPrintfNoLimit("%s", first ? label : "; ");
        const std::string_view name = player.GetName();
        lineLength += name.size();
        if (lineLength > kNamesPerLine) {
            ReportPrintfNoLimit("\r\n%*s", kLabelWidth, "");
            lineLength = name.size();
        }
        ReportPrintfNoLimit("%d %s", player.GetPairingNumber() + 1, player.GetName());
        first = false;
    }
    if (!first)
        ReportPrintfNoLimit("\r\n");
}

}  // namespace

void CTournament::WritePairingLegend() const
{
    const int r = ShownRoundIndex();
    if (r < 0)
        return;
    const bool paired = IsCurrentRoundPaired();
    // The result code, not the raw byte: in a team tournament the byte holds board points.
    const auto withoutBoard = [r](const CPlayer& player, int result) {
        return player.GetOpponent(r) == nullptr && !player.IsUnavailable(r) && player.GetResult(r) == result;
    };

    static const char* const defaultLabels[3] = {"Loss by default: ", "Draw by default: ", "Win  by default: "};
    for (int result = RESULT_LOSS; result <= RESULT_WIN; ++result)
        WritePlayerList(defaultLabels[result], [&](const CPlayer& player) {
            return paired && withoutBoard(player, result) && player.GetGameType(r) == GAME_FORFEIT &&
                   player.CanBePaired(r);
        });

    static const char* const byeLabels[3] = {"Bye  (loss)    : ", "Bye  (draw)    : ", "Bye  (win)     : "};
    for (int result = RESULT_LOSS; result <= RESULT_WIN; ++result)
        WritePlayerList(byeLabels[result], [&](const CPlayer& player) {
            const int type = player.GetGameType(r);
            return paired && withoutBoard(player, result) && (type == GAME_BYE || type == GAME_PAB);
        });

    WritePlayerList("Absent         : ", [r](const CPlayer& player) { return player.IsUnavailable(r); });
}
