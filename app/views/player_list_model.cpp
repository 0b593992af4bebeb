/*
 * Answers a table view's questions by passing row and column through the filter to the document's
 * rating list. Nothing is cached here, so after a change to the filter Reset has only to tell the
 * views to ask again.
 */
#include "app/views/player_list_model.h"

#include "app/core/doc/vexil_doc.h"
#include "app/views/qt_text.h"

CPlayerListModel::CPlayerListModel(CVexilDoc& document, QObject* parent)
    : QAbstractTableModel(parent), m_Document(document)
{
}

void CPlayerListModel::Reset()
{
    beginResetModel();
    endResetModel();
}

int CPlayerListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for children, which a flat table lacks; without a rating list there are
    // no rows either, whatever the filter holds.
    if (parent.isValid() || m_Document.RatingList() == nullptr)
        return 0;
    return m_Filter.RowCount();
}

int CPlayerListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : PLAYER_LIST_COLUMN_COUNT;
}

QVariant CPlayerListModel::data(const QModelIndex& index, int role) const
{
    const CPlayerInfo* const list = m_Document.RatingList();
    if (role != Qt::DisplayRole || list == nullptr || !index.isValid())
        return {};
    return ToQString(m_Filter.CellText(*list, index.row(), index.column()));
}

QVariant CPlayerListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Checked before the section is used as an index into the headings.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= PLAYER_LIST_COLUMN_COUNT)
        return {};
    return ToQString(PLAYER_LIST_HEADINGS[section]);
}
