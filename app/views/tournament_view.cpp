/*
 * Builds a form of read-only labels, a round box and a list of fixed pairings in the constructor,
 * then refills all of it from the document through RefreshView. Each label is filed under its
 * control number, which is how UpdateFields and FieldText find it again. An update that arrives
 * while the view is not shown only marks the view and its round box as stale. The next show event,
 * or the signal the box sends when painted while stale, then triggers the refill. Menu commands
 * are offered to the view first and to the document second.
 */
#include "app/views/tournament_view.h"

#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "app/core/commands/command_ids.h"
#include "app/core/doc/vexil_doc.h"
#include "app/core/commands/view_slots.h"
#include "app/core/views.h"
#include "app/frame/round_box.h"
#include "reports/tournament_view_fields.h"
#include "app/views/qt_text.h"

namespace {

constexpr int kListMaximumWidth = 360;
constexpr int kListMinimumHeight = 120;
constexpr int kListLeft = 5;

// The numbers serve twice: as keys of m_Fields and in the object names, so CTL_NAME becomes
// "ctl_1001". Changing one also changes the name by which a widget can be looked up.
enum TournamentControl : int {
    CTL_NAME = 1001,
    CTL_PLAYERS = 1002,
    CTL_ROUNDS = 1003,
    CTL_FIRST_TABLE = 1004,
    CTL_DRAW = 1005,
    CTL_WIN = 1006,
    CTL_LOSS = 1007,
    CTL_FEDERATION = 1069,
    CTL_ARBITER = 1070,
    CTL_RATE_OF_PLAY = 1071,
    CTL_PLACE = 1074,
    CTL_START_DATE = 1075,
    CTL_END_DATE = 1076,
    CTL_RANKING_ORDER = 1077,
    CTL_PAIRING_TYPE = 1078,
    CTL_COUNTRY = 1156,
};

}  // namespace

CTournamentView::CTournamentView(CVexilDoc& document, QWidget* parent) : CVexilView(document, parent)
{
    // The form scrolls when its pane is smaller, so that it never squeezes the panes beside it.
    m_Scroll = new QScrollArea(this);
    // Lets the form follow the width of the viewport; without it the form would stay at its own
    // preferred size.
    m_Scroll->setWidgetResizable(true);
    m_Scroll->setFrameShape(QFrame::NoFrame);
    m_Scroll->viewport()->installEventFilter(this);
    auto* form = new QWidget(m_Scroll);
    m_Scroll->setWidget(form);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_Scroll);

    auto* general = new QGroupBox("General Tournament Info", form);
    auto* generalForm = new QFormLayout(general);
    AddField(*generalForm, "Name:", CTL_NAME);
    AddField(*generalForm, "Arbiter:", CTL_ARBITER);
    AddField(*generalForm, "Start date:", CTL_START_DATE);
    AddField(*generalForm, "End date:", CTL_END_DATE);
    AddField(*generalForm, "Place:", CTL_PLACE);
    // The federation does not go through AddField because it shares one row with the country name.
    QLabel* federation = Field(CTL_FEDERATION, general);
    federation->setWordWrap(false);
    federation->setMinimumWidth(federation->fontMetrics().horizontalAdvance("WWWW") + 8);
    // This label stays out of m_Fields, so UpdateFields and FieldText each treat it separately.
    m_Country = new QLabel(general);
    m_Country->setObjectName(QString("ctl_%1").arg(CTL_COUNTRY));
    m_Country->setWordWrap(true);
    auto* countryRow = new QHBoxLayout;
    countryRow->addWidget(federation);
    countryRow->addWidget(m_Country, 1);
    generalForm->addRow("Country:", countryRow);
    AddField(*generalForm, "Rate of play:", CTL_RATE_OF_PLAY);

    auto* size = new QGroupBox("Size", form);
    auto* sizeLayout = new QHBoxLayout(size);
    auto* sizeForm = new QFormLayout;
    AddField(*sizeForm, "Players:", CTL_PLAYERS);
    AddField(*sizeForm, "Rounds:", CTL_ROUNDS);
    AddField(*sizeForm, "First table number:", CTL_FIRST_TABLE);
    m_RoundBox = new CRoundBox(size);
    sizeLayout->addLayout(sizeForm, 1);
    sizeLayout->addWidget(m_RoundBox, 0, Qt::AlignTop);

    // Qt reads a single ampersand in a title as a shortcut mark; the doubled one shows as one.
    auto* pairing = new QGroupBox("Pairing && Ranking", form);
    auto* pairingLayout = new QVBoxLayout(pairing);
    auto* pairingForm = new QFormLayout;
    AddField(*pairingForm, "Pairing Type", CTL_PAIRING_TYPE);
    AddField(*pairingForm, "Ranking Order", CTL_RANKING_ORDER);
    auto* scoring = new QGroupBox("Score system", pairing);
    auto* scoringForm = new QHBoxLayout(scoring);
    for (const auto& [label, id] : {std::pair{"Win", CTL_WIN}, std::pair{"Draw", CTL_DRAW}, std::pair{"Loss", CTL_LOSS}}) {
        QLabel* field = Field(id, scoring);
        field->setWordWrap(false);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance("0.50") + 8);
        scoringForm->addWidget(new QLabel(label, scoring));
        scoringForm->addWidget(field);
    }
    scoringForm->addStretch(1);
    pairingLayout->addLayout(pairingForm);
    pairingLayout->addWidget(scoring);

    m_List = new QTreeWidget(form);
    m_List->setObjectName("ctl_1018");
    m_List->setRootIsDecorated(false);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setAllColumnsShowFocus(true);
    m_List->setHeaderLabels({"Name", "Opponent", "Nrs", "Status"});
    m_List->setMinimumHeight(kListMinimumHeight);
    // Numbers and status always fit; the two names share what is left of the width.
    QHeaderView& header = *m_List->header();
    header.setStretchLastSection(false);
    for (const int column : {0, 1})
        header.setSectionResizeMode(column, QHeaderView::Stretch);
    for (const int column : {2, 3})
        header.setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // A right click on the list is not consumed there but travels up to this view, so
    // contextMenuEvent serves the list as well.
    m_List->setContextMenuPolicy(Qt::DefaultContextMenu);

    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(kListLeft, kListLeft, kListLeft, kListLeft);
    layout->addWidget(general);
    layout->addWidget(size);
    layout->addWidget(pairing);
    layout->addWidget(new QLabel("Fixed Pairings and Results", form));
    // The list takes the spare height but keeps to the left; its width comes from eventFilter.
    layout->addWidget(m_List, 1, Qt::AlignLeft);

    // Clearing the stale mark first keeps one stale period from queueing several refills. The zero
    // timer delays the refill until control returns to the event loop, so the widgets do not
    // change in the middle of the box's own painting. With this view as context, the timer call is
    // dropped if the view is destroyed before then.
    connect(m_RoundBox, &CRoundBox::PaintedWhileStale, this, [this] {
        m_RoundBox->SetStale(false);
        QTimer::singleShot(0, this, [this] { RefreshView(); });
    });
    // Must come after all fields are made, since UpdateFields looks each of them up and throws on
    // a missing one.
    RefreshView();
}

