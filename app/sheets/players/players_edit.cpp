/*
 * Joins three views of one player: the row chosen in the list, the entry fields, and the matching
 * entry of the attached rating list. Two flags decide what a row or button does: edit mode loads
 * the chosen player into the fields, lookup mode fills them from the rating list, and with both
 * off the fields describe a player to add. Field contents travel as one sPlayerFields value, read
 * by ReadControls and shown by ShowFields, and PressAction hands that value to the document.
 * ShowFields also paints the red marks, so m_Marks has to be set before it is called. Handlers
 * check m_Busy to ignore changes the page makes itself.
 */
#include "app/sheets/players/players_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "app/sheets/players/cbo_fed.h"
#include "app/core/players/player_list_filter.h"
#include "app/core/doc/vexil_doc.h"
#include "app/dialogs/help.h"
#include "app/qt/named_controls.h"
#include "app/views/player_list_widget.h"
#include "app/sheets/options/rating_list_choice.h"
#include "app/qt/spin_buttons.h"
#include "app/qt/tab_order.h"
#include "app/sheets/players/ud_edit.h"
#include "app/views/qt_text.h"
#include "tournament/rating_lists/rating_list.h"

namespace {

// The name box searches with at most this many characters.
constexpr int SEARCH_LENGTH = 79;

// Empty slots of the table are left out, so a position in this result is not an index into
// m_FedCodes: if slot 1 is empty, the code of slot 2 lands at position 1. ChooseFederation
// therefore finds its item by text.
std::vector<std::string> FederationCodes(const CVexilDoc& document)
{
    std::vector<std::string> codes;
    for (const auto& code : document.Session().m_FedCodes)
        if (code[0] != '\0')
            codes.emplace_back(code);
    return codes;
}

}  // namespace

// The controls must exist before the list is filled and a row selected. A preset that is null or
// not in the list gives row -1, and the first row is taken instead; m_pCurPlayer is then read back
// so that it agrees with the selection. Both modes are off here, so selecting the row loads
// nothing and the fields start cleared for adding.
CPlayersEdit::CPlayersEdit(CVexilDoc& document, CPlayer* preset, QWidget* parent)
    : QWidget(parent), m_pCurPlayer(preset), m_Document(document)
{
    BuildControls();
    FillList();
    const int row = m_List->RowOf(m_pCurPlayer);
    m_List->SelectRow(row >= 0 ? row : 0);
    m_pCurPlayer = m_List->SelectedPlayer();
    ClearFields(false);
    RefreshRatingListControls();
    ConnectHelpKey(*this, document.Session(), "edit_players.html");
    FollowLayoutTabOrder(*this);
}

