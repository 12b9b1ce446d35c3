/*
 * Takes a deal number as text and leaves it in ChosenDeal for the caller once the dialog is
 * accepted. Cancel does not touch ChosenDeal, so the value answers the current showing only after
 * an OK.
 */
#include "ui/choose_dlg.h"

#include "engine/deal_number.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TChooseDlg::TChooseDlg(QWidget* Parent)
    : TFixedDialog(Parent, QStringLiteral("Choose Deal Number"), 346, 146, DialogFont(11, false)) {
    Label1 = AddLabel(QStringLiteral("Choose the deal number you wish to play:"),
                      QRect(12, 14, 326, 24));
    Label1->setFont(DialogFont(16, false));
    ChoiceEdit = new QLineEdit(this);
    ChoiceEdit->setGeometry(16, 48, 160, 30);
    ChoiceEdit->setMaxLength(13);
    ChoiceEdit->setFont(DialogFont(16, true));
    OkBttn = AddButton(QStringLiteral("OK"), QRect(72, 100, 89, 30));
    OkBttn->setDefault(true);
    CancelBttn = AddButton(QStringLiteral("Cancel"), QRect(185, 100, 89, 30));
    connect(OkBttn, &QPushButton::clicked, this, &TChooseDlg::OkBttnClick);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);
}

void TChooseDlg::showEvent(QShowEvent* Event) {
    TFixedDialog::showEvent(Event);
    ChoiceEdit->setFocus();
}

void TChooseDlg::OkBttnClick() {
    QString Text = ChoiceEdit->text();
    ChosenDeal = DealNumberFromText(Text);
    // DealNumberFromText may rewrite Text; the edit then takes over the new wording, which the
    // player finds at the next showing.
    if (Text != ChoiceEdit->text()) ChoiceEdit->setText(Text);
    accept();
}
