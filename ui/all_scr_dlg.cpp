/*
 * Fills a grid of won and played counts, with games down the side and players across. The
 * constructor writes the game names once; FormShow refills the player columns from the shared
 * statistics at each showing, through ShowCol. Clearing changes those statistics directly and
 * calls FormShow again, so the grid never has to be read back.
 */
#include "ui/all_scr_dlg.h"

#include "engine/game.h"
#include "rules/game_table.h"
#include "store/all_stats.h"
#include "ui/percent_text.h"
#include "ui/stats_grid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>

namespace {
// Every game but the Stack Test Area has a row.
constexpr int ShownGames = GameCount - 1;
} // namespace

TAllScrDlg::TAllScrDlg(QWidget* Parent, TGame& G, All_Stats& Stats)
    : TFixedDialog(Parent, QStringLiteral("Statistics for All Games"), 461, 409,
                   DialogFont(11, false)),
      G(G), Stats(Stats) {
    // A column for every player there can be.
    AllScrGrid = new TStatsGrid(this, ShownGames, MaxPlayers);
    AllScrGrid->SetFixedColumn(true);
    AllScrGrid->setGeometry(8, 8, 445, 350);
    AllScrGrid->verticalHeader()->setFixedWidth(130);
    AllScrGrid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int Game = 0; Game < ShownGames; ++Game)
        AllScrGrid->SetCell(0, Game + 1, QString::fromUtf8(GameTable[size_t(Game)].Name));
    OKBtn = AddButton(QStringLiteral("OK"), QRect(112, 369, 77, 30));
    OKBtn->setDefault(true);
    ClearBtn = AddButton(QStringLiteral("Clear Statistics"), QRect(243, 369, 106, 30));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ClearBtn, &QPushButton::clicked, this, &TAllScrDlg::ClearBtnClick);
}

void TAllScrDlg::showEvent(QShowEvent* Event) {
    TFixedDialog::showEvent(Event);
    if (!Event->spontaneous()) FormShow();
}

// Row 0 holds the player's name, so game 0 is in row 1. With 3 won of 12 the text starts "3/12 =
// "; a game with none played gets dashes, and PercentText is not called with a count of 0.
void TAllScrDlg::ShowCol(int Player, int Col) {
    AllScrGrid->SetCell(Col, 0, Stats.Names[size_t(Player)]);
    for (int Game = 0; Game < ShownGames; ++Game) {
        const Stat_Info& S = Stats.Stats[size_t(Player)][size_t(Game)];
        const QString Text = S.Played > 0 ? QStringLiteral("%1/%2 = %3")
                                                .arg(S.Won)
                                                .arg(S.Played)
                                                .arg(PercentText(S.Won, S.Played))
                                          : QStringLiteral("0/0 = ---");
        AllScrGrid->SetCell(Col, Game + 1, Text);
    }
}

void TAllScrDlg::FormShow() {
    AllScrGrid->scrollToTop();
    AllScrGrid->horizontalScrollBar()->setValue(0);
    const int Current = G.PlayerIndex;
    ShowCol(Current, 1);
    int Col = 2;
    // The first empty name ends the list. With four players and number 2 current, columns 1 to 4
    // show players 2, 0, 1 and 3.
    for (int P = 0; P < MaxPlayers && !Stats.Names[size_t(P)].isEmpty(); ++P)
        if (P != Current) ShowCol(P, Col++);
}

// The deal in progress stays counted as played.
void TAllScrDlg::ClearBtnClick() {
    const int Player = G.PlayerIndex;
    for (Stat_Info& S : Stats.Stats[size_t(Player)]) S.Won = S.Played = 0;
    // Has to follow the loop, which wipes this game's counts too; its record is then 0 won of 1.
    Stats.Stats[size_t(Player)][size_t(G.GetGameIndex())].Played = 1;
    FormShow();
}
