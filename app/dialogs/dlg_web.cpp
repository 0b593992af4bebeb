/*
 * Fills the website dialog from a set of values and returns an edited copy of them. The
 * constructor first adjusts its own copy with ApplyWebStartPageRules and then creates every
 * control from it. While the dialog is open the controls hold the edits and m_Values stays as it
 * was; Values merges the two. Choosing the cross table as start page ties its menu box to it, and
 * accept holds the dialog open until the table size is a whole number.
 */
#include "app/dialogs/dlg_web.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <climits>

#include "app/dialogs/dlg_get_path.h"
#include "app/qt/named_controls.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"

namespace {

// The longest path the tournament file keeps for the folder and the style sheet.
constexpr int kMaxPathLength = 259;

// Builds the object name from a number: 1053 gives "ctl_1053".
QString ControlName(int id)
{
    return QString("ctl_%1").arg(id);
}

QPushButton* BrowseButton(QWidget* parent, int id)
{
    auto* button = new QPushButton("...", parent);
    button->setObjectName(ControlName(id));
    // The width follows the font, with 24 pixels for the button's edges, so the button stays small
    // beside its field.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance("...") + 24);
    return button;
}

}  // namespace

QCheckBox* CDlgWeb::AddCheck(QWidget* parent, const QString& text, int id, int value)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(ControlName(id));
    // Any value but 0 checks the box. Values writes back 0 or 1, so a stored 5 returns as 1.
    box->setChecked(value != 0);
    return box;
}