QLabel* CTournamentView::Field(int controlId, QWidget* parent)
{
    // Sunken and without a text cursor: the fields show, the dialogs of the context menu edit.
    auto* field = new QLabel(parent);
    field->setObjectName(QString("ctl_%1").arg(controlId));
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setWordWrap(true);
    // A number used for a second label would replace the first here, and that first label would
    // never be filled again.
    m_Fields[controlId] = field;
    return field;
}

void CTournamentView::AddField(QFormLayout& form, const char* label, int controlId)
{
    // The size and pairing forms have no parent widget yet when their rows are added, so their
    // labels start without one. Qt gives them the group box as parent once the form is added to
    // the box's layout.
    form.addRow(label, Field(controlId, form.parentWidget()));
}

// Keeps the list's width in step with the viewport: 300 wide gives 290, 800 gives the limit of
// 360, and 8 would give -2 and is raised to 0. The event is only observed; the base class's result
// is returned so that the viewport still handles the resize.
bool CTournamentView::eventFilter(QObject* watched, QEvent* event)
{
    // The width left beside the scroll bar is the form's client width.
    if (watched == m_Scroll->viewport() && event->type() == QEvent::Resize)
        m_List->setFixedWidth(std::max(0, std::min(m_Scroll->viewport()->width() - 2 * kListLeft, kListMaximumWidth)));
    return CVexilView::eventFilter(watched, event);
}

QString CTournamentView::FieldText(int controlId) const
{
    if (controlId == CTL_COUNTRY)
        return m_Country->text();
    const auto found = m_Fields.find(controlId);
    return found != m_Fields.end() ? found->second->text() : QString();
}