void CPlayersEdit::BuildControls()
{
    m_Name = new CUDEdit(this);
    m_Name->setObjectName("ctl_1014");
    // The limit also cuts text set by the program, so a longer name from the rating list is shown
    // with its first 26 characters.
    m_Name->setMaxLength(26);
    m_Name->SetKeyHandler([this](int key) { return NameKey(key); });
    m_Spin = new CSpinButtons(this);
    m_Spin->setObjectName("ctl_1193");
    m_Id = NewEdit("ctl_1016", this);
    m_Rating = NewEdit("ctl_1015", this);
    m_Fide = new QCheckBox("FIDE", this);
    m_Fide->setObjectName("ctl_1152");
    m_Title = new QComboBox(this);
    m_Title->setObjectName("ctl_1017");
    for (const char* title : g_TitleNames)
        m_Title->addItem(ToQString(title));
    m_Federation = new CCboFed(this);
    m_Federation->setObjectName("ctl_1095");
    m_Federation->setEditable(true);
    // A typed code is accepted as the box's text without becoming a new item of the list.
    m_Federation->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& code : FederationCodes(m_Document))
        m_Federation->addItem(ToQString(code));
    m_BirthDate = NewEdit("ctl_1103", this);
    m_Gender = new QComboBox(this);
    m_Gender->setObjectName("ctl_1093");
    for (const char* gender : GENDER_TEXTS)
        m_Gender->addItem(gender);
    m_Flags = NewEdit("ctl_1197", this);
    m_Flags->setMaxLength(15);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_Name, 1);
    nameRow->addWidget(m_Spin);
    auto* ratingRow = new QHBoxLayout;
    ratingRow->addWidget(m_Rating, 1);
    ratingRow->addWidget(m_Fide);
    auto* fields = new QFormLayout;
    fields->addRow("Name:", nameRow);
    fields->addRow("ID:", m_Id);
    fields->addRow("Rating:", ratingRow);
    fields->addRow("Title:", m_Title);
    fields->addRow("Federation:", m_Federation);
    fields->addRow("Birthdate:", m_BirthDate);
    fields->addRow("Gender:", m_Gender);
    fields->addRow("Flags:", m_Flags);

    m_Action = NewButton("&Add", "ctl_1021", this);
    // Enter adds or applies while this page is shown.
    m_Action->setDefault(true);
    m_Clear = NewButton("Clear", "ctl_1108", this);
    m_Delete = NewButton("Delete...", "ctl_1022", this);
    m_Edit = NewButton("Edit", "ctl_1154", this);
    // A checkable button flips its own state before the click handler runs. The handlers therefore
    // call SetModes even when they refuse, to bring the button back in line with the mode.
    m_Edit->setCheckable(true);
    m_Lookup = NewButton("Lookup", "ctl_1153", this);
    m_Lookup->setCheckable(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_Action, m_Clear, m_Delete, m_Edit, m_Lookup})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* stored = new QGroupBox("Stored Player List", this);
    m_RatingList = new QComboBox(stored);
    m_RatingList->setObjectName("ctl_1092");
    m_RecordCount = new QLabel(stored);
    m_RecordCount->setObjectName("ctl_1102");
    auto* storedLayout = new QVBoxLayout(stored);
    storedLayout->addWidget(m_RatingList);
    storedLayout->addWidget(m_RecordCount);
    buttons->addWidget(stored);

    m_List = new CPlayerListWidget(g_EditPlayerColumns, this);
    m_List->setObjectName("ctl_1018");

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_List, 1);

    connect(m_List, &QTreeWidget::itemSelectionChanged, this, &CPlayersEdit::RowSelected);
    connect(m_List, &QTreeWidget::itemDoubleClicked, this, &CPlayersEdit::RowDoubleClicked);
    connect(m_Edit, &QPushButton::clicked, this, &CPlayersEdit::PressEdit);
    connect(m_Lookup, &QPushButton::clicked, this, &CPlayersEdit::PressLookup);
    connect(m_Clear, &QPushButton::clicked, this, &CPlayersEdit::PressClear);
    connect(m_Action, &QPushButton::clicked, this, &CPlayersEdit::PressAction);
    connect(m_Delete, &QPushButton::clicked, this, &CPlayersEdit::PressDelete);
    connect(m_RatingList, &QComboBox::currentIndexChanged, this, &CPlayersEdit::RatingListChosen);
    // textEdited fires for the user's typing but not for setText, so filling the name or ID from a
    // player or list entry does not start another search.
    connect(m_Name, &QLineEdit::textEdited, this, &CPlayersEdit::NameEdited);
    connect(m_Spin, &QSpinBox::valueChanged, this, &CPlayersEdit::SpinStepped);
    connect(m_Id, &QLineEdit::textEdited, this, &CPlayersEdit::IdEdited);
    // A federation the user picks or types stays, whatever rating id is typed after it.
    connect(m_Federation, &QComboBox::activated, this, [this] { m_FederationChosen = true; });
    connect(m_Federation->lineEdit(), &QLineEdit::textEdited, this, [this] { m_FederationChosen = true; });
}

void CPlayersEdit::FillList()
{
    // Players are numbered from 1, so slot 0 is skipped: with 3 players the range covers slots 1
    // to 3.
    const std::vector<CPlayer*> players(g_Players + 1, g_Players + 1 + g_PlayerCount);
    // Refilling changes the selection; with signals blocked RowSelected does not run, and callers
    // set the selection and m_pCurPlayer themselves.
    const QSignalBlocker blocker(m_List);
    m_List->Fill(players);
}

