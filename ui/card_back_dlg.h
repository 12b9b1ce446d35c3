#pragma once

#include "ui/fixed_dialog.h"

#include <QImage>

class QLabel;
class QPushButton;
class QScrollBar;
class TGame;

// The card back of a design as the renderer paints it, at the given size.
QImage BackPreview(int Design, int Width, int Height);

// "Card Design": a scroll bar through the thirteen back designs, with a picture of the one
// shown. The scroll bar's position stays with the dialog for the whole run.
class TCardBackDlg : public TFixedDialog {
    Q_OBJECT
public:
    static constexpr QRect PictureRect{72, 60, 100, 142};

    TCardBackDlg(QWidget* Parent, TGame& G);

    QLabel* Label1;
    QScrollBar* CardBar;
    QPushButton* OKBtn;

    int Design() const;
    // The picture the dialog shows for the scroll bar's design.
    QImage Picture() const;
    void CardBarChange();
    void OKBtnClick();

private:
    TGame& G;
    QWidget* Preview;
};
