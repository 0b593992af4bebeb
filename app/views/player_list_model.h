#pragma once
// The rows of the Load Players page: as many as the filter leaves, each cell read from
// the rating list when it is drawn. No row is copied, so a list of a million players
// fills at once.
#include <QAbstractTableModel>

#include "app/core/players/player_list_filter.h"

class CVexilDoc;

class CPlayerListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CPlayerListModel(CVexilDoc& document, QObject* parent = nullptr);

    CPlayerListFilter& Filter() { return m_Filter; }
    // The filter or the order changed: the views ask for every row again.
    void Reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CVexilDoc& m_Document;
    CPlayerListFilter m_Filter;
};
