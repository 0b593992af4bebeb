/*
 * Lists the session's rating lists and lets the user add, delete and modify them. Row k of m_List
 * stands for m_RatingLists[k], and each handler has to keep the two in step, since a row number is
 * used directly as a vector index. Changes go straight into the session, with no edits object in
 * between, so closing the surrounding sheet with Cancel does not take them back.
 */
#include "app/sheets/options/options_rating_lists_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/core/options_edit.h"
#include "app/core/ui.h"
#include "app/dialogs/help.h"
#include "app/sheets/options/rating_list_dialog.h"
#include "app/views/qt_text.h"

COptionsRatingListsPage::COptionsRatingListsPage(CVexilSession& session, IUi& ui, QWidget* parent)
    : QWidget(parent), m_Session(session), m_Ui(ui)
{
    setObjectName("page_201");
    auto* layout = new QVBoxLayout(this);
    m_List = new QTreeWidget(this);
    m_List->setObjectName("ctl_1000");
    m_List->setRootIsDecorated(false);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setHeaderLabels({"Label", "Type", "Filename"});
    m_List->header()->resizeSection(0, 100);
    m_List->header()->resizeSection(1, 150);
    m_List->setMinimumWidth(560);
    for (const sRatinglistInfo& info : session.m_RatingLists)
        ShowEntry(*new QTreeWidgetItem(m_List), info);
    layout->addWidget(m_List);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton("&Add...", this);
    add->setObjectName("ctl_1223");
    m_Delete = new QPushButton("&Delete...", this);
    m_Delete->setObjectName("ctl_1222");
    m_Modify = new QPushButton("&Modify...", this);
    m_Modify->setObjectName("ctl_1221");
    auto* help = new QPushButton("Help", this);
    help->setObjectName("ctl_57670");
    for (QPushButton* button : {add, m_Delete, m_Modify})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addLayout(buttons);

    connect(help, &QPushButton::clicked, this, [this] { OpenHelpTopic(m_Session, "rating_lists.html"); });
    ConnectHelpKey(*this, session, "rating_lists.html");
    connect(m_List, &QTreeWidget::itemSelectionChanged, this, &COptionsRatingListsPage::SelectionChanged);
    connect(add, &QPushButton::clicked, this, &COptionsRatingListsPage::Add);
    connect(m_Delete, &QPushButton::clicked, this, &COptionsRatingListsPage::Delete);
    connect(m_Modify, &QPushButton::clicked, this, &COptionsRatingListsPage::Modify);
    SelectionChanged();
}

// Writes all three columns, so the same call serves a new row and one that was modified.
void COptionsRatingListsPage::ShowEntry(QTreeWidgetItem& item, const sRatinglistInfo& info) const
{
    item.setText(0, ToQString(info.label));
    item.setText(1, ToQString(g_RatingListTypeNames[info.type]));
    item.setText(2, QString::fromStdString(info.path));
}

void COptionsRatingListsPage::SelectionChanged()
{
    const bool selected = SelectedRow() >= 0;
    m_Delete->setEnabled(selected);
    m_Modify->setEnabled(selected);
}

// Gives -1 without a selection, because 0 is a valid row. Delete and Modify return on a negative
// row before they index the vector.
int COptionsRatingListsPage::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_List->selectedItems();
    return selected.isEmpty() ? -1 : m_List->indexOfTopLevelItem(selected.front());
}

void COptionsRatingListsPage::Add()
{
    CRatingListDialog dialog(m_Ui, std::nullopt, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A new entry has no earlier values, so this blank one supplies the type and file that Entry
    // falls back on.
    const sRatinglistInfo info = dialog.Entry({RLT_UNNAMED, "", ""});
    // The row is added only when the list was accepted. It goes to the end of the table, which
    // matches the session as long as new lists are appended there too.
    if (TryAddRatingList(m_Session, m_Ui, info))
        ShowEntry(*new QTreeWidgetItem(m_List), info);
}

void COptionsRatingListsPage::Delete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // This refers into the vector and is used only for the question; after the erase below it
    // would no longer name the deleted entry.
    const sRatinglistInfo& info = m_Session.m_RatingLists[row];
    if (m_Ui.Message(DeleteRatingListQuestion(info), platform::MessageIcon::Question,
                     platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    m_Session.m_RatingLists.erase(m_Session.m_RatingLists.begin() + row);
    // takeTopLevelItem hands the item over to the caller, so it must be deleted here. It takes the
    // same row as the erase, so that the later rows still match their entries.
    delete m_List->takeTopLevelItem(row);
}

void COptionsRatingListsPage::Modify()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The reference is held while the dialog runs, so nothing may add or remove rating lists until
    // the entry is written back.
    sRatinglistInfo& entry = m_Session.m_RatingLists[row];
    CRatingListDialog dialog(m_Ui, entry, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The old entry is passed in for the fallback values and then overwritten by the returned
    // copy. A cancelled dialog never gets this far.
    entry = dialog.Entry(entry);
    ShowEntry(*m_List->topLevelItem(row), entry);
}