CDlgWeb::CDlgWeb(const sWebDialogValues& values, QWidget* parent) : QDialog(parent), m_Values(values)
{
    setObjectName("dlg_200");
    setWindowTitle("Website Generation");
    // This has to run before any control is created, because the start page buttons and the
    // cross-table box below are set from the adjusted options.
    ApplyWebStartPageRules(m_Values);
    const sWebOptions& options = m_Values.options;
    auto* layout = new QVBoxLayout(this);

    auto* paths = new QGridLayout;
    paths->addWidget(new QLabel("Path to Site", this), 0, 0);
    m_Folder = new QLineEdit(QString::fromStdString(m_Values.folder), this);
    m_Folder->setObjectName(ControlName(1053));
    // The limit also applies to the text already in the field: a longer path is cut to the first
    // 259 characters.
    m_Folder->setMaxLength(kMaxPathLength);
    m_Folder->setMinimumWidth(m_Folder->fontMetrics().averageCharWidth() * 50);
    paths->addWidget(m_Folder, 0, 1);
    QPushButton* browseFolder = BrowseButton(this, 1060);
    paths->addWidget(browseFolder, 0, 2);
    paths->addWidget(new QLabel("Stylesheet", this), 1, 0);
    m_StyleSheet = new QLineEdit(QString::fromStdString(m_Values.styleSheet), this);
    m_StyleSheet->setObjectName(ControlName(1250));
    m_StyleSheet->setMaxLength(kMaxPathLength);
    paths->addWidget(m_StyleSheet, 1, 1);
    QPushButton* browseStyleSheet = BrowseButton(this, 1061);
    paths->addWidget(browseStyleSheet, 1, 2);
    paths->addWidget(new QLabel("Language", this), 2, 0, Qt::AlignTop);
    m_Languages = new QListWidget(this);
    m_Languages->setObjectName(ControlName(1241));
    m_Languages->setMaximumHeight(m_Languages->fontMetrics().height() * 5);
    int selected = -1;
    for (std::size_t i = 0; i < m_Values.languages.size(); ++i) {
        m_Languages->addItem(ToQString(m_Values.languages[i]));
        // The stored language only has to be the beginning of an entry, and the first such entry
        // wins: "Ger" would select "German" in a list of "English", "German".
        if (selected < 0 && m_Values.languages[i].starts_with(m_Values.language))
            selected = static_cast<int>(i);
    }
    // With no matching entry, selected is still -1 and the first row is taken. An empty list gets
    // no current row, which Values allows for.
    if (m_Languages->count() > 0)
        m_Languages->setCurrentRow(std::max(selected, 0));
    paths->addWidget(m_Languages, 2, 1, 1, 2);
    layout->addLayout(paths);

    auto* groups = new QGridLayout;
    auto* start = new QGroupBox("Start Page", this);
    auto* startLayout = new QVBoxLayout(start);
    const char* const startTexts[3] = {"Pairing", "Ranking", "Cross table"};
    // The index is also the stored start page: 0 pairing, 1 ranking, 2 cross table. Texts, buttons
    // and the control numbers 1014 to 1016 follow the same order.
    for (int page = 0; page < 3; ++page) {
        m_StartPages[page] = new QRadioButton(startTexts[page], start);
        m_StartPages[page]->setObjectName(ControlName(1014 + page));
        startLayout->addWidget(m_StartPages[page]);
        // clicked is sent for the user's clicks but not for setChecked, so the preset below does
        // not run StartPageChosen. The constructor therefore sets the state of the cross-table box
        // itself.
        connect(m_StartPages[page], &QRadioButton::clicked, this, [this, page] { StartPageChosen(page); });
    }
    // The value is used as an array index, so it is brought into range first: -1 selects page 0
    // and 7 selects page 2.
    m_StartPages[std::clamp(options.startPage, 0, 2)]->setChecked(true);
    m_StartPages[2]->setEnabled(m_Values.roundRobin);
    startLayout->addStretch();
    groups->addWidget(start, 0, 0);

    auto* menu = new QGroupBox("Menu Items", this);
    auto* menuLayout = new QGridLayout(menu);
    m_Federation = AddCheck(menu, "Federation", 1246, options.federation);
    m_Flags = AddCheck(menu, "Flags", 1209, options.flags);
    m_Females = AddCheck(menu, "Females", 1244, options.females);
    m_CrossTable = AddCheck(menu, "Cross table", 1247, options.crossTable);
    // While the cross table is the start page its menu box is locked, as StartPageChosen does
    // later on.
    m_CrossTable->setEnabled(options.startPage != 2);
    m_CrossTableSize = new QLineEdit(QString::number(options.crossTableSize), menu);
    m_CrossTableSize->setObjectName(ControlName(1248));
    // The validator keeps letters out while typing, but an empty field or a lone minus sign can
    // still be left behind. accept deals with those.
    m_CrossTableSize->setValidator(new QIntValidator(INT_MIN, INT_MAX, m_CrossTableSize));
    m_CrossTableSize->setMaximumWidth(m_CrossTableSize->fontMetrics().horizontalAdvance("00000") + 16);
    m_Pgn = AddCheck(menu, "PGN (Existing PGN files will not be overwritten.)", 1249, options.pgn);
    menuLayout->addWidget(m_Federation, 0, 0, 1, 4);
    menuLayout->addWidget(m_Flags, 1, 0, 1, 4);
    menuLayout->addWidget(m_Females, 2, 0, 1, 4);
    menuLayout->addWidget(m_CrossTable, 3, 0);
    menuLayout->addWidget(new QLabel("Max.", menu), 3, 1);
    menuLayout->addWidget(m_CrossTableSize, 3, 2);
    menuLayout->addWidget(new QLabel("players", menu), 3, 3);
    menuLayout->addWidget(m_Pgn, 4, 0, 1, 4);
    menuLayout->setRowStretch(5, 1);
    groups->addWidget(menu, 0, 1, 2, 1);

    // In a group box title a single & marks a shortcut key; && shows one ampersand.
    auto* tables = new QGroupBox("Pairings && Ranking", this);
    auto* tablesLayout = new QVBoxLayout(tables);
    m_PlayerFlags = AddCheck(tables, "Flags", 1245, options.playerFlags);
    m_Absent = AddCheck(tables, "Absent Players", 1208, options.absent);
    tablesLayout->addWidget(m_PlayerFlags);
    tablesLayout->addWidget(m_Absent);
    groups->addWidget(tables, 1, 0);

    auto* cards = new QGroupBox("Player Cards", this);
    auto* cardsLayout = new QVBoxLayout(cards);
    m_LinkId = AddCheck(cards, "Link ID to FIDE site", 1104, options.linkId);
    m_Floats = AddCheck(cards, "Floats", 1217, options.floats);
    cardsLayout->addWidget(m_LinkId);
    cardsLayout->addWidget(m_Floats);
    groups->addWidget(cards, 2, 0);

    auto* pictures = new QGroupBox("Pictures", this);
    auto* picturesLayout = new QVBoxLayout(pictures);
    m_Pictures = AddCheck(pictures, "Show player pictures if available", 1243, options.pictures);
    auto* picturesText = new QLabel("Put pictures of the form <FideID>.jpg and/or thumbnail pictures of the form "
                                    "t_<FideID>.jpg in the Pictures subdirectory. If a picture of a player exists it "
                                    "will be shown in the player cards section. ",
                                    pictures);
    // The text contains <FideID>, which Qt could take for a markup tag and hide if it guessed the
    // format itself.
    picturesText->setTextFormat(Qt::PlainText);
    picturesText->setWordWrap(true);
    picturesLayout->addWidget(m_Pictures);
    picturesLayout->addWidget(picturesText);
    groups->addWidget(pictures, 2, 1);
    layout->addLayout(groups);

    layout->addWidget(NewOkCancelButtons(*this));

    connect(browseFolder, &QPushButton::clicked, this, &CDlgWeb::BrowseFolder);
    connect(browseStyleSheet, &QPushButton::clicked, this, &CDlgWeb::BrowseStyleSheet);
    FollowLayoutTabOrder(*this);
}

