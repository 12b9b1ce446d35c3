#pragma once

#include "ui/fixed_dialog.h"

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// "Choose Deal Number": the player types the number of the deal to play.
class TChooseDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TChooseDlg(QWidget* Parent);

    QLabel* Label1;
    QLineEdit* ChoiceEdit; // keeps its text from one showing to the next
    QPushButton* OkBttn;
    QPushButton* CancelBttn;
    int32_t ChosenDeal = 0; // read by the main window after an OK

    void OkBttnClick();

protected:
    void showEvent(QShowEvent* Event) override;
};
