/*
 * Runs the document's round commands: making, clearing and editing pairings, entering results,
 * editing tournament data and stepping through rounds. OnRoundCommand routes a command id to its
 * handler. The handlers share g_CurrentRound, a zero-based round index, and g_RoundsPaired, the
 * number of rounds paired so far; when either changes, the round combo is refilled and the views
 * are updated. Dialogs run through m_pRoundWindows and get callbacks that can refuse what was
 * entered.
 */
#include "app/core/doc/vexil_doc.h"

#include "app/core/commands/command_ids.h"
#include "app/core/pairing_sheet/round_date_proposal.h"
#include "app/core/pairing_sheet/round_forced_pairs.h"
#include "app/core/rounds/round_road.h"
#include "app/core/rounds/round_rules.h"
#include "app/core/rounds/round_tournament_info.h"
#include "app/core/rounds/round_windows.h"
#include "app/core/rounds/tournament_snapshot.h"
#include "app/core/ui.h"
#include "app/core/views.h"
#include "pairing/pairing_watch.h"
#include "platform/format.h"
#include "tournament/tournament.h"

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

// True means that the id belongs to a round command, even when its handler did nothing or the user
// cancelled. False leaves the id to the caller.
bool CVexilDoc::OnRoundCommand(int id)
{
    switch (id) {
    case ID_MAKE_NEW_PAIRING:
        OnMakeNewPairing();
        return true;
    case ID_CLEAR_PAIRING:
        OnClearPairing();
        return true;
    case ID_EDIT_PAIRINGS:
        OnEditPairings();
        return true;
    case ID_EDIT_RESULTS:
        OnEditResults(nullptr);
        return true;
    case ID_TOURNAMENT_INFO:
        OnTournamentInfo();
        return true;
    case ID_FIRST_ROUND:
        OnFirstRound();
        return true;
    case ID_PREVIOUS_ROUND:
        OnPreviousRound();
        return true;
    case ID_NEXT_ROUND:
        OnNextRound();
        return true;
    case ID_LAST_ROUND:
        OnLastRound();
        return true;
    default:
        return false;
    }
}

std::string CVexilDoc::GetPairingTypeText() const
{
    return PairingTypeText(Tournament());
}

bool CVexilDoc::IsRoundRobin() const
{
    return Tournament().IsRoundRobin();
}

void CVexilDoc::OnMakeNewPairing()
{
    CTournament& tournament = Tournament();
    const std::string typeText = GetPairingTypeText();
    const std::string firstRoundText = FirstRoundText(tournament);
    if (g_RoundsPaired == 0) {
        const std::string question =
            FirstRoundQuestion(tournament, typeText, firstRoundText, ByeScoreText(tournament));
        if (m_Ui.Message(question, MessageIcon::Warning, MessageButtons::OkCancel,
                         "You are about to make a pairing for the first round") != MessageAnswer::Ok)
            return;
    }
    // A round robin gets all its rounds in one go, so a further request is ignored once any round
    // is paired. Afterwards the view goes back to the first round.
    if (IsRoundRobin()) {
        if (g_RoundsPaired != 0)
            return;
        PairAllRoundRobinRounds(tournament);
        g_CurrentRound = 0;
        m_Views.FillRoundCombo(g_RoundsPaired);
        SetModifiedFlag();
        UpdateAllViews(HINT_PAIRING_MADE);
        return;
    }
    // The result is a zero-based round index, so a value of 2 is reported to the user as round 3.
    if (const std::optional<int> missing = FirstRoundMissingResults(tournament)) {
        m_Ui.Message(platform::FormatText("There are missing results in round %d.\nFill in (adjourned) results "
                                          "before making a pairing.",
                                          *missing + 1),
                     MessageIcon::Error, MessageButtons::Ok, "Cannot make a new pairing yet");
        return;
    }
    // With 9 rounds planned and 9 paired there is nothing left to pair, and the command ends
    // silently.
    if (m_pRoundWindows == nullptr || g_RoundsPaired >= g_RoundCount)
        return;
    // Taken before the round is stepped and before the sheet can change anything. It is put back
    // only when the pairing run fails; a cancelled sheet is undone step by step instead.
    const CTournamentSnapshot before(tournament);
    // With 4 rounds paired, a user looking at index 3, the last paired round, is moved on to index
    // 4, the round to be paired. Someone already at index 4 stays there. The flag remembers which
    // case it was, so that cancelling goes back only if a step was made.
    const bool stepped = g_CurrentRound < g_RoundsPaired;
    if (stepped) {
        ++g_CurrentRound;
        m_Views.FillRoundCombo(g_RoundsPaired);
    }
    sPairingSheetRun run;
    run.kind = PairingSheetKind::MakePairing;
    run.caption = platform::FormatText("Make Pairing for round %d", g_CurrentRound + 1);
    run.pairingType = typeText;
    run.proposedDate = ProposedRoundDate(tournament, g_CurrentRound, CDate::Today());
    // Forced pairs left over from an earlier sheet must not carry over into this round.
    ClearForcedPairs();
    const auto acceptDate = [this, &tournament](const CDate& date) {
        if (IsRoundDateInTournament(tournament, date))
            return true;
        m_Ui.Message(RoundDateRangeMessage(tournament), MessageIcon::Error);
        return false;
    };
    const int r = g_CurrentRound;
    // Cancelling takes back the pairings made on the sheet before the round index moves, which is
    // why the round is held in r.
    if (!m_pRoundWindows->RunPairingSheet(run, acceptDate)) {
        UndoSheetPairings(r);
        if (stepped) {
            --g_CurrentRound;
            m_Views.FillRoundCombo(g_RoundsPaired);
        }
        UpdateAllViews(HINT_ROUND_CHOSEN);
        return;
    }
    // These byes go in before RunPairing, so that the run already finds the unavailable players
    // dealt with.
    GiveUnavailablePlayersByes(r);
    if (run.roundDate.IsSet())
        tournament.SetRoundDateValue(r, run.roundDate);
    else
        tournament.ClearRoundDate(r);
    if (!RunPairing()) {
        // The text is built before Restore puts the old data back, and shown last, when the views
        // already display the restored round.
        const std::string message = NoPairingMessage(r);
        before.Restore(tournament);
        m_Views.FillRoundCombo(g_RoundsPaired);
        UpdateAllViews(HINT_ROUND_CHOSEN);
        m_Ui.Message(message, MessageIcon::Warning, MessageButtons::Ok, "No pairing made");
        return;
    }
    m_Views.FillRoundCombo(g_RoundsPaired);
    SetModifiedFlag();
    UpdateAllViews(HINT_PAIRING_MADE);
}

