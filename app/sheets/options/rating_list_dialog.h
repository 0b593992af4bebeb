#pragma once
// "Add Ratinglist": the label, type and file of a rating list, for a new entry or to
// change one.
#include <QDialog>

#include <optional>

#include "app/core/players/rating_list_info.h"

class IUi;
class QComboBox;
class QLineEdit;

class CRatingListDialog : public QDialog {
    Q_OBJECT
public:
    // With an entry the dialog modifies it, without one it adds.
    CRatingListDialog(IUi& ui, const std::optional<sRatinglistInfo>& entry, QWidget* parent);

    // The entry as the controls give it; a type or file left empty keeps the one of before.
    sRatinglistInfo Entry(const sRatinglistInfo& before) const;

private:
    void Browse();

    IUi& m_Ui;
    QLineEdit* m_Label = nullptr;
    QComboBox* m_Type = nullptr;
    QLineEdit* m_Path = nullptr;
};
