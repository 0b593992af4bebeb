#pragma once
// "Select Directory": a tree of the folders from the root down, loaded as it is opened,
// with the chosen folder's path below it.
#include <QDialog>

#include <filesystem>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgGetPath : public QDialog {
    Q_OBJECT
public:
    // The tree opens along the start path as far as its folders exist.
    CDlgGetPath(const std::filesystem::path& start, QWidget* parent);

    // The selected folder after OK.
    std::filesystem::path ChosenPath() const;
    QTreeWidget* Tree() const { return m_Tree; }

private:
    void Expand(QTreeWidgetItem* item);
    void SelectionChanged();
    static std::filesystem::path ItemPath(const QTreeWidgetItem* item);
    QTreeWidgetItem* FindChild(QTreeWidgetItem* parent, const QString& name) const;

    QTreeWidget* m_Tree = nullptr;
    QLabel* m_Path = nullptr;
    QPushButton* m_Ok = nullptr;
};
