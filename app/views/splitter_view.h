#pragma once
// The overview: the tournament view above the results view on the left, the player
// list on the right, in one child window.
#include <array>

#include "app/views/vexil_view.h"

class QSplitter;

class CSplitterView : public CVexilView {
    Q_OBJECT
public:
    CSplitterView(CVexilDoc& document, QWidget* parent);

    CVexilView* TournamentPane() const { return m_Panes[0]; }
    CVexilView* ResultsPane() const { return m_Panes[1]; }
    CVexilView* PlayersPane() const { return m_Panes[2]; }

    void RefreshView() override;
    // Passed on to the tournament, players and results panes, in that order.
    void OnUpdate(int hint) override;

private:
    std::array<CVexilView*, 3> m_Panes{};
};
