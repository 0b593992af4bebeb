// The file dialogs list what the filter's pattern part names, whatever the label says.
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "app/qt/qt_ui.h"
#include "app_fixture.h"

namespace {

// The test opens a real file dialog for each filter string and compares the rows of its
// QFileSystemModel with the expected names. The model loads its folder in the background, so
// Listed() polls it until the rows match or the waiting time is used up. It then rejects the
// dialog, which lets the blocked ChooseFileToOpen call return.
constexpr int WAIT_MILLISECONDS = 5000;
constexpr int POLL_MILLISECONDS = 20;

class FileDialogFilterTest : public AppFixture {
protected:
    FileDialogFilterTest()
    {
        for (const char* name : {"report.txt", "engine.trf", "round.pgn", "notes"})
            folder.Write(files / name, "x");
    }

    // The names the open dialog lists under its first filter, once its folder has loaded.
    std::vector<std::string> Listed(const std::string& filter, const std::vector<std::string>& expected) const
    {
        std::vector<std::string> listed;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            const auto* model = dialog->findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            const QModelIndex root = model->index(QString::fromStdString(files.string()));
            // At most 5000 / 20 = 250 polls. On a mismatch the last rows read are returned, so the
            // failure shows what the dialog listed.
            for (int waited = 0; waited < WAIT_MILLISECONDS && listed != expected; waited += POLL_MILLISECONDS) {
                QTest::qWait(POLL_MILLISECONDS);
                listed.clear();
                for (int row = 0; row < model->rowCount(root); ++row)
                    listed.push_back(model->index(row, 0, root).data().toString().toStdString());
                // The model's own order does not count, but the expected names must be given in
                // sorted order.
                std::sort(listed.begin(), listed.end());
            }
            dialog->reject();
        });
        CQtUi ui;
        // A rejected dialog must yield no file.
        EXPECT_FALSE(ui.ChooseFileToOpen({"Open", filter, files, "", ""}));
        return listed;
    }

    const std::filesystem::path files = folder.Path() / "files";
};

TEST_F(FileDialogFilterTest, ListsTheFilesThePatternsName)
{
    struct sCase {
        const char* filter;
        std::vector<std::string> listed;
    };
    // A filter is label and pattern in turn, divided by "|" and closed by "||". In the second case
    // the label says "(.txt)" without a star, and "*.txt" after it still selects report.txt.
    const sCase cases[] = {
        {"Text file (*.txt; *.trf)|*.txt;*.trf||", {"engine.trf", "report.txt"}},
        {"Rating Lists text (.txt)|*.txt|Vantrel (.qvt)|*.qvt||", {"report.txt"}},
        // "*.*" is every file, also one without an extension.
        {"Text file (*.pgn)|*.*||", {"engine.trf", "notes", "report.txt", "round.pgn"}},
    };
    for (const sCase& test : cases)
        EXPECT_EQ(Listed(test.filter, test.listed), test.listed) << test.filter;
}

}  // namespace