// Fewer rows than players means some were added while another page was in use: with 10 rows and 12
// players the list is rebuilt and player 12 selected. Otherwise the rows stay and only their
// contents are refreshed, which keeps the user's selection.
void CPlayersEdit::OnSetActive()
{
    RefreshRatingListControls();
    if (m_List->topLevelItemCount() < g_PlayerCount) {
        FillList();
        m_List->SelectRow(m_List->RowOf(g_Players[g_PlayerCount]));
    } else {
        m_List->RefreshAll();
    }
}

void CPlayersEdit::RefreshRatingListControls()
{
    m_RecordCount->setText(ToQString(LoadedCountText(m_Document.GetRatingListCount())));
    m_Lookup->setEnabled(HasRatingList(m_Document));
    FillRatingListChoice(*m_RatingList, m_Document);
}

// The controls are refreshed whether or not attaching worked, so they follow the document and not
// the click. The FIDE box takes the kind of the new list, except in edit mode, where it holds the
// edited player's own value. Lookup mode ends because its matches came from the list attached
// before.
void CPlayersEdit::RatingListChosen(int line)
{
    const bool attached = AttachChosenRatingList(m_Document, line);
    RefreshRatingListControls();
    if (attached && line > 0 && !m_EditMode)
        if (const CPlayerInfo* list = m_Document.RatingList())
            m_Fide->setChecked(list->IsFideList());
    if (m_LookupMode)
        SetModes(false, false);
}

// The one place where the flags, the two checkable buttons and the action caption change together.
// Setting a button's check here does not emit clicked, so PressEdit and PressLookup are not
// entered again. If both arguments were true, the caption would follow edit.
void CPlayersEdit::SetModes(bool edit, bool lookup)
{
    m_EditMode = edit;
    m_LookupMode = lookup;
    m_Edit->setChecked(edit);
    m_Lookup->setChecked(lookup);
    m_Action->setText(edit ? "&Apply" : lookup ? "Ch&ange" : "&Add");
}

// With both modes off, a new selection is only remembered and the fields keep what the user is
// typing. In lookup mode this is also how PressAction moves on: selecting the next row looks up
// the next player.
void CPlayersEdit::RowSelected()
{
    m_pCurPlayer = m_List->SelectedPlayer();
    if (m_pCurPlayer == nullptr)
        return;
    if (m_EditMode)
        LoadPlayer(*m_pCurPlayer);
    else if (m_LookupMode)
        LookUpCurrentPlayer();
}

// Enters edit mode for the row, or stays in it, whereas the Edit button toggles. The spin buttons
// are disabled because they step through rating list matches, which would overwrite the player
// being edited.
void CPlayersEdit::RowDoubleClicked()
{
    CPlayer* const player = m_List->SelectedPlayer();
    if (player == nullptr)
        return;
    m_pCurPlayer = player;
    SetModes(true, false);
    m_Spin->setEnabled(false);
    m_BirthDate->setEnabled(true);
    m_Flags->setEnabled(true);
    LoadPlayer(*player);
}

void CPlayersEdit::PressEdit()
{
    if (m_EditMode) {
        SetModes(false, false);
        ClearFields(false);
        return;
    }
    CPlayer* const player = m_List->SelectedPlayer();
    if (player == nullptr) {
        // The click has already checked the button; repeating the current modes unchecks it again.
        SetModes(m_EditMode, m_LookupMode);
        return;
    }
    m_pCurPlayer = player;
    SetModes(true, false);
    m_Spin->setEnabled(false);
    m_BirthDate->setEnabled(true);
    m_Flags->setEnabled(true);
    m_Name->setFocus();
    LoadPlayer(*player);
}

// Needs a rating list and a current player; without either, the buttons are set back to the modes
// in force. A second press leaves lookup mode and clears the fields.
void CPlayersEdit::PressLookup()
{
    if (m_LookupMode) {
        SetModes(false, false);
        m_BirthDate->setEnabled(true);
        m_Flags->setEnabled(true);
        m_Name->setFocus();
        ClearFields(false);
        return;
    }
    if (!HasRatingList(m_Document) || m_pCurPlayer == nullptr) {
        SetModes(m_EditMode, m_LookupMode);
        return;
    }
    SetModes(false, true);
    m_Spin->setEnabled(true);
    LookUpCurrentPlayer();
}

