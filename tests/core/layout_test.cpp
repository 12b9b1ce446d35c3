#include "engine/layout.h"
#include "stacks/fans.h"
#include "stacks/pile.h"
#include "tests/core/area_fixture.h"

#include <typeinfo>

namespace {

class Layout : public testing::Test {
protected:
    TTestGame T{640, 480};
    TGame& G = *T.G;
};

TEST_F(Layout, AccordionOnA640By439TableUnderA60PixelBanner) {
    ASSERT_TRUE(G.SelectGame(0));
    const TStack& Stock = *G.GetStack(0);
    EXPECT_EQ(Stock.X, 40);
    EXPECT_EQ(Stock.Y, 312);
    EXPECT_EQ(G.CardWidth, 71);
    EXPECT_EQ(G.CardHeight, 75);
    EXPECT_EQ(G.ScoreX, 30);
    EXPECT_EQ(G.ScoreY, 399);
    EXPECT_EQ(G.ScoreRect, (TRect{30, 399, 150, 429}));
    EXPECT_EQ(G.GetStack(1)->Spacing, 20); // a horizontal fan at design width
    EXPECT_EQ(G.GetStack(7)->X, 350);
    EXPECT_EQ(G.GetStack(7)->Y, 350 * 379 / 480 + 60);
    EXPECT_EQ(G.GameName, "Accordion");
    EXPECT_EQ(G.HelpKeyword, "accordion");
    EXPECT_EQ(G.StockIdx, 0);
    EXPECT_EQ(G.WasteLo, NoStack);
    EXPECT_EQ(G.TableauHi, 6);
}

TEST_F(Layout, VerticalFanSpacingIsScaledOverTheWholeHeight) {
    // Auld Lang Syne's columns: design spacing 20 is handed over as 20 x 439 div 480 = 18.
    ASSERT_TRUE(G.SelectGame(1));
    EXPECT_EQ(G.GetStack(5)->Spacing, 18);
    EXPECT_EQ(G.StartScore, 4);
}

TEST_F(Layout, NumbersOutsideTheTableChangeNothing) {
    ASSERT_TRUE(G.SelectGame(25));
    TStack* First = G.GetStack(0);
    const auto Sizes = G.CardSizes;
    for (int Bad : {47, -1}) {
        EXPECT_FALSE(BuildLayout(G, Bad, 900, false, 700));
        EXPECT_FALSE(BuildLayout(G, Bad, 900, true, 700));
        EXPECT_FALSE(G.SelectGame(Bad));
    }
    EXPECT_EQ(G.GameIndex, 25);
    EXPECT_EQ(G.StackCount, 13);
    EXPECT_EQ(G.GetStack(0), First);
    EXPECT_EQ(G.GameName, "Klondike");
    EXPECT_EQ(G.CardSizes[11].Width, Sizes[11].Width);
    EXPECT_EQ(G.CardSizes[11].Height, Sizes[11].Height);
}

TEST_F(Layout, BlanksNeverUseAStackIndex) {
    ASSERT_TRUE(G.SelectGame(21)); // "PP  WWWW"
    ASSERT_EQ(G.StackCount, 6);
    EXPECT_EQ(typeid(*G.GetStack(1)), typeid(TPile));
    EXPECT_EQ(typeid(*G.GetStack(2)), typeid(V_Stack_FwdNorm));
    EXPECT_EQ(typeid(*G.GetStack(5)), typeid(V_Stack_FwdNorm));
    EXPECT_EQ(G.GetStack(6), nullptr);
    EXPECT_EQ(G.GetStack(2)->X, 160);
}

TEST_F(Layout, EveryLetterMakesItsKindOfStack) {
    ASSERT_TRUE(G.SelectGame(46)); // "KYXJ LZWM J P3"
    const std::type_info* Kinds[] = {
        &typeid(H_Stack_FwdRev),  &typeid(V_Stack_BckwrdNorm), &typeid(V_Stack_FwdRev),
        &typeid(H_Stack_FwdNorm), &typeid(H_Stack_BckwrdNorm), &typeid(V_Stack_BckwrdRev),
        &typeid(V_Stack_FwdNorm), &typeid(H_Stack_BckwrdRev),  &typeid(H_Stack_FwdNorm),
        &typeid(TPile),           &typeid(H_Stack_Sweep3)};
    ASSERT_EQ(G.StackCount, 11);
    for (int I = 0; I < 11; ++I) {
        EXPECT_EQ(typeid(*G.GetStack(I)), *Kinds[I]) << "stack " << I;
        EXPECT_EQ(G.GetStack(I)->Index, I);
        EXPECT_EQ(G.GetStack(I)->Layer, 1);
        EXPECT_EQ(G.GetStack(I)->PickFlags, 4);
        EXPECT_EQ(G.GetStack(I)->RuleFlags, 0x620);
        EXPECT_EQ(G.GetStack(I)->ShowFlags, 1);
    }
    EXPECT_EQ(G.GetStack(9)->X, 20);
    EXPECT_EQ(G.GetStack(10)->X, 170);
    EXPECT_EQ(G.GetStack(10)->Y, 380 * 379 / 480 + 60);
}

TEST_F(Layout, PyramidsHiddenStackSitsAtTheBannerEdge) {
    ASSERT_TRUE(G.SelectGame(29));
    const TStack& Hidden = *G.GetStack(31);
    EXPECT_EQ(Hidden.X, 0);
    EXPECT_EQ(Hidden.Y, 60);
    EXPECT_FALSE(Hidden.IsVisible());
    // Drawing order: by layer, equal layers in creation order.
    for (size_t K = 1; K < G.DrawOrder.size(); ++K) {
        EXPECT_LE(G.DrawOrder[K - 1]->Layer, G.DrawOrder[K]->Layer);
        if (G.DrawOrder[K - 1]->Layer == G.DrawOrder[K]->Layer) {
            EXPECT_LT(G.DrawOrder[K - 1]->Index, G.DrawOrder[K]->Index);
        }
    }
    EXPECT_EQ(G.GetStack(24)->Layer, 6);
    EXPECT_EQ(G.DrawOrder.back()->Index, 30);
}

TEST_F(Layout, FlagsLayersAndCountLabelsComeFromTheRuns) {
    ASSERT_TRUE(G.SelectGame(10)); // Demon
    const TStack& Reserve = *G.GetStack(2);
    EXPECT_EQ(Reserve.PickFlags, 2);
    EXPECT_EQ(Reserve.RuleFlags, 0x8400);
    EXPECT_EQ(Reserve.ShowFlags, 9);
    EXPECT_EQ(Reserve.LabelRect.Left, Reserve.X + G.CardWidth / 2 - 20);
    EXPECT_EQ(Reserve.LabelRect.Bottom, Reserve.Y - 1);
    EXPECT_EQ(G.GetStack(0)->PickFlags, 9);
    EXPECT_EQ(G.GetStack(7)->RuleFlags, 0x14048);
    ASSERT_TRUE(G.SelectGame(18)); // Gaps: layers 1, 2, ... along each row
    EXPECT_EQ(G.GetStack(0)->Layer, 0);
    EXPECT_EQ(G.GetStack(1)->Layer, 1);
    EXPECT_EQ(G.GetStack(13)->Layer, 13);
    EXPECT_EQ(G.GetStack(14)->Layer, 1);
    EXPECT_EQ(G.GetStack(52)->Layer, 13);
}

TEST_F(Layout, RelayoutMovesStacksAndRecomputesSizes) {
    ASSERT_TRUE(G.SelectGame(0));
    TStack* Stock = G.GetStack(0);
    ASSERT_TRUE(BuildLayout(G, 0, 1280, true, 959));
    EXPECT_EQ(G.GetStack(0), Stock);
    EXPECT_EQ(G.StackCount, 8);
    EXPECT_EQ(Stock->X, 80);
    EXPECT_EQ(Stock->Y, 320 * 899 / 480 + 60);
    EXPECT_EQ(G.CardWidth, 142);
    EXPECT_EQ(G.CardHeight, 96 * 899 / 480);
    EXPECT_EQ(G.ScoreX, 60);
    EXPECT_EQ(G.CardSizes[3].Width, 90);
}

} // namespace
