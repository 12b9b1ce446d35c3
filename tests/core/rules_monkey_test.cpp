#include "tests/core/rules_fixture.h"

#include <algorithm>
#include <random>

namespace {

// Random play on the games whose rules are complete: presses, double clicks and drags of
// random cards onto random stacks. No action may lose or duplicate a card, a settled table
// keeps its drawn and committed lists alike, and undoing everything gives back the deal.
class MonkeyTest : public TRulesTest, public ::testing::WithParamInterface<int> {
protected:
    std::string Table() {
        std::string Out;
        for (int I = 0; I < G.StackCount; ++I) Out += Show(I) + "|";
        return Out + std::to_string(G.Score);
    }
    void ExpectSound(const char* After) {
        int Total = 0;
        for (int I = 0; I < G.StackCount; ++I) {
            const TStack& St = S(I);
            Total += St.GetCount();
            ASSERT_EQ(St.Cards, St.Committed) << After << " stack " << I;
            ASSERT_FALSE(St.IsBusy());
            for (int P = 0; P < St.GetCount(); ++P) {
                if (St.Cards[size_t(P)] == BlankCard()) continue;
                ASSERT_EQ(St.Cards[size_t(P)]->StackIndex, I);
                ASSERT_EQ(St.Cards[size_t(P)]->StackPos, P);
            }
        }
        ASSERT_EQ(Total, 52 * G.GetDeckCount()) << After;
    }
};

TEST_P(MonkeyTest, RandomPlayKeepsEveryCardAndUndoesToTheDeal) {
    const int GameNo = GetParam();
    int MostMoves = 0;
    for (uint32_t D : {3u, 99u}) {
        Deal(GameNo, D);
        const std::string Opening = Table();
        std::mt19937 Rng(D * 47 + uint32_t(GameNo));
        for (int Step = 0; Step < 150 && !G.IsGameOver(); ++Step) {
            const int I = int(Rng() % uint32_t(G.StackCount));
            const int Count = S(I).GetCount();
            const int Pos = Count ? int(Rng() % uint32_t(Count)) : 0;
            const int Kind = int(Rng() % 4);
            if (Count == 0) {
                if (Kind != 0 || !(S(I).PickFlags & pfNullWhenEmpty)) continue;
                int X = 0, Y = 0; // the empty stock: a redeal where the game has one
                S(I).IndexPos(0, X, Y);
                G.PressCard(G.WindowCanvas(), {X + 3, Y + 3});
                G.Release(G.WindowCanvas(), {X + 3, Y + 3});
            } else if (Kind == 0) {
                Click(I, Count - 1);
            } else if (Kind == 1) {
                DoubleClick(I, Count - 1);
            } else {
                Drag(I, Pos, int(Rng() % uint32_t(G.StackCount)));
            }
            Land();
            ExpectSound("a random action");
            MostMoves = std::max(MostMoves, G.History.Count);
        }
        if (G.IsGameOver()) continue;
        while (G.History.Count > 0) G.Undo();
        ExpectSound("undoing everything");
        EXPECT_EQ(Table(), Opening) << "game " << GameNo << " deal " << D;
    }
    EXPECT_GE(MostMoves, 3) << "the monkey hardly moved anything in game " << GameNo;
}

INSTANTIATE_TEST_SUITE_P(CompleteGames, MonkeyTest,
                         ::testing::Values(gnAuldLangSyne, gnTamOShanter, gnBakersDozen,
                                           gnBeleagueredCastle, gnBouquet, gnFortyThieves,
                                           gnKlondike, gnRedBlack, gnShamrocks, gnGolf,
                                           gnStackTestArea));

} // namespace
