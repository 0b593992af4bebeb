// The real file dialogs of a first start on a fresh account: a home folder of the test's own,
// without a documents folder, and names with letters beyond ASCII.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/core/commands/command_ids.h"
#include "app/frame/vexil_app.h"
#include "app_fixture.h"
#include "platform/paths.h"
#include "support/environment_value.h"
#include "support/fixture_files.h"
#include "support/path_letters.h"

namespace {

constexpr int POLL_MILLISECONDS = 20;

// Answers the modal windows as an arbiter at the keyboard: Enter in a file dialog (noting
// the folder and name it proposed, and showing it to seen first), Yes in a question, OK in a
// message; any other window goes to other, or is closed.
class CKeyboardArbiter {
public:
    explicit CKeyboardArbiter(std::function<void(QWidget&)> seen = {}, std::function<void(QWidget&)> other = {})
        : m_Seen(std::move(seen)), m_Other(std::move(other))
    {
        m_Timer.setInterval(POLL_MILLISECONDS);
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Answer(); });
        m_Timer.start();
    }

    // As UTF-8, the bytes of a path.
    const std::vector<std::string>& ProposedPaths() const { return m_Proposed; }
    const std::vector<std::string>& Messages() const { return m_Messages; }

    // Enter in the window's focused control, once the window is taking keys.
    static void PressEnter(QWidget& window)
    {
        QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
        QTimer::singleShot(0, target, [target] { QTest::keyClick(target, Qt::Key_Return); });
    }

private:
    void Answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == m_Answered)
            return;
        m_Answered = modal;
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (m_Seen)
                m_Seen(*dialog);
            const auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            m_Proposed.push_back(
                dialog->directory().absoluteFilePath(name != nullptr ? name->text() : QString()).toStdString());
            // Enter may open the overwrite question: it is answered from a later poll.
            PressEnter(*dialog);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_Messages.push_back(box->text().toStdString());
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->defaultButton() != nullptr ? box->defaultButton() : box->buttons().front())
                ->click();
        } else if (m_Other) {
            m_Other(*modal);
        } else {
            modal->close();
        }
    }

    std::function<void(QWidget&)> m_Seen;
    std::function<void(QWidget&)> m_Other;
    QTimer m_Timer;
    QPointer<QWidget> m_Answered;
    std::vector<std::string> m_Proposed;
    std::vector<std::string> m_Messages;
};

class FreshAccount : public AppFixture {
protected:
    FreshAccount() { std::filesystem::create_directories(home); }

    // Start-up as the program's own main does it, from the environment.
    std::unique_ptr<CVexilApp> Start() const
    {
        auto app = std::make_unique<CVexilApp>(VEXIL_RESOURCE_DIR, platform::DocumentsFolder());
        EXPECT_TRUE(app->InitInstance({}));
        return app;
    }

    const std::filesystem::path home = folder.Path() / NON_ASCII_NAME;
    const CEnvironmentValue homeValue{"HOME", home.string()};
    const CEnvironmentValue documentsValue{"XDG_DOCUMENTS_DIR", std::nullopt};
    const CEnvironmentValue configValue{"XDG_CONFIG_HOME", std::nullopt};
};

// No documents folder yet: the first start makes the user-data folder, and New, Save As,
// Enter writes "Untitled.qvt" there.
TEST_F(FreshAccount, SaveAsWithEnterWritesUntitledInTheUserDataFolder)
{
    ASSERT_FALSE(std::filesystem::exists(home / "Documents"));
    const std::unique_ptr<CVexilApp> app = Start();
    const std::filesystem::path userData = home / "Documents" / "Vantrel";
    EXPECT_TRUE(std::filesystem::is_directory(userData));

    app->MainFrame().RunCommand(ID_FILE_NEW);
    const CKeyboardArbiter arbiter([](QWidget& dialog) { Screenshot(dialog, "save_as_dialog"); });
    app->MainFrame().RunCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(arbiter.ProposedPaths(), std::vector<std::string>{(userData / "Untitled.qvt").string()});
    EXPECT_TRUE(arbiter.Messages().empty());
    EXPECT_TRUE(platform::FileExists(userData / "Untitled.qvt"));
    EXPECT_EQ(app->MainFrame().Document().GetPathName(), userData / "Untitled.qvt");
}

