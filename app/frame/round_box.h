#pragma once
// The blue box of the tournament view that shows the round shown, or "final".
#include <QWidget>

class CRoundBox : public QWidget {
    Q_OBJECT
public:
    explicit CRoundBox(QWidget* parent);
    QSize sizeHint() const override;
    // The view skipped an update while it was covered; the next paint tells it.
    void SetStale(bool stale) { m_Stale = stale; }

signals:
    void PaintedWhileStale();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_Stale = false;
};
