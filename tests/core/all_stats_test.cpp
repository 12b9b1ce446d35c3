#include "store/all_stats.h"

#include <gtest/gtest.h>

namespace {

constexpr int Klondike = 25, Pyramid = 29, StackTestArea = 46;

TEST(AllStats, FindGameIsExactAndWrapsRound) {
    EXPECT_EQ(All_Stats::FindGame("Klondike", 0), Klondike);
    EXPECT_EQ(All_Stats::FindGame("Stack Test Area", 0), StackTestArea);
    EXPECT_EQ(All_Stats::FindGame("Forty Thieves (w/ grace)", 0), 13);
    EXPECT_EQ(All_Stats::FindGame("Baker's Dozen", 0), 3);
    EXPECT_EQ(All_Stats::FindGame("klondike", 0), All_Stats::NoGame);
    EXPECT_EQ(All_Stats::FindGame("Klondike ", 0), All_Stats::NoGame);
    EXPECT_EQ(All_Stats::FindGame("", 0), All_Stats::NoGame);
    EXPECT_EQ(All_Stats::FindGame("Pyramid", Pyramid + 1), Pyramid);
    EXPECT_EQ(All_Stats::FindGame("Pyramid", Pyramid + 47), Pyramid);
}

TEST(AllStats, ClearPlayerClearsOnlyThatSlot) {
    All_Stats S;
    S.Stats[3][Klondike] = {3, 10, 7};
    S.Stats[4][Klondike] = {1, 2, 3};
    S.ClearPlayer(3);
    EXPECT_EQ(S.Stats[3][Klondike], Stat_Info{});
    EXPECT_EQ(S.Stats[4][Klondike], (Stat_Info{1, 2, 3}));
    S.ClearAll();
    EXPECT_EQ(S.Stats[4][Klondike], Stat_Info{});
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
    S.AddPlayed(0, Klondike, 1);
    S.AddPlayed(0, Klondike, 1);
    S.AddPlayed(0, Klondike, -1);
    S.AddWon(0, Klondike);
    S.AddPlayed(0, -1, 1); // no game selected yet
    S.AddPlayed(MaxPlayers, Klondike, 1);
    S.AddWon(-1, Klondike);
    EXPECT_EQ(S.Stats[0][Klondike], (Stat_Info{1, 1, 0}));
}

} // namespace