// The first hour on a fresh account without an outside engine, at the keyboard: New, the
// number of players in Tournament Info, Make New Pairing with Enter in its sheet, Save As.
// Only the first-round question comes up on the way.
TEST_F(FreshAccount, TheFirstRoundIsPairedAndSavedWithNoMessageBeyondTheFirstRoundQuestion)
{
    constexpr int PLAYERS = 8;
    const std::unique_ptr<CVexilApp> app = Start();
    app->MainFrame().RunCommand(ID_FILE_NEW);
    const CKeyboardArbiter arbiter({}, [](QWidget& sheet) {
        Screenshot(sheet, sheet.metaObject()->className());
        if (auto* players = sheet.findChild<QSpinBox*>("ctl_1002")) {
            players->setFocus();
            players->selectAll();
            QTest::keyClicks(players, QString::number(PLAYERS));
        }
        CKeyboardArbiter::PressEnter(sheet);
    });
    app->MainFrame().RunCommand(ID_TOURNAMENT_INFO);
    ASSERT_EQ(g_PlayerCount, PLAYERS);
    app->MainFrame().RunCommand(ID_MAKE_NEW_PAIRING);
    EXPECT_EQ(g_RoundsPaired, 1);
    for (int slot = 1; slot <= PLAYERS; ++slot)
        EXPECT_NE(g_Players[slot]->GetOpponent(0), nullptr) << slot;
    app->MainFrame().RunCommand(ID_FILE_SAVE_AS);

    ASSERT_EQ(arbiter.Messages().size(), 1u);
    EXPECT_TRUE(arbiter.Messages()[0].starts_with("Did you assign pairing numbers to the players?"))
        << arbiter.Messages()[0];
    const std::filesystem::path saved = home / "Documents" / "Vantrel" / "Untitled.qvt";
    EXPECT_EQ(arbiter.ProposedPaths(), std::vector<std::string>{saved.string()});
    EXPECT_TRUE(platform::FileExists(saved));
}

// A file whose name and folder hold "ü", "é" and "ö" is proposed as itself: Save As with
// Enter replaces it (after the overwrite question) and writes no second file beside it.
TEST_F(FreshAccount, SaveAsOfANonAsciiNameReplacesTheSameFile)
{
    const std::filesystem::path file =
        folder.Write(home / "Documents" / "Vantrel" / ("Pr\xC3\xBC" "fung.qvt"), ReadFixture("qvt/small.qvt"));
    const std::unique_ptr<CVexilApp> app = Start();
    ASSERT_TRUE(app->MainFrame().Document().OpenDocumentFile(file));
    {
        const CKeyboardArbiter arbiter;
        app->MainFrame().RunCommand(ID_FILE_SAVE_AS);
        EXPECT_EQ(arbiter.ProposedPaths(), std::vector<std::string>{file.string()});
        ASSERT_EQ(arbiter.Messages().size(), 1u) << "the overwrite question";
        EXPECT_NE(arbiter.Messages()[0].find(file.filename().string()), std::string::npos);
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        files.push_back(entry.path().filename());
    std::sort(files.begin(), files.end());
    const std::filesystem::path backup = file.filename().string() + ".bak";
    EXPECT_EQ(files, (std::vector<std::filesystem::path>{file.filename(), backup}));
    EXPECT_EQ(app->MainFrame().Document().GetPathName(), file);

    const CKeyboardArbiter arbiter;
    const std::filesystem::path missing = file.parent_path() / ("\xC3\xA9t\xC3\xA9" ".qvt");
    EXPECT_FALSE(app->MainFrame().Document().OpenDocumentFile(missing));
    ASSERT_EQ(arbiter.Messages().size(), 1u);
    EXPECT_TRUE(arbiter.Messages()[0].starts_with("Failed to open document.\n\n" + missing.string() + ": "))
        << arbiter.Messages()[0];
}

// A rating-list label with "ü" comes back as it was after a restart.
TEST_F(FreshAccount, RatingListLabelSurvivesARestart)
{
    const std::string label = "M\xFCller Liste";
    const std::string path = (home / ("M\xC3\xBCller.csv")).string();
    {
        const std::unique_ptr<CVexilApp> app = Start();
        app->Session().m_RatingLists.push_back({RLT_NATIONAL_CSV, label, path});
        app->ExitInstance();
    }
    const std::unique_ptr<CVexilApp> again = Start();
    ASSERT_EQ(again->Session().m_RatingLists.size(), 1u);
    EXPECT_EQ(again->Session().m_RatingLists[0].label, label);
    EXPECT_EQ(again->Session().m_RatingLists[0].path, path);
}

}  // namespace
