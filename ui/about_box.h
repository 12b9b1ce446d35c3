#pragma once

#include "ui/fixed_dialog.h"

class QLabel;
class QPushButton;

// "About Ruvavevo": the program's name and version, and a joker that changes colour from
// one showing to the next.
class TAboutBox : public TFixedDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* Parent);

    QLabel* ProgramIcon;
    QLabel* RJokeImg; // hidden until the first showing
    QLabel* BJokeImg;
    QPushButton* OKButton;

    void FormShow();
    void OKButtonClick();

protected:
    void showEvent(QShowEvent* Event) override;
};
