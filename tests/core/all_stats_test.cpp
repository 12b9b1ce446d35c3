#include "store/all_stats.h"

#include <gtest/gtest.h>

namespace {

TEST(AllStats, FindGameIsExactAndWrapsRound) {
    EXPECT_EQ(All_Stats::FindGame("Klondike", 0), gnKlondike);
    EXPECT_EQ(All_Stats::FindGame("Stack Test Area", 0), gnStackTestArea);
    EXPECT_EQ(All_Stats::FindGame("Forty Thieves (w/ grace)", 0), 13);
    EXPECT_EQ(All_Stats::FindGame("Baker's Dozen", 0), 3);
    EXPECT_EQ(All_Stats::FindGame("klondike", 0), All_Stats::NoGame);
    EXPECT_EQ(All_Stats::FindGame("Klondike ", 0), All_Stats::NoGame);
    EXPECT_EQ(All_Stats::FindGame("", 0), All_Stats::NoGame);
    EXPECT_EQ(All_Stats::FindGame("Pyramid", gnPyramid + 1), gnPyramid);
    EXPECT_EQ(All_Stats::FindGame("Pyramid", gnPyramid + 47), gnPyramid);
}

TEST(AllStats, ClearPlayerClearsOnlyThatSlot) {
    All_Stats S;
    S.Stats[3][gnKlondike] = {3, 10, 7};
    S.Stats[4][gnKlondike] = {1, 2, 3};
    S.ClearPlayer(3);
    EXPECT_EQ(S.Stats[3][gnKlondike], Stat_Info{});
    EXPECT_EQ(S.Stats[4][gnKlondike], (Stat_Info{1, 2, 3}));
    S.ClearAll();
    EXPECT_EQ(S.Stats[4][gnKlondike], Stat_Info{});
}

TEST(AllStats, ChoosePlayerMatchesExactlyAndFillsTheFirstFreeSlot) {
    All_Stats S;
    EXPECT_EQ(S.ChoosePlayer("Ann"), 0);
    EXPECT_EQ(S.ChoosePlayer("ann"), 1); // another letter case is another player
    EXPECT_EQ(S.ChoosePlayer("Ann"), 0);
    EXPECT_EQ(S.ChoosePlayer("  Bob [2] "), 2);
    EXPECT_EQ(S.Names[2], "Bob (2)");
    EXPECT_EQ(S.ChoosePlayer("Bob (2)"), 2);
    EXPECT_EQ(S.ChoosePlayer(" \n "), -1); // refused; no slot is taken
    EXPECT_TRUE(S.Names[3].isEmpty());
}

TEST(AllStats, ChoosePlayerWithEverySlotTakenKeepsThePlayers) {
    All_Stats S;
    for (int P = 0; P < MaxPlayers; ++P) S.Names[size_t(P)] = QString("P%1").arg(P);
    EXPECT_EQ(S.ChoosePlayer("Newcomer"), -1);
    EXPECT_EQ(S.ChoosePlayer("P31"), 31);
    EXPECT_EQ(S.Names[31], "P31");
}

TEST(AllStats, CountsOutsideTheTableAreIgnored) {
    All_Stats S;
    S.AddPlayed(0, gnKlondike, 1);
    S.AddPlayed(0, gnKlondike, 1);
    S.AddPlayed(0, gnKlondike, -1);
    S.AddWon(0, gnKlondike);
    S.AddPlayed(0, -1, 1); // no game selected yet
    S.AddPlayed(MaxPlayers, gnKlondike, 1);
    S.AddWon(-1, gnKlondike);
    EXPECT_EQ(S.Stats[0][gnKlondike], (Stat_Info{1, 1, 0}));
}

TEST(AllStats, CountsStopAtTheirLargestAndAtZero) {
    All_Stats S;
    S.Stats[0][gnKlondike] = {2147483647, 2147483647, 5};
    S.AddPlayed(0, gnKlondike, 1);
    S.AddWon(0, gnKlondike);
    EXPECT_EQ(S.Stats[0][gnKlondike], (Stat_Info{2147483647, 2147483647, 5}));
    S.AddPlayed(1, gnGolf, -1); // a deal taken back that was never counted
    EXPECT_EQ(S.Stats[1][gnGolf], Stat_Info{});
}

TEST(AllStats, AChosenNameIsCutToWhatTheStoreKeeps) {
    All_Stats S;
    const int Slot = S.ChoosePlayer(QString(3'000'000, 'x'));
    ASSERT_EQ(Slot, 0);
    EXPECT_EQ(S.Names[0], QString(MaxNameLength, 'x'));
    EXPECT_EQ(S.ChoosePlayer(QString(MaxNameLength + 1, 'x')), 0);
}

} // namespace
