#pragma once

#include "ui/fixed_dialog.h"

class All_Stats;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TGame;

// "Who are you?": the player names himself, or picks a name from the list of players.
class TWhoAreYouDlg : public TFixedDialog {
    Q_OBJECT
public:
    TWhoAreYouDlg(QWidget* Parent, TGame& G, All_Stats& Stats);

    QLabel *Label1, *Label2, *Label3;
    QComboBox* NameCombo;
    QCheckBox* AskChkBox;
    QPushButton* Button1;

    void FormCreate();
    void AskChkBoxClick();
    // Makes the typed name the current player, a new one in the first free slot when no
    // player has exactly that name, and moves the deal in progress to his played count.
    // Answers false, changing nothing, for a name the settings file cannot hold.
    bool ChooseName(const QString& Text);
    void Button1Click();

private:
    void NameEdited(const QString& Text);

    TGame& G;
    All_Stats& Stats;
};
