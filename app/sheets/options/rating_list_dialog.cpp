/*
 * Asks for the label, type and file of one rating list. The dialog only fills its controls from
 * the entry it is given and never writes to it; after exec has returned Accepted, the caller
 * fetches the result with Entry and stores it itself.
 */
#include "app/sheets/options/rating_list_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/options_edit.h"
#include "app/core/ui.h"
#include "app/qt/tab_order.h"
#include "app/views/qt_text.h"

CRatingListDialog::CRatingListDialog(IUi& ui, const std::optional<sRatinglistInfo>& entry, QWidget* parent)
    : QDialog(parent), m_Ui(ui)
{
    setObjectName("dlg_202");
    setWindowTitle("Add Ratinglist");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_Label = new QLineEdit(this);
    m_Label->setObjectName("ctl_1053");
    form->addRow("Label", m_Label);
    m_Type = new QComboBox(this);
    m_Type->setObjectName("ctl_1085");
    for (int type = RLT_UNNAMED; type < RATING_LIST_TYPE_COUNT; ++type)
        m_Type->addItem(ToQString(g_RatingListTypeNames[type]));
    form->addRow("Type of ratinglist", m_Type);
    auto* fileRow = new QHBoxLayout;
    m_Path = new QLineEdit(this);
    m_Path->setObjectName("ctl_1264");
    m_Path->setMinimumWidth(320);
    auto* browse = new QPushButton("&Browse", this);
    browse->setObjectName("ctl_1265");
    fileRow->addWidget(m_Path);
    fileRow->addWidget(browse);
    form->addRow("File location", fileRow);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(this);
    // The presence of an entry decides the button's text here and the starting values below; the
    // rest of the dialog is the same for adding and modifying.
    QPushButton* ok = buttons->addButton(entry ? "&Modify" : "&Add", QDialogButtonBox::AcceptRole);
    ok->setObjectName("ctl_1");
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("ctl_2");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &CRatingListDialog::Browse);
    layout->addWidget(buttons);

    if (entry) {
        m_Label->setText(ToQString(entry->label));
        m_Path->setText(QString::fromStdString(entry->path));
        // The box works with positions, so a type is converted on the way in here and converted
        // back in Entry.
        m_Type->setCurrentIndex(PositionFromRatingListType(entry->type));
    } else {
        m_Type->setCurrentIndex(0);
    }
    // Comes last, when all controls exist and are in their layouts.
    FollowLayoutTabOrder(*this);
}

void CRatingListDialog::Browse()
{
    const std::optional<std::filesystem::path> file = m_Ui.ChooseFileToOpen({"Open", "", "", "", ""});
    if (!file)
        return;
    m_Path->setText(QString::fromStdString(file->string()));
    // The new label is worked out from the text already in the box and the chosen file. If no file
    // was chosen, the return above leaves both boxes alone.
    m_Label->setText(ToQString(LabelForBrowsedFile(FromQString(m_Label->text()), file->string())));
}

sRatinglistInfo CRatingListDialog::Entry(const sRatinglistInfo& before) const
{
    const std::string path = m_Path->text().toStdString();
    // The label has no fallback, unlike the other two. For a list with label A and file a.txt,
    // clearing both boxes gives an empty label but still a.txt.
    return {RatingListTypeFromPosition(m_Type->currentIndex()).value_or(before.type), FromQString(m_Label->text()),
            path.empty() ? before.path : path};
}
