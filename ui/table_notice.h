#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>

// A short line of text along the bottom edge of the table, above the cards: what a search
// beside the table is doing or found. It takes no clicks, so play goes on beneath it.
class TTableNotice : public QLabel {
public:
    explicit TTableNotice(QWidget* Table);

    // Shows Text until Hide, or for Ms milliseconds when Ms is above 0.
    void Show(const QString& Text, int Ms = 0);
    // The text shown, or empty when none is.
    QString Shown() const { return isVisible() ? text() : QString(); }

protected:
    // Keeps the line at the table's bottom edge when the table is resized.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Place();
    QTimer Expiry;
};