// Returns the page to adding a player: both modes off, disabled fields usable again and the spin
// buttons available if there is a list to step through. PressAction ends here after an add or an
// edit.
void CPlayersEdit::PressClear()
{
    SetModes(false, false);
    m_Spin->setEnabled(HasRatingList(m_Document));
    m_BirthDate->setEnabled(true);
    m_Flags->setEnabled(true);
    m_Name->setFocus();
    ClearFields(false);
}

// The defaults depend on the attached list, which may be null. With keepName the typed name
// survives, as NameEdited needs when a search finds nothing.
void CPlayersEdit::ClearFields(bool keepName)
{
    sPlayerFields fields = ClearedFields(m_Document.RatingList());
    if (keepName)
        fields.name = FromQString(m_Name->text());
    // ShowFields sets the enabled state of these two boxes as well, so their present state is
    // copied in to leave it unchanged.
    fields.birthDateEnabled = m_BirthDate->isEnabled();
    fields.flagsEnabled = m_Flags->isEnabled();
    m_Marks = sRedMarks{};
    ShowFields(fields);
}

void CPlayersEdit::LoadPlayer(const CPlayer& player)
{
    sPlayerFields fields = FieldsOfPlayer(player);
    fields.birthDateEnabled = m_BirthDate->isEnabled();
    fields.flagsEnabled = m_Flags->isEnabled();
    m_Marks = sRedMarks{};
    ShowFields(fields);
}

// Writes all fields at once under m_Busy, then paints the marks. It also forgets that the user
// chose a federation, so an ID typed afterwards may set it again.
void CPlayersEdit::ShowFields(const sPlayerFields& fields)
{
    m_Busy = true;
    m_FederationChosen = false;
    m_Name->setText(ToQString(fields.name));
    m_Id->setText(ToQString(fields.id));
    m_Rating->setText(ToQString(fields.rating));
    m_Fide->setChecked(fields.fide);
    // An out-of-range title is pulled to the nearest end: -1 becomes 0, and anything above
    // TITLE_NONE becomes TITLE_NONE.
    m_Title->setCurrentIndex(std::clamp(fields.title, 0, static_cast<int>(TITLE_NONE)));
    ChooseFederation(fields.federation);
    m_BirthDate->setText(ToQString(fields.birthDate));
    m_BirthDate->setEnabled(fields.birthDateEnabled);
    m_Gender->setCurrentIndex(fields.gender);
    m_Flags->setText(ToQString(fields.flags));
    m_Flags->setEnabled(fields.flagsEnabled);
    m_Busy = false;
    ShowMarks();
}

void CPlayersEdit::ShowMarks()
{
    ShowRedMark(*m_Name, m_Marks.name);
    ShowRedMark(*m_Rating, m_Marks.rating);
    ShowRedMark(*m_Id, m_Marks.id);
    ShowRedMark(*m_Title, m_Marks.title);
    ShowRedMark(*m_Gender, m_Marks.gender);
    ShowRedMark(*m_Flags, m_Marks.flags);
    m_Federation->SetMark(m_Marks.federation);
}

// Setting the index or text from here emits neither activated nor textEdited, so
// m_FederationChosen stays as it was and only the user's own choice sets it.
void CPlayersEdit::ChooseFederation(const std::string& code)
{
    if (code.empty()) {
        m_Federation->setCurrentIndex(-1);
        m_Federation->clearEditText();
        return;
    }
    // A code that is not offered gives index -1, which selects no item; the edit text set
    // afterwards still shows it, so a player's unusual code is not lost on Apply.
    const int index = m_Federation->findText(ToQString(code), Qt::MatchExactly);
    m_Federation->setCurrentIndex(index);
    m_Federation->setEditText(ToQString(code));
}

