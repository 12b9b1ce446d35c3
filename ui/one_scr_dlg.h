#pragma once

#include "ui/fixed_dialog.h"

class All_Stats;
class QPushButton;
class TGame;
class TStatsGrid;

// "Statistics for" the game in play: one row per player, the current player first.
class TOneScrDlg : public TFixedDialog {
    Q_OBJECT
public:
    TOneScrDlg(QWidget* Parent, TGame& G, All_Stats& Stats);

    TStatsGrid* OneScrGrid;
    QPushButton* OKBtn;

    void FormShow();
    void ShowRow(int Player, int Row, int GameIndex);

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TGame& G;
    All_Stats& Stats;
};
