// The look for a winnable deal: it walks the deal numbers New Game would deal, one after
// another, and stops at the first the solver proves winnable, or at the end of its budget with
// the last one it tried.
#include "engine/deal_commands.h"
#include "rules/game_table.h"
#include "solver/solver.h"
#include "solver/winnable_deal.h"

#include <gtest/gtest.h>

namespace {

// A budget in positions only, so that which deals are proved does not depend on the machine.
constexpr long PositionsEach = 3000;

THuntBudget ByPositions() {
    THuntBudget B;
    B.Seconds = 600;
    B.SecondsEach = 300;
    B.PositionsEach = PositionsEach;
    return B;
}

TVerdict VerdictOf(int GameNo, uint32_t DealNo, long Positions) {
    TBudget B;
    B.Positions = Positions;
    B.Seconds = 300;
    return TSolver(GameNo, DealNo).Solve(B).Verdict;
}

struct TCase {
    int GameNo;
    int Packs;
    uint32_t First;
};

TEST(WinnableDeal, TheFirstDealProvedWinnableAmongNewDealsNumbersIsTaken) {
    for (const TCase& C : {TCase{gnYukon, 1, 7}, TCase{gnFreeCell, 1, 2}}) {
        SCOPED_TRACE(C.GameNo);
        const THuntResult R = HuntWinnableDeal(C.GameNo, C.Packs, C.First, ByPositions());
        ASSERT_TRUE(R.Winnable);
        uint32_t No = C.First;
        for (int I = 1; I < R.Tried; ++I, No = DealNumberAfter(No, C.Packs))
            EXPECT_NE(VerdictOf(C.GameNo, No, PositionsEach), TVerdict::Winnable) << No;
        EXPECT_EQ(R.DealNo, No);
        EXPECT_EQ(TSolver(C.GameNo, R.DealNo).Solve({}).Verdict, TVerdict::Winnable);
    }
}

// Auld Lang Syne is never won; the look ends with its budget, on the last number it tried.
TEST(WinnableDeal, WithNoneProvedTheLastDealTriedIsTaken) {
    THuntBudget B;
    B.Seconds = 0.2;
    const THuntResult R = HuntWinnableDeal(gnAuldLangSyne, 1, 77, B);
    EXPECT_FALSE(R.Winnable);
    ASSERT_GT(R.Tried, 1);
    uint32_t No = 77;
    for (int I = 1; I < R.Tried; ++I) No = DealNumberAfter(No, 1);
    EXPECT_EQ(R.DealNo, No);
}

// Stopped from outside, the look ends on its first deal, unproved, however easy it is.
TEST(WinnableDeal, AStoppedLookEndsAtOnce) {
    const std::atomic<bool> Stop = true;
    THuntBudget B = ByPositions();
    B.Stop = &Stop;
    const THuntResult R = HuntWinnableDeal(gnFreeCell, 1, 1, B);
    EXPECT_FALSE(R.Winnable);
    EXPECT_EQ(R.Tried, 1);
    EXPECT_EQ(R.DealNo, 1u);
}

} // namespace
