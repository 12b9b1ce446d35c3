#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

// The font of the program's dialogs for a character height in pixels. DejaVu Sans is
// drawn one pixel smaller than the height asked for: its letters are wider than those the
// dialogs were laid out for, and so every text keeps within its place.
QFont DialogFont(int Height, bool Bold);

// A dialog of fixed client size, laid out by hand, that opens centred on the screen.
class TFixedDialog : public QDialog {
    Q_OBJECT
public:
    TFixedDialog(QWidget* Parent, const QString& Caption, int Width, int Height, const QFont& Font);

protected:
    void showEvent(QShowEvent* Event) override;

    // Children placed at fixed bounds (x, y, width, height).
    QLabel* AddLabel(const QString& Text, const QRect& Bounds);
    QPushButton* AddButton(const QString& Text, const QRect& Bounds);
    QFrame* AddBevel(const QRect& Bounds);
};
