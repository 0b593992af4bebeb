#pragma once
// The "Ranking Order" page: the tie-breaks in use, in order; every change is stored at once.
#include <QWidget>

class CVexilDoc;
class QListWidget;

class CTournamentRankingPage : public QWidget {
    Q_OBJECT
public:
    CTournamentRankingPage(CVexilDoc& document, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveBetween(QListWidget& from, QListWidget& to);
    void MoveWithin(int step);
    void Store();

    CVexilDoc& m_Document;
    QListWidget* m_Optional = nullptr;
    QListWidget* m_Order = nullptr;
};
