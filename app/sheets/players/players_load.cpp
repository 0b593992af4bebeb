/*
 * Shows the attached rating list in a table through a filter and adds the selected entry to the
 * players. The filter lives in the table model: handlers change it through Filter() and then call
 * Reset on the model so that the view reads its rows again. A table row is a position in the
 * filtered order, so it has to be translated into a list entry before it is used. When another
 * list is attached or loaded, filter and model are reset first, and the filter texts still in the
 * boxes are then applied to the new list.
 */
#include "app/sheets/players/players_load.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/core/players/player_fields.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/dialogs/help.h"
#include "app/qt/named_controls.h"
#include "app/views/player_list_model.h"
#include "app/sheets/options/rating_list_choice.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"

namespace {

// The federation filter offers the first 210 codes of the federation table.
constexpr int FILTER_FEDERATIONS = 210;

// A wait cursor while it lives.
class CWaitCursor {
public:
    // Qt keeps override cursors on a stack, so each one set needs exactly one restore; the
    // destructor provides it on every way out of the scope.
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time.
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

}  // namespace

// Builds the controls first, then connects them, and only at the end applies the empty filter, so
// the table starts with the rows of a list that is already attached.
CPlayers::CPlayers(CVexilDoc& document, QWidget* parent) : QWidget(parent), m_Document(document)
{
    m_Model = new CPlayerListModel(document, this);
    m_List = new QTableView(this);
    m_List->setObjectName("ctl_1018");
    m_List->setModel(m_Model);
    m_List->setSelectionMode(QAbstractItemView::SingleSelection);
    m_List->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_List->verticalHeader()->hide();
    // Rows share one fixed height taken from the font, so the view need not measure them one by
    // one, however long the rating list is.
    m_List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_List->verticalHeader()->setDefaultSectionSize(m_List->fontMetrics().height() + 4);
    m_List->horizontalHeader()->setSectionsClickable(true);
    m_List->horizontalHeader()->setHighlightSections(false);
    m_List->setWordWrap(false);
    // The widths were made for a font of five pixels a character; ours may be wider.
    const QFontMetrics metrics = m_List->fontMetrics();
    // With an average character of 7 pixels the scale is 1.4, so a width of 100 becomes 140. A
    // narrower font keeps scale 1.0, and a column is never made smaller than its heading plus 16
    // pixels.
    const double scale = std::max(1.0, metrics.averageCharWidth() / 5.0);
    for (int k = 0; k < PLAYER_LIST_COLUMN_COUNT; ++k)
        m_List->setColumnWidth(k, std::max(static_cast<int>(PLAYER_LIST_WIDTHS[k] * scale),
                                           metrics.horizontalAdvance(PLAYER_LIST_HEADINGS[k]) + 16));
    m_List->horizontalHeader()->setStretchLastSection(true);

    m_Name = NewEdit("ctl_1001", this);
    m_Id = NewEdit("ctl_1098", this);
    m_Rating = NewEdit("ctl_1097", this);
    m_Title = new QComboBox(this);
    m_Title->setObjectName("ctl_1094");
    for (const char* title : g_TitleNames)
        m_Title->addItem(ToQString(title));
    // Adding the first item selects it; -1 undoes that, so the box has an empty text and does not
    // filter by title.
    m_Title->setCurrentIndex(-1);
    m_BirthDate = NewEdit("ctl_1103", this);
    m_Federation = new QComboBox(this);
    m_Federation->setObjectName("ctl_1095");
    m_Federation->setEditable(true);
    m_Federation->setInsertPolicy(QComboBox::NoInsert);
    QStringList codes;
    const auto& fedCodes = document.Session().m_FedCodes;
    // Bounded by the table's real size as well, in case it holds fewer codes than the filter would
    // offer.
    for (int k = 0; k < FILTER_FEDERATIONS && k < static_cast<int>(std::size(fedCodes)); ++k)
        if (fedCodes[k][0] != '\0')
            codes << ToQString(fedCodes[k]);
    // Sorting is harmless to the filter, which uses the text of the box and not its index.
    codes.sort();
    m_Federation->addItems(codes);
    m_Federation->setCurrentIndex(-1);
    m_Federation->clearEditText();
    m_Flags = NewEdit("ctl_1197", this);
    m_Gender = new QComboBox(this);
    m_Gender->setObjectName("ctl_1093");
    for (const char* gender : GENDER_TEXTS)
        m_Gender->addItem(gender);
    m_Gender->setCurrentIndex(-1);
    m_Fide = new QCheckBox("FIDE", this);
    m_Fide->setObjectName("ctl_1152");
    m_Fide->hide();

    auto* apply = NewButton("Apply Filter", "ctl_1100", this);
    auto* clear = NewButton("Clear Filter", "ctl_1108", this);
    auto* add = NewButton("Add Player", "ctl_1021", this);

    auto* filters = new QGridLayout;
    // Each filter takes two grid columns, label and control: filter column 2 uses grid columns 4
    // and 5. That is why the stretch below is given to columns 1, 3 and 5, which hold the
    // controls.
    const auto addFilter = [filters](int row, int column, const char* label, QWidget* control) {
        filters->addWidget(new QLabel(label), row, 2 * column);
        filters->addWidget(control, row, 2 * column + 1);
    };
    addFilter(0, 0, "Name:", m_Name);
    addFilter(0, 1, "ID:", m_Id);
    addFilter(0, 2, "Rating:", m_Rating);
    addFilter(1, 0, "Title:", m_Title);
    addFilter(1, 1, "Birthdate:", m_BirthDate);
    addFilter(1, 2, "Federation:", m_Federation);
    addFilter(2, 0, "Flags:", m_Flags);
    addFilter(2, 1, "Gender:", m_Gender);
    filters->setColumnStretch(1, 2);
    filters->setColumnStretch(3, 1);
    filters->setColumnStretch(5, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply);
    buttons->addWidget(clear);
    buttons->addStretch(1);
    buttons->addWidget(add);

    auto* stored = new QGroupBox("Stored Player List", this);
    m_RatingList = new QComboBox(stored);
    m_RatingList->setObjectName("ctl_1092");
    m_RatingList->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_Load = NewButton("Load...", "ctl_1101", stored);
    m_Load->hide();
    m_RecordCount = new QLabel("0 records loaded", stored);
    m_RecordCount->setObjectName("ctl_1102");
    auto* storedLayout = new QHBoxLayout(stored);
    storedLayout->addWidget(new QLabel("Ratinglist:", stored));
    storedLayout->addWidget(m_RatingList, 1);
    storedLayout->addWidget(m_Load);
    storedLayout->addWidget(m_RecordCount);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(buttons);
    layout->addWidget(m_List, 1);
    layout->addWidget(stored);

    connect(apply, &QPushButton::clicked, this, &CPlayers::OnApplyFilter);
    // Enter in a filter field applies the filter.
    for (QLineEdit* field : {m_Name, m_Id, m_Rating, m_BirthDate, m_Flags, m_Federation->lineEdit()})
        connect(field, &QLineEdit::returnPressed, this, &CPlayers::OnApplyFilter);
    connect(clear, &QPushButton::clicked, this, &CPlayers::OnClearFilter);
    connect(add, &QPushButton::clicked, this, &CPlayers::OnAddPlayer);
    // A double click first selects the row, so OnAddPlayer can read the selection here just as it
    // does for the button.
    connect(m_List, &QTableView::doubleClicked, this, &CPlayers::OnAddPlayer);
    connect(m_List->horizontalHeader(), &QHeaderView::sectionClicked, this, &CPlayers::OnColumnClick);
    connect(m_RatingList, &QComboBox::currentIndexChanged, this, &CPlayers::OnRatingListChange);
    connect(m_Load, &QPushButton::clicked, this, &CPlayers::OnLoadList);
    ConnectHelpKey(*this, document.Session(), "load_players.html");

    FillRatingListCombo();
    ShowTip();
    FollowLayoutTabOrder(*this);
}

// Another page may have attached a different list meanwhile, so the filter is applied again and
// the choice and tip are renewed.
void CPlayers::OnSetActive()
{
    FillRatingListCombo();
    ShowTip();
}

void CPlayers::ShowTip()
{
    // Mouse events of an item view go to its viewport, so the tip belongs there. An empty string
    // removes it once a list is attached.
    m_List->viewport()->setToolTip(HasRatingList(m_Document) ? QString() : ToQString(NO_RATING_LIST_TIP));
}

// Does more than fill the box: it applies the filter first, which also renews the table and the
// record count.
void CPlayers::FillRatingListCombo()
{
    OnApplyFilter();
    FillRatingListChoice(*m_RatingList, m_Document);
}

// A box with nothing chosen gives an empty text, the same as an empty edit.
sPlayerListFilterTexts CPlayers::ReadFilterTexts() const
{
    sPlayerListFilterTexts texts;
    texts.name = FromQString(m_Name->text());
    texts.id = FromQString(m_Id->text());
    texts.rating = FromQString(m_Rating->text());
    texts.title = FromQString(m_Title->currentText());
    texts.birthDate = FromQString(m_BirthDate->text());
    texts.federation = FromQString(m_Federation->currentText());
    texts.flags = FromQString(m_Flags->text());
    texts.gender = FromQString(m_Gender->currentText());
    return texts;
}

// Also runs without a list, and then just sets the count to zero. If the filter refuses the texts,
// its message is shown and the focus goes to the birth date; the return comes before the model is
// reset and the count changed.
void CPlayers::OnApplyFilter()
{
    CPlayerInfo* const list = m_Document.RatingList();
    if (list == nullptr) {
        m_RecordCount->setText(ToQString(LoadedCountText(0)));
        return;
    }
    if (const std::optional<std::string> refusal = m_Model->Filter().Apply(*list, ReadFilterTexts())) {
        m_Document.Ui().Message(*refusal, platform::MessageIcon::Error);
        m_BirthDate->setFocus();
        return;
    }
    m_Model->Reset();
    m_RecordCount->setText(ToQString(m_Model->Filter().CountText(*list)));
}

// The filter is applied once, after all fields are empty, and not for each field.
void CPlayers::OnClearFilter()
{
    for (QLineEdit* edit : {m_Name, m_Id, m_Rating, m_BirthDate, m_Flags})
        edit->clear();
    m_Federation->setCurrentIndex(-1);
    m_Federation->clearEditText();
    m_Gender->setCurrentIndex(-1);
    m_Title->setCurrentIndex(-1);
    OnApplyFilter();
}

// Does nothing without a list or a selected row. The table allows one selected row, so at most one
// entry is handed over.
void CPlayers::OnAddPlayer()
{
    const CPlayerInfo* const list = m_Document.RatingList();
    if (list == nullptr)
        return;
    std::vector<int> entries;
    // Filtering and sorting make row and entry differ: row 0 may show entry 500, so EntryAt
    // translates it.
    for (const QModelIndex& row : m_List->selectionModel()->selectedRows())
        entries.push_back(m_Model->Filter().EntryAt(*list, row.row()));
    if (!entries.empty())
        m_Document.AddPlayersFromList(*list, entries);
}

void CPlayers::OnColumnClick(int column)
{
    CPlayerInfo* const list = m_Document.RatingList();
    if (list == nullptr)
        return;
    // Shown until the function returns, so it covers both the ordering and the reset of the view.
    const CWaitCursor wait;
    m_Model->Filter().ClickColumn(*list, column);
    m_Model->Reset();
}

void CPlayers::OnRatingListChange(int line)
{
    // The rows read the list that is attached: whatever happens, they start again.
    m_Model->Filter().Reset();
    m_Model->Reset();
    // The result is not needed here, because what follows reads the document's state whether or
    // not the choice could be attached.
    AttachChosenRatingList(m_Document, line);
    FillRatingListCombo();
    ShowTip();
}

// Cancelling the file dialog returns before anything is reset, so the table and its filter stay as
// they were.
void CPlayers::OnLoadList()
{
    sFileChoice choice;
    choice.filter = "Rating Lists text (.txt)|*.txt|Rating Lists CSV (Comma delimited) (.csv)|*.csv|Vantrel (.qvt)|*.qvt||";
    choice.folder = m_Document.Session().m_DefPaths[DEFPATH_RATING_LISTS].value;
    const std::optional<std::filesystem::path> path = m_Document.Ui().ChooseFileToOpen(choice);
    if (!path)
        return;
    // Done before loading, so that no row still refers to entries of the list that may be
    // replaced.
    m_Model->Filter().Reset();
    m_Model->Reset();
    m_Document.LoadRatingListFile(path->string());
    FillRatingListCombo();
    ShowTip();
}
