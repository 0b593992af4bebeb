/*
 * Enters results for the current round on a list of boards, by key, by double click on a shortcut
 * line or by the Set Result button. Fixed results go through ApplyLine, custom ones through
 * OnSetResult and the three boxes; both write through the white player of the first selected
 * board, mark the document modified and let Advance move on. Results are written as they are
 * entered, so closing the dialog takes nothing back; it only recomputes the ranks. The boards are
 * filled on first show, after the caller has had the chance to name a player to select.
 */
#include "app/dialogs/results_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/pairing_sheet/pairing_sheet_choice.h"
#include "app/core/pairing_sheet/pairing_sheet_columns.h"
#include "app/core/results/results_entry.h"
#include "app/core/ui.h"
#include "app/core/doc/vexil_doc.h"
#include "app/dialogs/help.h"
#include "app/sheets/pairing/pairing_player_list.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"
#include "tournament/tournament.h"

namespace {

QComboBox* ChoiceBox(const std::vector<std::string>& entries, const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const std::string& entry : entries)
        box->addItem(ToQString(entry));
    // OnLineChosen enables the box while the custom line is chosen.
    box->setEnabled(false);
    return box;
}

}  // namespace

CResultsDlg::CResultsDlg(CVexilDoc& document, QWidget* parent) : QDialog(parent), m_Document(document)
{
    setWindowTitle(QStringLiteral("Edit Results"));
    ConnectHelpKey(*this, m_Document.Session(), "results.html");
    const CTournament& tournament = m_Document.Tournament();
    m_Shortcuts = BuildShortcutTable(tournament);

    m_Boards = new CPairingPlayerList(g_ResultsDlgColumns, false, this);
    m_Boards->setObjectName(QStringLiteral("ctl_1018"));
    // The filter sees the keys before the list does, so that digits enter results instead of
    // reaching the list's own key handling.
    m_Boards->installEventFilter(this);

    m_PairingNumber = new QLineEdit(this);
    m_PairingNumber->setObjectName(QStringLiteral("ctl_1204"));
    connect(m_PairingNumber, &QLineEdit::textChanged, this, &CResultsDlg::OnPairingNumber);

    m_Lines = new QListWidget(this);
    m_Lines->setObjectName(QStringLiteral("ctl_1224"));
    // Added in table order: a row of m_Lines is the index of its line in m_Shortcuts.lines, which
    // OnSetResult and OnLineChosen rely on.
    for (const sShortcutLine& line : m_Shortcuts.lines)
        m_Lines->addItem(ToQString(line.text));
    // Every shortcut line in view, so that the keys can be read off the list.
    m_Lines->setMinimumHeight(m_Lines->sizeHintForRow(0) * m_Lines->count() + 2 * m_Lines->frameWidth() + 4);
    // OnLineChosen uses the three boxes created below without a check, so no row may become
    // current before they exist.
    connect(m_Lines, &QListWidget::currentRowChanged, this, &CResultsDlg::OnLineChosen);
    connect(m_Lines, &QListWidget::itemDoubleClicked, this, &CResultsDlg::OnSetResult);

    auto* group = new QGroupBox(QStringLiteral("Result"), this);
    m_WhitePoints = ChoiceBox(PointChoices(tournament), "ctl_1006", group);
    m_BlackPoints = ChoiceBox(PointChoices(tournament), "ctl_1077", group);
    m_Kind = ChoiceBox(KindChoices(), "ctl_1080", group);
    auto* groupLayout = new QFormLayout(group);
    groupLayout->addRow(QStringLiteral("White:"), m_WhitePoints);
    groupLayout->addRow(QStringLiteral("Black:"), m_BlackPoints);
    groupLayout->addRow(QStringLiteral("Kind of score"), m_Kind);

    auto* setResult = new QPushButton(QStringLiteral("Set Result"), this);
    setResult->setObjectName(QStringLiteral("ctl_1060"));
    setResult->setDefault(true);
    connect(setResult, &QPushButton::clicked, this, &CResultsDlg::OnSetResult);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("ctl_8"));
    // Otherwise Close would become the Enter button whenever it has the focus, in place of Set
    // Result.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    m_UnfinishedOnly = new QCheckBox(QStringLiteral("Unfinished players only"), this);
    m_UnfinishedOnly->setObjectName(QStringLiteral("ctl_1154"));
    connect(m_UnfinishedOnly, &QCheckBox::toggled, this, &CResultsDlg::FillBoards);

    auto* hint = new QLabel(
        QStringLiteral("Hint: Press numbers to enter results quickly. See the list box to determine the shortcuts."), this);
    hint->setWordWrap(true);

    auto* right = new QVBoxLayout;
    auto* number = new QFormLayout;
    number->addRow(QStringLiteral("Pairing number:"), m_PairingNumber);
    right->addLayout(number);
    right->addWidget(m_Lines, 1);
    right->addWidget(group);
    right->addWidget(setResult);
    right->addWidget(m_UnfinishedOnly);
    right->addWidget(hint);
    right->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_Boards, 2);
    layout->addLayout(right, 1);
    resize(QSize(720, 480).expandedTo(sizeHint()));
    FollowLayoutTabOrder(*this);
}

void CResultsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can be shown again after being hidden; a second fill would lose the user's place in
    // the list.
    if (m_Shown)
        return;
    m_Shown = true;
    FillBoards();
    // A negative answer from RowOf becomes row 0, the same row as without a preset player.
    const int row = m_pSelectPlayer != nullptr ? std::max(m_Boards->RowOf(m_pSelectPlayer), 0) : 0;
    m_Boards->SelectRow(row);
    m_Boards->setFocus();
}

void CResultsDlg::FillBoards()
{
    m_Boards->Fill(ResultBoards(m_Document.Tournament(), g_CurrentRound, m_UnfinishedOnly->isChecked()), false);
}

// Takes only the result keys away from the board list. Arrow keys and the like have no
// one-character text and go on to the list, so moving between boards still works.
bool CResultsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Boards && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool digit = text.size() == 1 && text[0].isDigit();
        const bool letter = text.size() == 1 && QStringLiteral("aAbBcC").contains(text[0]);
        const bool space = key->key() == Qt::Key_Space;
        // Space enters a result only in individual tournaments, the letters count only in team
        // tournaments; otherwise they stay with the list.
        if (g_TeamTournament ? (digit || letter) : (digit || space)) {
            OnBoardKey(key->key(), text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CResultsDlg::OnBoardKey(int key, const QString& text)
{
    // In a team tournament a key only chooses the line and moves the focus there; nothing is
    // written until Set Result or a double click. The filter passes one-character text here, so
    // at(0) exists.
    if (g_TeamTournament) {
        const int line = TeamLineForKey(m_Shortcuts, text.toLatin1().at(0), 0);
        if (line >= 0) {
            m_Lines->setCurrentRow(line);
            m_Lines->setFocus();
        }
        return;
    }
    const std::vector<int> rows = m_Boards->SelectedRows();
    if (rows.empty())
        return;
    if (key == Qt::Key_Space) {
        ApplyLine(0);
        return;
    }
    const int digit = text.toInt();
    if (digit == 0) {
        m_Document.SetModifiedFlag();
        Advance(rows.front(), false);
        return;
    }
    ApplyLine(digit);
}

// Applies a fixed result line to the first selected board. When the line is not applied, the
// document is not marked and the selection stays on the board.
void CResultsDlg::ApplyLine(int line)
{
    const std::vector<int> rows = m_Boards->SelectedRows();
    if (rows.empty() || line < 0)
        return;
    CPlayer* const white = m_Boards->PlayerAt(rows.front());
    const CTournament& tournament = m_Document.Tournament();
    if (!g_TeamTournament) {
        if (ApplyIndividualLine(tournament, *white, line)) {
            m_Document.SetModifiedFlag();
            Advance(rows.front(), false);
        }
        return;
    }
    // The question comes before ApplyTeamLine, which carries out the change, and only for lines
    // that undo the pairing. Any answer but Yes leaves everything as it was.
    if (TeamLineUndoesPairing(tournament, line) &&
        m_Document.Ui().Message("This result will undo the pairing of these two teams and they will be removed from "
                                "the pairinglist.\n\nIs this really what you want to do?",
                                platform::MessageIcon::Warning,
                                platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    const sTeamLineOutcome outcome = ApplyTeamLine(tournament, *white, line);
    if (!outcome.applied)
        return;
    m_Document.SetModifiedFlag();
    // An undone pairing leaves the board: the list is filled again.
    Advance(rows.front(), outcome.pairingUndone);
}

void CResultsDlg::Advance(int row, bool refill)
{
    // The next board is remembered by player, not by row, because a refill can shift the rows:
    // when the board in row 4 drops out, the one from row 5 is found again in row 4.
    CPlayer* const next = row + 1 < m_Boards->RowCount() ? m_Boards->PlayerAt(row + 1) : nullptr;
    if (refill) {
        FillBoards();
    } else {
        m_Boards->RefreshRow(row);
    }
    m_Boards->clearSelection();
    // After the last board nothing is selected, and ApplyLine returns early until a board is
    // selected again.
    if (next == nullptr)
        return;
    m_Boards->SelectRow(m_Boards->RowOf(next));
    m_Boards->setFocus();
}

void CResultsDlg::OnSetResult()
{
    const int line = m_Lines->currentRow();
    if (line < 0)
        return;
    // The custom line has no fixed result to apply; its values come from the boxes.
    if (line != m_Shortcuts.customIndex) {
        ApplyLine(line);
        return;
    }
    const std::vector<int> rows = m_Boards->SelectedRows();
    if (rows.empty())
        return;
    CPlayer* const white = m_Boards->PlayerAt(rows.front());
    const auto refusal = ApplyCustomResult(m_Document.Tournament(), *white, FromQString(m_WhitePoints->currentText()),
                                           FromQString(m_BlackPoints->currentText()), FromQString(m_Kind->currentText()));
    // A returned text is the reason for the refusal. The board stays selected, so the entry can be
    // corrected.
    if (refusal) {
        m_Document.Ui().Message(*refusal, platform::MessageIcon::Error);
        return;
    }
    m_Document.SetModifiedFlag();
    Advance(rows.front(), false);
}

void CResultsDlg::OnLineChosen(int line)
{
    // The list reports row -1 when it has no current line.
    if (line < 0 || line >= static_cast<int>(m_Shortcuts.lines.size()))
        return;
    const bool custom = line == m_Shortcuts.customIndex;
    for (QComboBox* box : {m_WhitePoints, m_BlackPoints, m_Kind})
        box->setEnabled(custom);
    // The boxes keep the values of the line shown before, as a starting point for the custom
    // result.
    if (custom)
        return;
    const sShortcutLine& entry = m_Shortcuts.lines[line];
    const auto show = [](QComboBox& box, const std::string& text) {
        // Without an exact match the index is -1, which leaves the box blank rather than showing
        // another line's value.
        const int index = box.findText(ToQString(text), Qt::MatchExactly);
        box.setCurrentIndex(index);
    };
    show(*m_WhitePoints, entry.white);
    show(*m_BlackPoints, entry.black);
    show(*m_Kind, entry.kind);
}

// Runs on every change of the text: typing 12 looks for 1 first and then for 12. Text that gives
// no number leaves the selection alone.
void CResultsDlg::OnPairingNumber(const QString& text)
{
    const std::optional<int> number = ParsePairingNumberText(FromQString(text));
    if (!number)
        return;
    // Collected in row order, so the index found is also the row to select.
    std::vector<CPlayer*> boards;
    for (int row = 0; row < m_Boards->RowCount(); ++row)
        boards.push_back(m_Boards->PlayerAt(row));
    const int row = BoardForPairingNumber(boards, *number, g_CurrentRound);
    if (row >= 0)
        m_Boards->SelectRow(row);
}

// Both accept and reject end here, so the ranks follow the entered results however the dialog is
// closed.
void CResultsDlg::done(int result)
{
    m_Document.Tournament().ComputeRanks(g_CurrentRound);
    QDialog::done(result);
}
