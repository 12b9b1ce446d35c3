// The squeeze of H_Stack_FwdNorm: a fan with MaxLen set never reaches past X + MaxLen.
#include "tests/core/stack_fixture.h"

#include "engine/layout.h"

#include <vector>

namespace {

std::vector<int> Lefts(TStack& F) {
    std::vector<int> L;
    for (int I = 0; I < F.Count; ++I) {
        int X, Y;
        F.IndexPos(I, X, Y);
        L.push_back(X);
    }
    return L;
}

int IndexOf(const TStack& F, const TCard* C) {
    for (int I = 0; I < F.Count; ++I)
        if (F.Cards[size_t(I)] == C) return I;
    return -1;
}

// The worked example: MaxLen 125, cards 51 wide, spacing 12, anchored at (100, 50).
class Squeeze : public ::testing::Test {
protected:
    StackTable T;
    H_Stack_FwdNorm F{T.Game(), 100, 50};
    QImage Picture{640, 439, QImage::Format_RGB32};
    TCanvas Canvas{&Picture};

    void SetUp() override {
        F.SetSpacing(12);
        F.MaxLen = 125;
        Picture.fill(TableGreen);
    }
    void Deal(int N) {
        T.Fill(F, N);
        F.Draw(Canvas, true);
    }
};

TEST_F(Squeeze, SixCardsLieAtTheirSpacing) {
    Deal(6); // 51 + 72 = 123 < 125
    EXPECT_EQ(F.Step, -1);
    EXPECT_EQ(Lefts(F), (std::vector<int>{100, 112, 124, 136, 148, 160}));
    EXPECT_EQ(F.Bounds.Right, 100 + 72 + 51);
}

TEST_F(Squeeze, SevenCardsAreSqueezedOneCardEarly) {
    Deal(7);               // the fan would need 123, but 51 + 7 x 12 = 135 > 125
    EXPECT_EQ(F.Step, 12); // (125 - 51 - 12) div 5
    EXPECT_EQ(Lefts(F), (std::vector<int>{100, 112, 124, 136, 148, 160, 174}));
    int EX, EY;
    F.IndexEnd(6, EX, EY);
    EXPECT_EQ(std::pair(EX, EY), std::pair(225, 118));
    EXPECT_EQ(F.Bounds, (TRect{100, 50, 225, 118}));
    const std::pair<int, int> Hits[] = {{100, -1}, {101, 0}, {112, 0}, {113, 1}, {160, 5},
                                        {174, 6},  {175, 6}, {224, 6}, {225, -1}};
    for (auto [X, Card] : Hits) EXPECT_EQ(IndexOf(F, F.CardAt(X, 80)), Card) << X;
}

TEST_F(Squeeze, ManyCardsKeepTheFanWithinMaxLen) {
    Deal(20);
    EXPECT_EQ(F.Step, 3); // 62 div 18; the remainder of 8 goes into the last gap
    const std::vector<int> L = Lefts(F);
    EXPECT_EQ(L[1], 112);
    EXPECT_EQ(L[18], 112 + 17 * 3);
    EXPECT_EQ(L[19], 174);
    EXPECT_EQ(F.Bounds.Right, 225);
}

TEST_F(Squeeze, TakingCardsOffBringsTheNormalLayoutBack) {
    Deal(7);
    F.Pop();
    F.Pop();
    F.Draw(Canvas, true);
    EXPECT_EQ(F.Step, -1);
    EXPECT_EQ(Lefts(F), (std::vector<int>{100, 112, 124, 136, 148}));
    EXPECT_EQ(F.Bounds.Right, 100 + 60 + 51);
    EXPECT_EQ(IndexOf(F, F.CardAt(140, 80)), 3);
    EXPECT_EQ(IndexOf(F, F.CardAt(149, 80)), 4);
    EXPECT_EQ(IndexOf(F, F.CardAt(112, 80)), 0);
    EXPECT_EQ(F.CardAt(199, 80), nullptr);
}

TEST_F(Squeeze, MaxLenExactlyTheFanPlusASpacingDoesNotSqueeze) {
    F.MaxLen = 51 + 7 * 12;
    Deal(7);
    EXPECT_EQ(F.Step, -1);
    EXPECT_EQ(F.Bounds.Right, 100 + 7 * 12 + 51);
}

// A long squeezed fan whose step leaves a large remainder, cut down to a short one in one
// go: the whole old fan is cleared, up to X + MaxLen.
TEST_F(Squeeze, ShrinkingFromASqueezeLeavesNoTrace) {
    Deal(20);
    std::vector<TCard*> Kept(F.Cards.begin(), F.Cards.begin() + 5);
    for (int I = 0; I < 15; ++I) F.Pop();
    F.Draw(Canvas, true);
    QImage Fresh(Picture.size(), QImage::Format_RGB32);
    Fresh.fill(TableGreen);
    TCanvas FreshCanvas(&Fresh);
    H_Stack_FwdNorm Other(T.Game(), 100, 50);
    Other.SetSpacing(12);
    Other.MaxLen = 125;
    for (TCard* C : Kept) Other.Push(C);
    Other.Draw(FreshCanvas, false);
    EXPECT_EQ(Picture, Fresh);
}

TEST_F(Squeeze, RunImageOfASqueezedFanIsOnePixelWider) {
    Deal(7);
    QImage Run(640, 68, QImage::Format_RGB32);
    int X = 0, Y = 0;
    F.Changed = false;
    EXPECT_EQ(F.DrawRun(Run, 0, 0, X, Y, 4, 6), 51 + 2 * 13);
    EXPECT_EQ(Run.size(), QSize(77, 68));
    EXPECT_EQ(std::pair(X, Y), std::pair(148, 50));
    EXPECT_TRUE(F.Changed);
}

TEST_F(Squeeze, RunImageOfAnOpenFanUsesTheSpacing) {
    Deal(6);
    QImage Run(640, 68, QImage::Format_RGB32);
    int X = 0, Y = 0;
    EXPECT_EQ(F.DrawRun(Run, 0, 0, X, Y, 4, 5), 51 + 12);
    EXPECT_EQ(Run.size(), QSize(63, 68));
    EXPECT_EQ(std::pair(X, Y), std::pair(148, 50));
}

TEST_F(Squeeze, WithoutMaxLenTheFanGrowsFreely) {
    F.MaxLen = 0;
    Deal(30);
    EXPECT_EQ(F.Step, -1);
    EXPECT_EQ(F.Bounds.Right, 100 + 30 * 12 + 51);
}

// MaxLen is set at the deal for the window of the deal; a relayout for a larger window
// scales the card and, twice, the spacing, but leaves MaxLen alone.
struct GrownTable {
    int Width, Height;
    int CardW, Spacing;
    std::vector<std::vector<int>> Lefts; // by card count 1, 2, 3, ...
};

const GrownTable Grown[] = {
    {900, 600, 71, 22, {{0}, {0, 22}, {0, 22, 54}, {0, 22, 38, 54}, {0, 22, 32, 42, 54}}},
    {1400, 1000, 111, 56, {{0}, {0, 56}, {0, 56, 56}, {0, 56, 56, 56}, {0, 56, 56, 56, 56}}},
};

TEST(SqueezeAfterResize, FansOfFewerThanThreeNeverSqueezeAndStepStaysPositive) {
    for (const GrownTable& G : Grown) {
        for (size_t N = 1; N <= G.Lefts.size() + 3; ++N) {
            SCOPED_TRACE(std::to_string(G.Width) + "x" + std::to_string(G.Height) + ", " +
                         std::to_string(N) + " cards");
            StackTable T;
            H_Stack_FwdNorm F(T.Game(), 100, 50);
            F.SetSpacing(12);
            F.MaxLen = 125 * 640 / 640; // as the deal sets it
            T.Fill(F, int(N));
            F.Draw(T.Table(), true);
            // The window grows: the game's sizes change, the builder moves the stack.
            T.Size(G.Width, G.Height, ScaleX(51, G.Width), ScaleY(68, G.Height - 41));
            ASSERT_EQ(T.Game().CardWidth, G.CardW);
            const int X = ScaleX(100, G.Width);
            F.SetPosition(X, 50, ScaleX(12, G.Width));
            ASSERT_EQ(F.Spacing, G.Spacing);
            F.Invalidate();
            T.Table().FillRect(TRect{0, 0, G.Width, G.Height}, TableGreen);
            F.Draw(T.Table(), true);
            EXPECT_TRUE(F.Step == -1 || F.Step >= 0);
            const std::vector<int> L = Lefts(F);
            if (N <= G.Lefts.size()) {
                std::vector<int> Expected;
                for (int V : G.Lefts[N - 1]) Expected.push_back(X + V);
                EXPECT_EQ(L, Expected);
            }
            EXPECT_EQ(N < 3, F.Step == -1);
            for (size_t I = 1; I < L.size(); ++I) EXPECT_LE(L[I - 1], L[I]) << "card " << I;
            EXPECT_LE(L.back() + G.CardW, F.Bounds.Right);
            // Every point along the fan answers a card, lower cards to the left.
            int Last = 0;
            for (int PX = X + 1; PX < L.back() + G.CardW; ++PX) {
                const int Card = IndexOf(F, F.CardAt(PX, 80));
                EXPECT_GE(Card, Last) << "at " << PX;
                Last = std::max(Last, Card);
            }
            EXPECT_EQ(Last, int(N) - 1);
            QImage Run(G.Width, 200, QImage::Format_RGB32);
            int RX, RY;
            EXPECT_GT(F.DrawRun(Run, 0, 0, RX, RY, 0, int(N) - 1), 0);
        }
    }
}

} // namespace