void CDlgWeb::StartPageChosen(int page)
{
    // The box is checked before it is locked, so the page the site starts on also stays in the
    // menu. Choosing another page unlocks the box but leaves it checked.
    if (page == 2)
        m_CrossTable->setChecked(true);
    m_CrossTable->setEnabled(page != 2);
}

void CDlgWeb::BrowseFolder()
{
    // The picker opens at the folder now in the field, or at the deepest part of it that exists.
    // An empty field starts it at the root.
    CDlgGetPath picker(m_Folder->text().toStdString(), this);
    if (picker.exec() != QDialog::Accepted)
        return;
    const std::filesystem::path chosen = picker.ChosenPath();
    // Setting an empty path would wipe the field, so it is ignored.
    if (!chosen.empty())
        m_Folder->setText(QString::fromStdString(chosen.string()));
}

void CDlgWeb::BrowseStyleSheet()
{
    // The search starts in the program's folder, not at the style sheet now entered. Cancel
    // returns an empty string, and the field then keeps its text.
    const QString file =
        QFileDialog::getOpenFileName(this, "Select Cascade Style Sheet", QString::fromStdString(m_Values.programDir.string()),
                                     "Cascade Style Sheet (*.css)");
    if (!file.isEmpty())
        m_StyleSheet->setText(file);
}

void CDlgWeb::accept()
{
    bool whole = false;
    // Only the success flag matters here; the number is read again in Values. An empty field, "-"
    // or a number too large for an int fails, while 0 and negative numbers pass.
    m_CrossTableSize->text().toInt(&whole);
    if (!whole) {
        QMessageBox::warning(this, windowTitle(), "Please enter an integer.");
        m_CrossTableSize->setFocus();
        // Returning without calling QDialog::accept keeps the dialog open, with the cursor in the
        // field to be corrected.
        return;
    }
    QDialog::accept();
}

sWebDialogValues CDlgWeb::Values() const
{
    // Starting from the stored values carries over what has no control here, such as the language
    // list, the program folder and the round-robin flag.
    sWebDialogValues values = m_Values;
    values.folder = m_Folder->text().toStdString();
    values.styleSheet = m_StyleSheet->text().toStdString();
    const int row = m_Languages->currentRow();
    // Without a current row the earlier language is kept. Otherwise the full entry replaces it,
    // even if only its beginning was stored before.
    if (row >= 0 && row < static_cast<int>(m_Values.languages.size()))
        values.language = m_Values.languages[row];
    sWebOptions& options = values.options;
    // The buttons share one group box and exclude each other, so at most one page is found. If
    // none were checked, the stored start page would remain.
    for (int page = 0; page < 3; ++page)
        if (m_StartPages[page]->isChecked())
            options.startPage = page;
    options.federation = m_Federation->isChecked() ? 1 : 0;
    options.flags = m_Flags->isChecked() ? 1 : 0;
    options.females = m_Females->isChecked() ? 1 : 0;
    // A disabled box still reports its check mark, so the locked box is saved as 1 when the cross
    // table was chosen as start page.
    options.crossTable = m_CrossTable->isChecked() ? 1 : 0;
    // After OK the text is known to be a whole number, because accept has tested it. Called
    // earlier, an unfinished entry would give 0.
    options.crossTableSize = m_CrossTableSize->text().toInt();
    options.pgn = m_Pgn->isChecked() ? 1 : 0;
    options.playerFlags = m_PlayerFlags->isChecked() ? 1 : 0;
    options.absent = m_Absent->isChecked() ? 1 : 0;
    options.linkId = m_LinkId->isChecked() ? 1 : 0;
    options.floats = m_Floats->isChecked() ? 1 : 0;
    options.pictures = m_Pictures->isChecked() ? 1 : 0;
    return values;
}
