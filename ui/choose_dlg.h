#pragma once

#include "ui/fixed_dialog.h"

#include <QString>

#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

// The deal number typed text stands for: its digits in order (every other character
// dropped), at most the first ten of them, clamped to 2147483647; 0 without digits. When
// the number is clamped, Text becomes "2147483647", so the player sees what is played.
int32_t DealNumberFromText(QString& Text);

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
