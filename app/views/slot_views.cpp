/*
 * Builds the view that belongs to a slot and connects its signals to the document. The helpers
 * return the pointer they are given, so they can be wrapped around a new view and around each
 * other. Each connection has the view as its context and ends with it, but holds the document by
 * reference, so the document must outlive the view.
 */
#include "app/views/slot_views.h"

#include "app/core/commands/view_slots.h"
#include "app/core/doc/vexil_doc.h"
#include "app/dialogs/help.h"
#include "app/views/cards/pairing_cards_view.h"
#include "app/views/cards/player_cards_view.h"
#include "app/views/placeholder_view.h"
#include "app/views/player_view.h"
#include "app/views/results_view.h"
#include "app/views/splitter_view.h"
#include "app/views/tournament_view.h"
#include "app/views/reports/report_views.h"
#include "app/views/reports/title_view.h"

namespace {

// The report views ask for their help topic; the pages live beside the program.
template <class View>
View* WithHelp(View* view, CVexilDoc& document)
{
    // Works for any view class with a HelpRequested signal, its own or inherited; a class without
    // one fails to compile.
    QObject::connect(view, &View::HelpRequested, view,
                     [&document](const QString& topic) { OpenHelpTopic(document.Session(), topic.toStdString()); });
    return view;
}

// The title view's two buttons export the norms of its list and of its selected player.
CTitleView* WithNormExports(CTitleView* view, CVexilDoc& document)
{
    // The list goes into a local because both iterators must come from the same vector, and
    // ListedPlayers returns a new one on each call. The closing ShowPlayer(-1) computes the
    // selected player's figures again and returns to the achieved norm.
    QObject::connect(view, &CTitleView::NormListRequested, view, [view, &document] {
        const std::vector<CPlayer*> listed = view->ListedPlayers();
        document.OnExcelNormList({listed.begin(), listed.end()});
        view->ShowPlayer(-1);
    });
    // Exports the figures as shown, including those for a norm picked in the box; without a
    // selected player nothing happens.
    QObject::connect(view, &CTitleView::NormDetailsRequested, view, [view, &document] {
        if (const CPlayer* player = view->SelectedPlayer())
            document.OnExcelNormDetails(*player, view->Figures());
    });
    return view;
}

}  // namespace

CVexilView* CreateSlotView(int slot, CVexilDoc& document, QWidget* parent)
{
    switch (slot) {
    case SLOT_OVERVIEW:
        return new CSplitterView(document, parent);
    case SLOT_TOURNAMENT:
        return new CTournamentView(document, parent);
    case SLOT_PLAYER_CARDS:
        return WithHelp(new CPlayerCardsView(document, parent), document);
    case SLOT_PAIRING_CARDS:
        return WithHelp(new CPairingCardsView(document, parent), document);
    case SLOT_RESULTS:
        return new CResultsView(document, parent);
    case SLOT_RANKING:
        return WithHelp(new CReportRanking(document, parent), document);
    case SLOT_TOURNAMENT_RESULTS:
        return WithHelp(new CReportTournament(document, parent), document);
    case SLOT_RATING_RESULTS:
        return WithHelp(new CReportRatings(document, parent), document);
    case SLOT_CROSS_TABLE:
        return WithHelp(new CReportCrossTable(document, parent), document);
    case SLOT_PAIRING:
        return WithHelp(new CReportPairings(document, parent), document);
    case SLOT_RANKING_GAMES:
        return WithHelp(new CReportRankingGames(document, parent), document);
    case SLOT_TITLE_RESULTS:
        // WithHelp keeps the concrete type, so its result still fits WithNormExports, which needs
        // a CTitleView.
        return WithNormExports(WithHelp(new CTitleView(document, parent), document), document);
    case SLOT_PAIRING_LOG:
        return WithHelp(new CPairingLog(document, parent), document);
    case SLOT_TRF_REPORT:
        return WithHelp(new CReportTRF(document, parent), document);
    case SLOT_IT3_REPORT:
        return WithHelp(new CReportIT3(document, parent), document);
    case SLOT_BOARD_LIST:
        return WithHelp(new CReportBoardList(document, parent), document);
    case SLOT_PLAYERS:
        return new CPlayerView(document, parent);
    // An unknown slot gets a placeholder, so callers do not receive null.
    default:
        return new CPlaceholderView(document, parent);
    }
}
