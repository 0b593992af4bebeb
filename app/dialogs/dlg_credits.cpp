/*
 * Builds the credits box from a program icon, a hand-painted panel and an OK button, side by side.
 * The panel draws a fixed table of lines at fixed pixel positions instead of using labels. A new
 * line therefore needs its own free position in the table, and the panel's minimum size has to
 * cover it.
 */
#include "app/dialogs/dlg_credits.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/frame/program_icon.h"

namespace {

// x and y give the top left corner of the text in panel pixels; the painting code converts y to a
// baseline.
struct sCreditLine {
    int x;
    int y;
    bool bold;
    const char* text;
};

constexpr sCreditLine CREDIT_LINES[] = {
    {20, 20, true, "Credits"},
    {20, 60, false, "For the development of this software we thank many people."},
    {20, 80, false, "We like to name some in special:"},
    {20, 115, false, "The arbiters who ran their tournaments with the test releases"},
    {20, 135, false, "and sent us their files, their questions and their findings."},
    {20, 170, false, "The authors of the outside pairing engines, whose programs"},
    {20, 190, false, "pair by the FIDE Dutch system and check our own engine."},
    {20, 225, false, "The federations that publish their rating lists openly,"},
    {20, 245, false, "so that players can be loaded in seconds."},
    {20, 280, false, "The translators of the web site captions"},
    {20, 300, false, "and the clubs who published their tournaments with it."},
    {20, 335, false, "Everyone who reported a fault: every report made it better."},
    {20, 380, true, "Ortelan Software"},
};

// The panel the lines are painted on, in the system's text colour.
class CCreditsPanel : public QFrame {
public:
    explicit CCreditsPanel(QWidget* parent) : QFrame(parent)
    {
        setObjectName("ctl_1230");
        setFrameStyle(QFrame::Box | QFrame::Sunken);
        // The lowest line starts at y = 380 and is 12 pixels high, so 410 leaves room below it.
        // Lines added further down need a larger height here.
        setMinimumSize(460, 410);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The frame is painted by the base class first, and the text then goes on top of it.
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        QFont font("Liberation Sans");
        font.setStyleHint(QFont::SansSerif);
        // A size in pixels, not points, keeps the text in step with the pixel positions of the
        // table whatever the screen's resolution setting.
        font.setPixelSize(12);
        font.setStyleStrategy(QFont::NoAntialias);
        for (const sCreditLine& line : CREDIT_LINES) {
            font.setWeight(line.bold ? QFont::Bold : QFont::Normal);
            // The painter keeps its own copy of the font, so a changed weight counts only once the
            // font is set again. This must come before fontMetrics() is asked for the ascent.
            painter.setFont(font);
            // drawText expects the baseline, hence the ascent: with an ascent of 11, the line at y
            // = 20 is drawn at 31.
            painter.drawText(line.x, line.y + painter.fontMetrics().ascent(), line.text);
        }
    }
};

}  // namespace

CDlgCredits::CDlgCredits(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlg_190");
    setWindowTitle("Credits");
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    layout->addWidget(new CCreditsPanel(this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Vertical, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("ctl_1");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
