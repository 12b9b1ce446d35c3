#pragma once

#include "ui/fixed_dialog.h"

class All_Stats;
class QPushButton;
class TGame;
class TStatsGrid;

// "Statistics for All Games": one column per player, the current player first, one row
// per game; the current player may clear his own record.
class TAllScrDlg : public TFixedDialog {
    Q_OBJECT
public:
    TAllScrDlg(QWidget* Parent, TGame& G, All_Stats& Stats);

    TStatsGrid* AllScrGrid;
    QPushButton* OKBtn;
    QPushButton* ClearBtn;

    void FormShow();
    void ShowCol(int Player, int Col);
    void ClearBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TGame& G;
    All_Stats& Stats;
};
