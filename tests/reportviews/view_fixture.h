#pragma once
// A document over the report tests' tournaments, with scripted answers and views
// that say which slots are shown, for driving the report views.
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/doc/vexil_doc.h"
#include "report_fixture.h"
#include "support/screenshot.h"
#include "support/scratch_folder.h"
#include "support/scripted_ui.h"

class ViewFixture : public ReportFixture {
protected:
    ViewFixture() : session(folder.Path(), folder.Path() / "documents"), document(session, ui, views)
    {
        // The document starts with the rating order alone; the report tests rank by every tie-break.
        for (int k = 0; k < RANKING_ORDER_SIZE; ++k)
            g_RankingOrder[k] = k + 1;
    }

    // The fixture's header data into the document's tournament, after a build.
    void UseBuiltTournament()
    {
        CTournament& target = session.m_Tournament;
        std::memcpy(target.m_Name, tournament.m_Name, sizeof target.m_Name);
        std::memcpy(target.m_City, tournament.m_City, sizeof target.m_City);
        std::memcpy(target.m_Federation, tournament.m_Federation, sizeof target.m_Federation);
        target.m_ScoringSystem = tournament.m_ScoringSystem;
        target.m_FirstTable = tournament.m_FirstTable;
    }
    void BuildSixPlayersInDocument()
    {
        BuildSixPlayers();
        UseBuiltTournament();
    }

    void Show(int slot) { views.shownSlots.push_back(slot); }

    static void Screenshot(QWidget& widget, const std::string& name) { KeepScreenshot(CurrentTestName(), widget, name); }

    CScratchFolder folder;
    CScriptedUi ui;
    CRecordingViews views;
    CVexilSession session;
    CVexilDoc document;
};