// Pairs the current round and returns whether that succeeded. MakePairing's outcome is read from
// the watch, so the watch has to exist before the first step that may pair players. The caller
// restores the tournament when the result is false.
bool CVexilDoc::RunPairing()
{
    CTournament& tournament = Tournament();
    const int r = g_CurrentRound;
    // Watched from before the Buchholz first round, which pairs the whole round itself.
    const CPairingWatch watch(r);
    AssignFirstRoundColors(tournament);
    const CBusyScope busy(m_Ui);
    m_Ui.OpenProgress(ProgressKind::Pairing);
    // The callback holds this document's pointer and is needed only during MakePairing, so it is
    // removed again straight after the run.
    tournament.m_Progress.callback = [this](int level, const std::string& text) { m_Ui.SetProgressText(level, text); };
    tournament.m_Progress.enabled = true;
    tournament.MakePairing();
    tournament.m_Progress.enabled = false;
    tournament.m_Progress.callback = nullptr;
    m_Ui.CloseProgress();
    if (!watch.RoundWasPaired())
        return false;
    // Every pairing ends with numbered tables, whoever paired the round.
    tournament.AssignTableNumbers(r);
    return true;
}

void CVexilDoc::OnClearPairing()
{
    if (m_Ui.Message("Are you sure that you want to clear this pairing and the results of this round?",
                     MessageIcon::Question, MessageButtons::YesNo, "Clear Pairing") != MessageAnswer::Yes)
        return;
    // Answering No here does not stop the command: the pairing is still cleared, but the byes of
    // the round are kept. Only the first question can call the whole thing off.
    const bool clearByes = m_Ui.Message("Do you want to clear the byes for the round?", MessageIcon::Question,
                                        MessageButtons::YesNo, "Clear Byes", MessageAnswer::No) == MessageAnswer::Yes;
    ClearCurrentPairing(Tournament(), clearByes);
    m_Views.FillRoundCombo(g_RoundsPaired);
    SetModifiedFlag();
    UpdateAllViews(HINT_PAIRING_CLEARED);
}

