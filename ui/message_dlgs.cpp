#include "ui/message_dlgs.h"

#include <QLabel>
#include <QPushButton>

TWelcomeDlg::TWelcomeDlg(QWidget* Parent)
    : TFixedDialog(Parent, QStringLiteral("Welcome to Quellmoor v2.2"), 358, 145,
                   DialogFont(11, true)) {
    AddBevel(QRect(8, 8, 342, 88));
    static const char* const Lines[] = {
        "Welcome to Quellmoor v2.2, a collection of 45 solitaire card",
        "games. This version of Quellmoor is adware, it is supported",
        "by the ads that are displayed while you play.  I hope you enjoy it!"};
    int Y = 18;
    for (const char* Line : Lines) {
        QLabel* L = AddLabel(QString::fromUtf8(Line), QRect(14, Y, 332, 20));
        L->setFont(DialogFont(11, false));
        Y += 22;
    }
    OKBtn = AddButton(QStringLiteral("OK"), QRect(140, 106, 77, 28));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TLoseDlg::TLoseDlg(QWidget* Parent)
    : TFixedDialog(Parent, QStringLiteral("You Lose"), 161, 109, DialogFont(11, true)) {
    Label1 = AddLabel(QStringLiteral("You lose."), QRect(10, 16, 141, 24));
    Label1->setAlignment(Qt::AlignCenter);
    OKBtn = AddButton(QStringLiteral("Darn"), QRect(42, 62, 77, 28));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}