void CTournamentView::UpdateFields()
{
    const CVexilDoc& document = GetDocument();
    const sTournamentViewFields fields =
        TournamentViewFields(document.Tournament(), document.GetPairingTypeText(), document.Session().GetTournamentFedName());
    // Uses at() because operator[] would quietly insert a null label for an unknown number and
    // then call through it.
    const auto set = [this](int id, const std::string& text) { m_Fields.at(id)->setText(ToQString(text)); };
    set(CTL_NAME, fields.name);
    set(CTL_ARBITER, fields.arbiter);
    set(CTL_START_DATE, fields.startDate);
    set(CTL_END_DATE, fields.endDate);
    set(CTL_PLACE, fields.place);
    set(CTL_FEDERATION, fields.federation);
    set(CTL_RATE_OF_PLAY, fields.rateOfPlay);
    set(CTL_PAIRING_TYPE, fields.pairingType);
    set(CTL_WIN, fields.win);
    set(CTL_DRAW, fields.draw);
    set(CTL_LOSS, fields.loss);
    set(CTL_PLAYERS, std::to_string(fields.players));
    set(CTL_ROUNDS, std::to_string(fields.rounds));
    set(CTL_FIRST_TABLE, std::to_string(fields.firstTable));
    set(CTL_RANKING_ORDER, fields.rankingOrder);
    m_Country->setText(ToQString(fields.country));
}

void CTournamentView::FillFixedPairings()
{
    // Clearing deletes the old items, and with them any selection. The new ones belong to the
    // list, which is passed as their parent, so nothing here has to free them.
    m_List->clear();
    for (const sFixedPairingRow& row : FixedPairingRows(GetDocument().Tournament()))
        new QTreeWidgetItem(m_List, {ToQString(row.name), ToQString(row.opponent), ToQString(row.numbers),
                                     ToQString(row.status)});
}

void CTournamentView::RefreshView()
{
    // Both marks are dropped, whichever path led here, so that neither showEvent nor the round box
    // asks for the same refill again.
    m_Stale = false;
    m_RoundBox->SetStale(false);
    FillFixedPairings();
    UpdateFields();
    m_RoundBox->update();
}

// The view does not know which slot holds it, so either slot counts. An instance inside the
// overview therefore also refreshes at once when only the separate tournament window is shown.
bool CTournamentView::IsShown() const
{
    const IViews& views = GetDocument().Views();
    return views.IsViewShown(SLOT_TOURNAMENT) || views.IsViewShown(SLOT_OVERVIEW);
}

void CTournamentView::OnUpdate(int hint)
{
    // A forced pair refills the view even when it is not shown; other hints wait.
    if (hint == HINT_FORCED_PAIR || IsShown()) {
        RefreshView();
        return;
    }
    // Covered by a maximized window: catch up when it is painted or shown again.
    m_Stale = true;
    m_RoundBox->SetStale(true);
}

// Catches up after the view was hidden. A window that was merely covered gets no show event when
// uncovered, which is why the round box's signal exists as a second way.
void CTournamentView::showEvent(QShowEvent* event)
{
    CVexilView::showEvent(event);
    if (m_Stale)
        RefreshView();
}

// The menu is owned by the returned pointer but also has this view as its Qt parent, so the caller
// must release it before the view is destroyed.
std::unique_ptr<QMenu> CTournamentView::BuildContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    QAction* edit = menu->addAction("Edit Tournament Info...");
    edit->setObjectName(QString("cmd_%1").arg(ID_TOURNAMENT_INFO));
    connect(edit, &QAction::triggered, this, [this] { RunMenuCommand(ID_TOURNAMENT_INFO); });
    menu->addSeparator();
    QAction* excel = menu->addAction("Export to Excel...");
    excel->setObjectName(QString("cmd_%1").arg(ID_EXPORT_EXCEL));
    connect(excel, &QAction::triggered, this, [this] { RunMenuCommand(ID_EXPORT_EXCEL); });
    return menu;
}

// Editing the tournament info is not claimed here, because the document carries that command out.
bool CTournamentView::HandlesViewCommand(int id) const
{
    return id == ID_EXPORT_EXCEL;
}

bool CTournamentView::OnCommand(int id)
{
    if (id != ID_EXPORT_EXCEL)
        return CVexilView::OnCommand(id);
    GetDocument().OnExcelTournament();
    return true;
}

// The export is taken by the view's OnCommand; ID_TOURNAMENT_INFO comes back false from it and
// goes on to the document.
void CTournamentView::RunMenuCommand(int id)
{
    if (!OnCommand(id))
        GetDocument().OnCommand(id);
}

void CTournamentView::contextMenuEvent(QContextMenuEvent* event)
{
    // exec blocks until the menu closes, and the temporary pointer keeps the menu alive for that
    // whole statement.
    BuildContextMenu()->exec(event->globalPos());
}
