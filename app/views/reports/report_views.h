/*
 * Gives each kind of report a view class of its own. The classes add no state or behaviour: a
 * constructor hands the document, the kind and the parent to CRankingView, and everything else is
 * inherited. Only the cross table computes its kind, so its constructor is defined out of line.
 * None of them declares Q_OBJECT, so metaObject()->className() reports a base class and cannot
 * tell them apart.
 */
#pragma once
// The report views by report kind; each shows its kind's report.
#include "reports/report_kind.h"
#include "app/views/reports/ranking_view.h"

class CReportRatings : public CRankingView {
public:
    CReportRatings(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_RATING_RESULTS, parent) {}
};

class CReportTournament : public CRankingView {
public:
    CReportTournament(CVexilDoc& document, QWidget* parent)
        : CRankingView(document, REPORT_TOURNAMENT_RESULTS, parent)
    {
    }
};

class CReportRanking : public CRankingView {
public:
    CReportRanking(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_RANKING, parent) {}
};

class CReportRankingGames : public CRankingView {
public:
    CReportRankingGames(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_RANKING_GAMES, parent)
    {
    }
};

// The kind follows the field at creation; the report itself follows the current field.
class CReportCrossTable : public CRankingView {
public:
    CReportCrossTable(CVexilDoc& document, QWidget* parent);
};

class CReportPairings : public CRankingView {
public:
    CReportPairings(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_PAIRINGS, parent) {}
};

class CPairingLog : public CRankingView {
public:
    CPairingLog(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_PAIRING_LOG, parent) {}
};

// Class and kind are named differently here: this one passes REPORT_FIDE_RATING, while
// REPORT_RATING_RESULTS belongs to CReportRatings.
class CReportTRF : public CRankingView {
public:
    CReportTRF(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_FIDE_RATING, parent) {}
};

class CReportIT3 : public CRankingView {
public:
    CReportIT3(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_IT3, parent) {}
};

class CReportBoardList : public CRankingView {
public:
    CReportBoardList(CVexilDoc& document, QWidget* parent) : CRankingView(document, REPORT_BOARD_LIST, parent) {}
};