void CVexilDoc::OnEditPairings()
{
    if (m_pRoundWindows == nullptr)
        return;
    CTournament& tournament = Tournament();
    const int r = g_CurrentRound;
    sPairingSheetRun run;
    run.kind = PairingSheetKind::EditPairings;
    run.caption = "Edit Pairings";
    run.pairingType = GetPairingTypeText();
    run.roundDate = tournament.GetRoundDate(r);
    run.proposedDate = ProposedRoundDate(tournament, r, CDate::Today());
    // The sheet may write a new date into run, so the old one is kept for the comparison after it
    // closes.
    const CDate before = run.roundDate;
    // Called with the date from the sheet; returning false means that the sheet's state is not
    // accepted. The date is checked first, then the players who are still unpaired.
    const auto accept = [this, &tournament, r](const CDate& date) {
        if (!IsRoundDateInTournament(tournament, date)) {
            m_Ui.Message(RoundDateRangeMessage(tournament), MessageIcon::Error);
            return false;
        }
        // Two or more unpaired players are refused outright. One is refused if the round already
        // has a pairing-allocated bye, and otherwise gets that bye after the user agrees. With
        // none left the sheet is accepted without a question.
        const int unpaired = CountUnpairedPlayers(r);
        if (unpaired >= 2) {
            m_Ui.Message("More than 1 player is not paired. Please return to the Edit Pairings dialog to either pair "
                         "them or assign Bye Results",
                         MessageIcon::Warning);
            return false;
        }
        if (unpaired == 1 && CountPairingAllocatedByes(r) > 0) {
            m_Ui.Message("There is 1 player still not paired while the pairing-allocated bye is already assigned to "
                         "another player. Please return to the Edit Pairings dialog to either assign a Bye Result or "
                         "make more pairings.",
                         MessageIcon::Warning);
            return false;
        }
        if (unpaired == 1) {
            if (m_Ui.Message("One player remains unpaired and receives the pairing-allocated bye. OK to accept this or "
                             "Cancel to return to Edit Pairings.",
                             MessageIcon::Warning, MessageButtons::OkCancel) != MessageAnswer::Ok)
                return false;
            if (!GiveRemainingPairingAllocatedBye(tournament, r)) {
                m_Ui.Message("Problem setting remaining player to pairing-allocated bye. Please solve manually by "
                             "giving a Bye",
                             MessageIcon::Warning);
                return false;
            }
            // The bye has changed the round at this point, whatever happens to the date later, so
            // the document is marked here.
            SetModifiedFlag();
        }
        return true;
    };
    // OK and Close end the sheet alike: the pages have changed the round already.
    m_pRoundWindows->RunPairingSheet(run, accept);
    // The second condition keeps two unset dates from counting as a change, whatever their
    // comparison says. Setting, moving or removing a date all mark the document.
    if (!(run.roundDate == before) && (run.roundDate.IsSet() || before.IsSet()))
        SetModifiedFlag();
    if (run.roundDate.IsSet())
        tournament.SetRoundDateValue(r, run.roundDate);
    else
        tournament.ClearRoundDate(r);
    UpdateAllViews(HINT_PAIRING_MADE);
}

void CVexilDoc::OnEditResults(CPlayer* select)
{
    if (m_pRoundWindows != nullptr)
        m_pRoundWindows->RunResultsDialog(select);
    SetModifiedFlag();
    UpdateAllViews(HINT_RESULTS);
    m_Views.FillRoundCombo(g_RoundsPaired);
}

void CVexilDoc::OnTournamentInfo()
{
    if (m_pRoundWindows == nullptr)
        return;
    CTournament& tournament = Tournament();
    sTournamentInfo info = ReadTournamentInfo(tournament);
    // Returns true once a check comes back without a message. A plain problem refuses the values
    // at once, while one that may be continued is put to the user.
    const auto accept = [this, &tournament](const sTournamentInfo& values) {
        bool strictOffConfirmed = false;
        for (;;) {
            const sInfoCheck check = CheckTournamentInfo(values, tournament, strictOffConfirmed);
            if (check.message.empty())
                return true;
            if (!check.askToContinue) {
                m_Ui.Message(check.message, MessageIcon::Warning);
                return false;
            }
            if (m_Ui.Message(check.message, MessageIcon::Warning, MessageButtons::OkCancel) != MessageAnswer::Ok)
                return false;
            // After OK the check runs again with the confirmation noted, so another problem in the
            // same values can still come up.
            strictOffConfirmed = true;
        }
    };
    if (!m_pRoundWindows->RunTournamentInfo(info, accept))
        return;
    // The dialog works on a copy, so the tournament stays as it was until the values have been
    // accepted.
    StoreTournamentInfo(info, tournament);
    SetModifiedFlag();
    UpdateAllViews(HINT_TOURNAMENT_DATA);
}

void CVexilDoc::OnFirstRound()
{
    g_CurrentRound = 0;
    m_Views.FillRoundCombo(g_RoundsPaired);
    UpdateAllViews(HINT_PREVIOUS_ROUND);
}

void CVexilDoc::OnPreviousRound()
{
    if (g_CurrentRound <= 0)
        return;
    --g_CurrentRound;
    m_Views.FillRoundCombo(g_RoundsPaired);
    UpdateAllViews(HINT_PREVIOUS_ROUND);
}

void CVexilDoc::OnNextRound()
{
    // The index may go one past the last paired round: with 3 rounds paired, indexes 0 to 2 are
    // paired and 3 is the round still to come. OnLastRound jumps to that same index.
    if (g_CurrentRound >= g_RoundsPaired)
        return;
    ++g_CurrentRound;
    m_Views.FillRoundCombo(g_RoundsPaired);
    UpdateAllViews(HINT_NEXT_ROUND);
}

void CVexilDoc::OnLastRound()
{
    g_CurrentRound = g_RoundsPaired;
    m_Views.FillRoundCombo(g_RoundsPaired);
    UpdateAllViews(HINT_NEXT_ROUND);
}
