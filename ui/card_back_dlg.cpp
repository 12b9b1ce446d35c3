/*
 * Lets the player leaf through card backs and puts the chosen one into the game. The scroll bar's
 * value is the only record of the choice: moving it just asks the preview to repaint, and the
 * preview then fetches a picture painted for that value. The game is changed on OK alone, so
 * closing the dialog otherwise leaves its card back as it was.
 */
#include "ui/card_back_dlg.h"

#include "engine/game.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

QImage BackPreview(int Design, int Width, int Height) {
    TCardRend R;
    R.Width = Width;
    R.Height = Height;
    QImage Picture;
    R.PaintBack(Picture, Design);
    return Picture;
}

namespace {

// Paints the design the dialog shows.
class TBackPreview : public QWidget {
public:
    TBackPreview(TCardBackDlg& Dialog, const QRect& Bounds) : QWidget(&Dialog), Dialog(Dialog) {
        setGeometry(Bounds);
        // paintEvent covers the whole widget, so Qt need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.drawImage(rect(), Dialog.Picture());
    }

private:
    TCardBackDlg& Dialog;
};

} // namespace

TCardBackDlg::TCardBackDlg(QWidget* Parent, TGame& G)
    : TFixedDialog(Parent, QStringLiteral("Card Design"), 252, 283, DialogFont(11, true)), G(G) {
    AddBevel(QRect(8, 8, 236, 228));
    Label1 = AddLabel(QStringLiteral("Select the card design you prefer:"), QRect(16, 18, 220, 24));
    Label1->setAlignment(Qt::AlignCenter);
    // Made before the scroll bar it depends on, which works because the design is first asked for
    // when painting.
    Preview = new TBackPreview(*this, PictureRect);
    CardBar = new QScrollBar(Qt::Horizontal, this);
    CardBar->setGeometry(24, 210, 204, 18);
    CardBar->setRange(FirstCardBack, LastCardBack);
    CardBar->setPageStep(1);
    OKBtn = AddButton(QStringLiteral("OK"), QRect(88, 246, 77, 28));
    OKBtn->setDefault(true);
    connect(CardBar, &QScrollBar::valueChanged, this, &TCardBackDlg::CardBarChange);
    connect(OKBtn, &QPushButton::clicked, this, &TCardBackDlg::OKBtnClick);
}

int TCardBackDlg::Design() const {
    return CardBar->value();
}

QImage TCardBackDlg::Picture() const {
    return BackPreview(Design(), PictureRect.width(), PictureRect.height());
}

void TCardBackDlg::CardBarChange() {
    Preview->update();
}

void TCardBackDlg::OKBtnClick() {
    G.SetCardBack(Design());
    G.FullRedraw();
    accept();
}
