/*
 * Lets the user pick a folder from a tree that is read from disk one level at a time. Each item
 * carries its full path and a mark telling whether its subfolders were read; expanding an item
 * reads them once. The constructor walks down to the start folder by expanding items itself, so it
 * uses the same loading path as the user's clicks. The tree's selection is the only record of the
 * choice: the path label, the OK button and the returned path are all taken from it.
 */
#include "app/dialogs/dlg_get_path.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <system_error>
#include <vector>

#include "app/qt/named_controls.h"

namespace {

constexpr int PATH_ROLE = Qt::UserRole;
constexpr int LOADED_ROLE = Qt::UserRole + 1;

QTreeWidgetItem* MakeFolderItem(const QString& text, const std::filesystem::path& path)
{
    auto* item = new QTreeWidgetItem({text});
    item->setData(0, PATH_ROLE, QString::fromStdString(path.string()));
    item->setIcon(0, QFileIconProvider().icon(QFileIconProvider::Folder));
    // The arrow is shown although the item has no children yet. Without it an unread folder could
    // not be opened with the mouse, and its subfolders would not be loaded.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

// The folders inside a folder, by name; a folder that cannot be listed has none.
std::vector<std::filesystem::path> SubFolders(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    // The error_code forms report a failure instead of throwing. An error while opening or
    // advancing ends the loop, and the folders found so far are kept.
    for (std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied,
                                                error),
         end;
         !error && it != end; it.increment(error)) {
        // A separate error code keeps one unreadable entry from ending the whole listing.
        // is_directory follows symbolic links, so links to folders are listed too.
        std::error_code ignored;
        if (it->is_directory(ignored))
            folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

CDlgGetPath::CDlgGetPath(const std::filesystem::path& start, QWidget* parent) : QDialog(parent)
{
    setObjectName("dlg_188");
    setWindowTitle("Select Directory");
    auto* layout = new QVBoxLayout(this);
    m_Tree = new QTreeWidget(this);
    m_Tree->setObjectName("ctl_1218");
    m_Tree->setHeaderHidden(true);
    m_Tree->setMinimumSize(360, 320);
    layout->addWidget(m_Tree);
    m_Path = new QLabel("Current Directory", this);
    m_Path->setObjectName("ctl_1219");
    m_Path->setWordWrap(true);
    layout->addWidget(m_Path);
    QDialogButtonBox* const buttons = NewOkCancelButtons(*this);
    m_Ok = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);

    QTreeWidgetItem* root = MakeFolderItem("/", "/");
    root->setIcon(0, QFileIconProvider().icon(QFileIconProvider::Drive));
    m_Tree->addTopLevelItem(root);
    // Both connections must exist before the walk below: setExpanded loads the children through
    // Expand, and FindChild then searches them.
    connect(m_Tree, &QTreeWidget::itemExpanded, this, &CDlgGetPath::Expand);
    connect(m_Tree, &QTreeWidget::itemSelectionChanged, this, &CDlgGetPath::SelectionChanged);

    QTreeWidgetItem* current = root;
    m_Tree->setCurrentItem(root);
    const std::filesystem::path absolute = start.empty() ? std::filesystem::path() : std::filesystem::absolute(start);
    // For "/home/club" the walk opens "/", selects "home", opens it and selects "club". If "club"
    // does not exist, "home" stays selected. An empty start gives no parts and leaves the root
    // selected.
    for (const std::filesystem::path& part : absolute.relative_path()) {
        current->setExpanded(true);
        QTreeWidgetItem* next = FindChild(current, QString::fromStdString(part.string()));
        if (next == nullptr)
            break;
        current = next;
        m_Tree->setCurrentItem(current);
    }
    SelectionChanged();
}

QTreeWidgetItem* CDlgGetPath::FindChild(QTreeWidgetItem* parent, const QString& name) const
{
    // An exact match wins even after a caseless one: with "Data" and "data" present, asking for
    // "data" passes over "Data" and returns the second. Null means that neither kind was found.
    QTreeWidgetItem* caseless = nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        if (child->text(0) == name)
            return child;
        if (caseless == nullptr && child->text(0).compare(name, Qt::CaseInsensitive) == 0)
            caseless = child;
    }
    return caseless;
}

std::filesystem::path CDlgGetPath::ItemPath(const QTreeWidgetItem* item)
{
    return item->data(0, PATH_ROLE).toString().toStdString();
}

void CDlgGetPath::Expand(QTreeWidgetItem* item)
{
    if (item->data(0, LOADED_ROLE).toBool())
        return;
    // Marked before reading, and not cleared again, so reopening a folder adds no duplicates.
    // Folders created on disk later do not appear in this dialog.
    item->setData(0, LOADED_ROLE, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const std::filesystem::path& folder : SubFolders(ItemPath(item)))
        item->addChild(MakeFolderItem(QString::fromStdString(folder.filename().string()), folder));
    QApplication::restoreOverrideCursor();
    // Only now is it known that there is nothing to open, so the arrow is taken away.
    if (item->childCount() == 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
    // Opening a folder by its arrow also chooses it, which updates the label through
    // SelectionChanged. During the constructor's walk the item is already selected and nothing
    // happens.
    if (!item->isSelected())
        m_Tree->setCurrentItem(item);
}

void CDlgGetPath::SelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_Tree->selectedItems();
    m_Ok->setEnabled(!selected.isEmpty());
    m_Path->setText(selected.isEmpty() ? QString() : QString::fromStdString(ItemPath(selected.front()).string()));
}

std::filesystem::path CDlgGetPath::ChosenPath() const
{
    const QList<QTreeWidgetItem*> selected = m_Tree->selectedItems();
    // An empty path stands for no selection, so callers have to check for it.
    return selected.isEmpty() ? std::filesystem::path() : ItemPath(selected.front());
}
