#pragma once

#include "ui/fixed_dialog.h"

class QLabel;
class QPushButton;

// "Welcome to Quellmoor v2.2", shown on a first run.
class TWelcomeDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TWelcomeDlg(QWidget* Parent);

    QPushButton* OKBtn;
};

// "You lose.", captioned with the game's name by whoever shows it.
class TLoseDlg : public TFixedDialog {
    Q_OBJECT
public:
    explicit TLoseDlg(QWidget* Parent);

    QLabel* Label1;
    QPushButton* OKBtn;
};
