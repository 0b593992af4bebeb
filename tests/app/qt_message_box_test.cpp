// The Qt message box of the document's questions: Enter presses the question's default
// button, or the first button when the question names none.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/qt/qt_ui.h"
#include "app_fixture.h"

namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

class QtMessageBoxTest : public AppFixture {};

TEST_F(QtMessageBoxTest, EnterPressesTheDefaultButton)
{
    // One row of the table: the buttons offered, the default the question names (or none), and the
    // answer Enter has to give.
    struct sCase {
        MessageButtons buttons;
        std::optional<MessageAnswer> defaultButton;
        MessageAnswer expected;
    };
    // The rows that name No or Cancel prove that the default is honoured, since a box that pressed
    // its first button would answer Yes or Ok there.
    const sCase cases[] = {
        {MessageButtons::YesNo, MessageAnswer::No, MessageAnswer::No},
        {MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
        {MessageButtons::OkCancel, MessageAnswer::Cancel, MessageAnswer::Cancel},
        {MessageButtons::OkCancel, std::nullopt, MessageAnswer::Ok},
    };
    CQtUi ui;
    for (const sCase& test : cases) {
        QString defaultText;
        // Queued before the call to Message, because that call blocks until the box closes. The
        // zero timer then fires inside the box's own event loop.
        QTimer::singleShot(0, [&defaultText] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Kept only for the failure text below; it stays empty when the box has no default
            // button.
            if (box->defaultButton() != nullptr)
                defaultText = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const MessageAnswer answer =
            ui.Message("Do you want to clear the byes for the round?", platform::MessageIcon::Question, test.buttons,
                       "Clear Byes", test.defaultButton);
        // A row without a default is printed with the number of Ok.
        EXPECT_EQ(answer, test.expected) << "default " << static_cast<int>(test.defaultButton.value_or(MessageAnswer::Ok))
                                         << ", box default \"" << defaultText.toStdString() << "\"";
    }
}

}  // namespace