sPlayerFields CPlayersEdit::ReadControls() const
{
    sPlayerFields fields;
    fields.name = FromQString(m_Name->text());
    fields.id = FromQString(m_Id->text());
    fields.rating = FromQString(m_Rating->text());
    fields.fide = m_Fide->isChecked();
    // A box with no current item reports -1, which is stored as TITLE_NONE.
    fields.title = m_Title->currentIndex() < 0 ? static_cast<int>(TITLE_NONE) : m_Title->currentIndex();
    fields.federation = FromQString(m_Federation->currentText().trimmed());
    fields.birthDate = FromQString(m_BirthDate->text());
    fields.birthDateEnabled = m_BirthDate->isEnabled();
    fields.gender = m_Gender->currentIndex();
    fields.flags = FromQString(m_Flags->text());
    fields.flagsEnabled = m_Flags->isEnabled();
    return fields;
}

// Searches by ID first and by name only if the ID is empty or unknown. The name is shortened from
// its end until something matches: "Kovacs", then "Kovac", then "Kova", and so on. If even one
// letter finds nothing, the fields stay as they are.
void CPlayersEdit::LookUpCurrentPlayer()
{
    CPlayerInfo* const list = m_Document.RatingList();
    if (list == nullptr || list->GetEntryCount() == 0 || m_pCurPlayer == nullptr)
        return;
    const std::string id = FieldsOfPlayer(*m_pCurPlayer).id.substr(0, SEARCH_LENGTH);
    int entry = id.empty() ? -1 : list->FindById(id);
    for (std::string name = std::string(m_pCurPlayer->GetName()).substr(0, SEARCH_LENGTH);
         entry < 0 && !name.empty(); name.pop_back())
        entry = list->FindByName(name);
    if (entry >= 0)
        FillFromEntry(entry);
}

// Starts from what the controls hold now, so a field the entry does not replace keeps its content.
// The current player is passed for comparison only in edit or lookup mode; when adding there is
// nobody to compare with. The marks are filled in the same call and painted by ShowFields.
void CPlayersEdit::FillFromEntry(int entry)
{
    const CPlayerInfo* const list = m_Document.RatingList();
    if (list == nullptr)
        return;
    sPlayerFields fields = ReadControls();
    const CPlayer* const compared = (m_EditMode || m_LookupMode) ? m_pCurPlayer : nullptr;
    FillFieldsFromEntry(*list, entry, FederationCodes(m_Document), compared, fields, m_Marks);
    ShowFields(fields);
}

// Completes the name while the user types a new player. Edit mode is left out so that correcting a
// stored name does not pull in someone else's data.
void CPlayersEdit::NameEdited(const QString& text)
{
    CPlayerInfo* const list = m_Document.RatingList();
    if (m_EditMode || m_Busy || list == nullptr || list->GetEntryCount() == 0)
        return;
    const std::string typed = FromQString(text).substr(0, SEARCH_LENGTH);
    const int entry = list->FindByName(typed);
    // Kept in the name box so that the arrow keys and spin buttons can step on from this match; -1
    // makes StepMatch search again.
    m_Name->m_MatchIndex = entry;
    if (entry < 0) {
        ClearFields(true);
        return;
    }
    FillFromEntry(entry);
    // Show the whole name with the part not typed selected, so that typing narrows it.
    const int typedLength = static_cast<int>(text.size());
    m_Busy = true;
    // Read back from the box, since the name may have been cut to its maximum length. With "Smi"
    // typed and "Smith, John" found, 8 characters are selected from position 3.
    const QString full = m_Name->text();
    m_Name->setSelection(typedLength, static_cast<int>(full.size()) - typedLength);
    m_Busy = false;
}

// Returns true for a key dealt with here and false for one left to the name box.
bool CPlayersEdit::NameKey(int key)
{
    if (m_Busy || !HasRatingList(m_Document))
        return false;
    switch (key) {
    case Qt::Key_Up:
        StepMatch(-1);
        return true;
    case Qt::Key_Down:
        StepMatch(1);
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete: {
        // The text is about to change, so the remembered match no longer belongs to it.
        m_Name->m_MatchIndex = -1;
        if (!m_Name->hasSelectedText())
            return false;
        // The selected part is usually the completion, and it is removed here with setText, which
        // starts no search. Otherwise NameEdited would find the same entry and put the deleted
        // part straight back: "Smith, John" with "th, John" selected becomes "Smi" and stays so.
        const int start = m_Name->selectionStart();
        QString text = m_Name->text();
        text.remove(start, static_cast<int>(m_Name->selectedText().size()));
        m_Busy = true;
        m_Name->setText(text);
        m_Busy = false;
        ClearFields(true);
        // setText left the cursor at the end, so it is returned to where the selection began.
        m_Name->setCursorPosition(start);
        return true;
    }
    default:
        m_Name->m_MatchIndex = -1;
        return false;
    }
}

