/*
 * Plays the round commands' windows from three queues, one for each kind of window. A test queues
 * steps with the Expect methods, the command under test calls the Run methods, and each call uses
 * up the front step or fails the test if there is none. Order is checked within a kind but not
 * between kinds. Done() tells whether all steps were used.
 */
#pragma once
// The windows of the round commands played from a script: each sheet or dialog runs the
// test's actions on the tournament while it is "open", then closes as the script says.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "app/core/rounds/round_tournament_info.h"
#include "app/core/rounds/round_windows.h"

class CScriptedRoundWindows : public IRoundWindows {
public:
    struct sSheetStep {
        std::function<void(sPairingSheetRun&)> actions;  // page actions while the sheet is open
        bool ok = true;
    };
    void ExpectPairingSheet(sSheetStep step) { m_Sheets.push_back(std::move(step)); }
    void ExpectTournamentInfo(std::function<void(sTournamentInfo&)> edit, bool ok = true)
    {
        m_Infos.push_back({std::move(edit), ok});
    }
    void ExpectResults(std::function<void()> actions) { m_Results.push_back(std::move(actions)); }
    bool Done() const { return m_Sheets.empty() && m_Infos.empty() && m_Results.empty(); }

    // Copies taken before the step's actions run, so they show each sheet as the command opened
    // it.
    std::vector<sPairingSheetRun> sheetsShown;

    bool RunPairingSheet(sPairingSheetRun& run, const std::function<bool(const CDate&)>& accept) override
    {
        if (m_Sheets.empty()) {
            ADD_FAILURE() << "unexpected pairing sheet " << run.caption;
            return false;
        }
        // The step leaves the queue before its actions run, so these may queue or open further
        // windows without disturbing it.
        sSheetStep step = std::move(m_Sheets.front());
        m_Sheets.pop_front();
        sheetsShown.push_back(run);
        if (step.actions)
            step.actions(run);
        // Editing pairings calls accept even when the sheet is cancelled, and the return value
        // still says cancelled. Other kinds skip accept on cancel.
        if (step.ok || run.kind == PairingSheetKind::EditPairings) {
            EXPECT_TRUE(accept(run.roundDate)) << run.caption;
        }
        return step.ok;
    }

    bool RunTournamentInfo(sTournamentInfo& info, const std::function<bool(const sTournamentInfo&)>& accept) override
    {
        if (m_Infos.empty()) {
            ADD_FAILURE() << "unexpected tournament sheet";
            return false;
        }
        auto [edit, ok] = std::move(m_Infos.front());
        m_Infos.pop_front();
        edit(info);
        if (!ok)
            return false;
        // A refusal by accept is returned to the command as false and does not fail the test,
        // unlike in RunPairingSheet.
        return accept(info);
    }

    void RunResultsDialog(CPlayer*) override
    {
        if (m_Results.empty()) {
            ADD_FAILURE() << "unexpected results dialog";
            return;
        }
        auto actions = std::move(m_Results.front());
        m_Results.pop_front();
        actions();
    }

private:
    std::deque<sSheetStep> m_Sheets;
    std::deque<std::pair<std::function<void(sTournamentInfo&)>, bool>> m_Infos;
    std::deque<std::function<void()>> m_Results;
};
