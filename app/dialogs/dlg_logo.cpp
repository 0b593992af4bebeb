/*
 * Builds one box for two uses, decided by the time passed in. With 0 the constructor stops after
 * laying out the controls and the caller shows the box. With any other time it also centres the
 * box, shows it and starts the timer that closes it.
 */
#include "app/dialogs/dlg_logo.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "app/frame/program_icon.h"
#include "app/qt/url_opener.h"
#include "tournament/program_settings.h"

CDlgLogo::CDlgLogo(QWidget* parent, int milliseconds) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("dlg_167");
    setWindowTitle("About Vexil");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    top->addWidget(icon);
    top->addWidget(new QLabel(PRODUCT_TEXT, this), 1);
    layout->addLayout(top);
    auto* picture = new QLabel(this);
    picture->setObjectName("ctl_1214");
    picture->setPixmap(LogoPicture());
    picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture);
    auto* link = new QPushButton(PRODUCT_WEB_PAGE, this);
    link->setObjectName("ctl_1232");
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    connect(link, &QPushButton::clicked, this, [] { OpenUrl(QUrl(PRODUCT_WEB_PAGE)); });
    layout->addWidget(link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName("ctl_1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);

    if (milliseconds == 0)
        return;
    // The splash deletes itself when it closes, so it has to be created with new, and its pointer
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    ok->setEnabled(false);
    // The box needs its final size before it is centred, because rect() is used for the position.
    adjustSize();
    const QRect area = parent != nullptr ? parent->geometry() : QGuiApplication::primaryScreen()->geometry();
    // With the area's centre at (960, 540) and a box of 400 x 300, whose own centre is (199, 149),
    // the top left corner goes to (761, 391).
    move(area.center() - rect().center());
    // Having the box as receiver cancels the call if the box is destroyed earlier.
    QTimer::singleShot(milliseconds, this, &QWidget::close);
    show();
}
