// The move rules of the free-cell, open-tableau and suit-run games, on positions built from
// the deck's own cards and played through the game's entry points.

#include "tests/core/rules_fixture.h"

namespace {

class FreeCellRulesTest : public TRulesTest {};

TEST_F(FreeCellRulesTest, SeahavenNarrowAcesKnowTheFoundationsTheyWereDealtTo) {
    Deal(gnSeahavenNarrow, 1);
    for (int I = 12; I <= 15; ++I) {
        ASSERT_EQ(S(I).GetCount(), 1);
        EXPECT_EQ(S(I).Top()->StackIndex, I);
        EXPECT_EQ(S(I).Top()->Suit, I - 12);
    }
}

} // namespace
