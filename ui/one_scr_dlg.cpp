#include "ui/one_scr_dlg.h"

#include "engine/game.h"
#include "rules/game_table.h"
#include "store/all_stats.h"
#include "ui/percent_text.h"
#include "ui/stats_grid.h"

#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>

TOneScrDlg::TOneScrDlg(QWidget* Parent, TGame& G, All_Stats& Stats)
    : TFixedDialog(Parent, QString(), 399, 308, DialogFont(11, false)), G(G), Stats(Stats) {
    // A row for every player there can be.
    OneScrGrid = new TStatsGrid(this, MaxPlayers, 4);
    OneScrGrid->setGeometry(8, 8, 383, 250);
    OneScrGrid->verticalHeader()->hide();
    OneScrGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OneScrGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const char* const Headers[] = {"Name", "Number Won", "Number Played", "Percent Won"};
    for (int C = 0; C < 4; ++C) OneScrGrid->SetCell(C, 0, QString::fromUtf8(Headers[C]));
    OKBtn = AddButton(QStringLiteral("OK"), QRect(161, 268, 77, 30));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TOneScrDlg::showEvent(QShowEvent* Event) {
    TFixedDialog::showEvent(Event);
    if (!Event->spontaneous()) FormShow();
}

void TOneScrDlg::ShowRow(int Player, int Row, int GameIndex) {
    const Stat_Info& S = Stats.Stats[size_t(Player)][size_t(GameIndex)];
    OneScrGrid->SetCell(0, Row, Stats.Names[size_t(Player)]);
    OneScrGrid->SetCell(1, Row, QString::number(S.Won));
    OneScrGrid->SetCell(2, Row, QString::number(S.Played));
    OneScrGrid->SetCell(3, Row,
                        S.Played > 0 ? PercentText(S.Won, S.Played) : QStringLiteral("  ---"));
}

void TOneScrDlg::FormShow() {
    const int GameNo = G.GetGameIndex();
    setWindowTitle(QStringLiteral("Statistics for ") +
                   QString::fromUtf8(GameTable[size_t(GameNo)].Name));
    OneScrGrid->scrollToTop();
    OneScrGrid->clearContents();
    const int Current = G.PlayerIndex;
    ShowRow(Current, 1, GameNo);
    int Row = 2;
    for (int P = 0; P < MaxPlayers && !Stats.Names[size_t(P)].isEmpty(); ++P)
        if (P != Current) ShowRow(P, Row++, GameNo);
}