void CPlayersEdit::SpinStepped(int value)
{
    // The upper arrow goes one name back, as the Up key does.
    const int step = value > m_SpinValue ? -1 : 1;
    // Stored even when no step follows, so that the next change is compared with the value really
    // shown. Going from 0 to 1 gives step -1, and from 1 back to 0 gives step 1.
    m_SpinValue = value;
    if (!m_Busy && HasRatingList(m_Document))
        StepMatch(step);
}

void CPlayersEdit::StepMatch(int step)
{
    CPlayerInfo* const list = m_Document.RatingList();
    if (list == nullptr)
        return;
    // The list's StepMatch takes only a direction and no starting entry, so without a remembered
    // match FindByName has to run first. If the text matches nothing, there is nowhere to step
    // from.
    if (m_Name->m_MatchIndex < 0)
        m_Name->m_MatchIndex = list->FindByName(FromQString(m_Name->text()).substr(0, SEARCH_LENGTH));
    if (m_Name->m_MatchIndex < 0)
        return;
    const int entry = list->StepMatch(step);
    // No further match in that direction: the present entry stays shown and remembered.
    if (entry < 0)
        return;
    m_Name->m_MatchIndex = entry;
    FillFromEntry(entry);
}

// Suggests a federation from the ID being typed, but not for a player being edited nor over the
// user's own choice. An answer that is neither Clear nor Choose leaves the box alone. Here
// answer.code indexes m_FedCodes directly, not the items of the box.
void CPlayersEdit::IdEdited(const QString& text)
{
    if (m_EditMode || m_FederationChosen)
        return;
    const sIdFederation answer = FederationForId(FromQString(text));
    if (answer.action == IdFederation::Clear)
        ChooseFederation({});
    else if (answer.action == IdFederation::Choose)
        ChooseFederation(m_Document.Session().m_FedCodes[answer.code]);
}

// A null current means add; otherwise the selected player is overwritten. If the document returns
// null, nothing on the page changes and the user's input remains. After a write, lookup mode goes
// on to the next row, while the other modes clear the fields for a new player.
void CPlayersEdit::PressAction()
{
    const sPlayerFields fields = ReadControls();
    CPlayer* current = nullptr;
    if (m_EditMode || m_LookupMode) {
        // Without a selected row there is nothing to overwrite, so the page falls back to adding
        // and writes nothing.
        if (m_List->SelectedRow() < 0) {
            PressClear();
            return;
        }
        if (m_pCurPlayer == nullptr)
            return;
        current = m_pCurPlayer;
    }
    CPlayer* const written = m_Document.WritePlayer(current, fields);
    if (written == nullptr)
        return;
    if (current == nullptr) {
        // The appended row must not reach RowSelected, which would change m_pCurPlayer.
        const QSignalBlocker blocker(m_List);
        m_List->AppendPlayer(written);
        m_List->scrollToItem(m_List->topLevelItem(m_List->topLevelItemCount() - 1));
    }
    m_List->RefreshRow(m_List->RowOf(written));

    if (m_LookupMode) {
        // In a list of 5, writing row 3 selects row 4, and the selection signal looks that player
        // up. Writing row 4 gives 5, which is past the end, so lookup mode stops.
        const int next = m_List->RowOf(written) + 1;
        if (next < m_List->topLevelItemCount())
            m_List->SelectRow(next);
        else
            SetModes(false, false);
    } else {
        PressClear();
    }
    m_Name->setFocus();
}

void CPlayersEdit::PressDelete()
{
    CPlayer* const player = m_List->SelectedPlayer();
    if (player == nullptr || !m_Document.RemovePlayerAsked(*player))
        return;
    // FillList blocks the selection signal, so RowSelected will not replace the pointer to the
    // removed player; it has to be dropped here.
    m_pCurPlayer = nullptr;
    FillList();
}
