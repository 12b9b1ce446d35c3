#include "ui/fixed_dialog.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

QFont DialogFont(int Height, bool Bold) {
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setPixelSize(Height - 1);
    F.setBold(Bold);
    return F;
}

TFixedDialog::TFixedDialog(QWidget* Parent, const QString& Caption, int Width, int Height,
                           const QFont& Font)
    : QDialog(Parent) {
    setWindowTitle(Caption);
    setFont(Font);
    setFixedSize(Width, Height);
    // A plain dialog frame: no context help button, no resizing.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void TFixedDialog::showEvent(QShowEvent* Event) {
    if (const QScreen* S = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect Frame = frameGeometry();
        Frame.moveCenter(S->availableGeometry().center());
        move(Frame.topLeft());
    }
    QDialog::showEvent(Event);
}

QLabel* TFixedDialog::AddLabel(const QString& Text, const QRect& Bounds) {
    auto* L = new QLabel(Text, this);
    L->setGeometry(Bounds);
    return L;
}

QPushButton* TFixedDialog::AddButton(const QString& Text, const QRect& Bounds) {
    auto* B = new QPushButton(Text, this);
    B->setGeometry(Bounds);
    B->setAutoDefault(false);
    return B;
}

QFrame* TFixedDialog::AddBevel(const QRect& Bounds) {
    auto* F = new QFrame(this);
    F->setFrameShape(QFrame::Box);
    F->setFrameShadow(QFrame::Sunken);
    F->setGeometry(Bounds);
    F->lower();
    return F;
}
