/*
 * Shows label and value rows for either the folders or the templates, and gathers changes to the
 * values. Rows are made in the order of the session's m_DefPaths or m_DefTemplates, so a row
 * number is also the index into that table and into the matching part of m_Edits. Modify and
 * Default both get their row from ChosenRow and end in SetEdited, which writes the new value to
 * m_Edits and to the shown text, not to the session's tables.
 */
#include "app/sheets/options/options_list_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/core/ui.h"
#include "app/dialogs/help.h"
#include "app/views/qt_text.h"

namespace {

constexpr int LABEL_COLUMN_WIDTH = 150;
constexpr int VALUE_COLUMN_WIDTH = 310;

}  // namespace

COptionsListPage::COptionsListPage(Kind kind, CVexilSession& session, IUi& ui, sOptionsEdits& edits, QWidget* parent)
    : QWidget(parent), m_Kind(kind), m_Session(session), m_Ui(ui), m_Edits(edits)
{
    const bool folders = kind == Kind::Folders;
    setObjectName(folders ? "page_166" : "page_189");
    auto* layout = new QVBoxLayout(this);
    m_List = new QTreeWidget(this);
    m_List->setObjectName("ctl_1000");
    m_List->setRootIsDecorated(false);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setHeaderLabels(folders ? QStringList{"File Types", "Locations"} : QStringList{"Template", "Filename"});
    m_List->header()->resizeSection(0, LABEL_COLUMN_WIDTH);
    m_List->setMinimumWidth(LABEL_COLUMN_WIDTH + VALUE_COLUMN_WIDTH + 30);
    // Both branches are turned into the same span type, so one loop serves either table. The
    // reference keeps the temporary span alive to the end of the constructor.
    const auto& entries = folders ? std::span<const sOptionEntry>(session.m_DefPaths)
                                  : std::span<const sOptionEntry>(session.m_DefTemplates);
    for (const sOptionEntry& entry : entries)
        new QTreeWidgetItem(m_List, {ToQString(entry.label), QString::fromStdString(entry.value)});
    layout->addWidget(m_List);

    auto* buttons = new QHBoxLayout;
    m_Modify = new QPushButton("Modify...", this);
    m_Modify->setObjectName("ctl_1221");
    m_Default = new QPushButton("Default", this);
    m_Default->setObjectName("ctl_1222");
    auto* help = new QPushButton("Help", this);
    help->setObjectName("ctl_57670");
    buttons->addWidget(m_Modify);
    buttons->addWidget(m_Default);
    buttons->addStretch();
    buttons->addWidget(help);
    layout->addLayout(buttons);

    const std::string topic = folders ? "default_file_locations.html" : "excel_templates.html";
    connect(help, &QPushButton::clicked, this, [this, topic] { OpenHelpTopic(m_Session, topic); });
    ConnectHelpKey(*this, session, topic);
    connect(m_List, &QTreeWidget::itemSelectionChanged, this, &COptionsListPage::SelectionChanged);
    connect(m_Modify, &QPushButton::clicked, this, &COptionsListPage::Modify);
    connect(m_Default, &QPushButton::clicked, this, &COptionsListPage::Default);
    // No signal has come yet for the empty selection, so this first call sets the buttons to match
    // it.
    SelectionChanged();
}

void COptionsListPage::SelectionChanged()
{
    const bool selected = !m_List->selectedItems().isEmpty();
    m_Modify->setEnabled(selected);
    m_Default->setEnabled(selected);
}

// Falls back to row 0 without a selection. The callers do not check for that case: they are
// reached through buttons that SelectionChanged enables only while a row is selected.
int COptionsListPage::ChosenRow() const
{
    const QList<QTreeWidgetItem*> selected = m_List->selectedItems();
    return selected.isEmpty() ? 0 : m_List->indexOfTopLevelItem(selected.front());
}

void COptionsListPage::Modify()
{
    const int row = ChosenRow();
    if (m_Kind == Kind::Folders) {
        // An empty result skips SetEdited, so the row and its edit stay as they were.
        if (const auto folder = m_Ui.ChooseFolder(m_Session.m_DefPaths[row].value))
            SetEdited(row, folder->string());
        return;
    }
    const sFileChoice choice{"Open", "Excel Templates (*.xltx)|*.xltx||",
                             m_Session.m_DefPaths[DEFPATH_EXCEL_USER_TEMPLATES].value, "", ""};
    if (const auto file = m_Ui.ChooseFileToOpen(choice))
        SetEdited(row, file->string());
}

void COptionsListPage::Default()
{
    const int row = ChosenRow();
    SetEdited(row, m_Kind == Kind::Folders ? DefaultFolderValue(m_Session, row) : DefaultTemplateValue(m_Session, row));
}

void COptionsListPage::SetEdited(int row, const std::string& value)
{
    (m_Kind == Kind::Folders ? m_Edits.paths : m_Edits.templates)[row] = value;
    // Column 1 holds the value; the label in column 0 never changes after the constructor.
    m_List->topLevelItem(row)->setText(1, QString::fromStdString(value));
}
