// How the game keeps its stacks: draw order, and the redraw of everything lying where a
// changed stack was and is.
#include "tests/core/stack_fixture.h"

#include <vector>

namespace {

std::vector<int> Order(const TGame& G) {
    std::vector<int> V;
    for (const TStack* S : G.DrawOrder) V.push_back(S->Index);
    return V;
}

TEST(GameStacks, AddStackNumbersInOrderAndSortsByLayerStably) {
    StackTable U;
    const int Layers[] = {2, 0, 1, 0, 2, 1, 0};
    for (int I = 0; I < 7; ++I) {
        TPile* P = new TPile(U.Game(), 0, 0);
        P->Layer = Layers[I];
        EXPECT_EQ(U.Game().AddStack(P), I);
        EXPECT_EQ(P->Index, I);
    }
    EXPECT_EQ(U.Game().StackCount, 7);
    EXPECT_EQ(Order(U.Game()), (std::vector<int>{1, 3, 6, 2, 5, 0, 4}));
    EXPECT_EQ(U.Game().GetStack(6), U.Game().Stacks[6].get());
    EXPECT_EQ(U.Game().GetStack(7), nullptr);
    EXPECT_EQ(U.Game().GetStack(-1), nullptr);
}

TEST(GameStacks, RangeIdleAndBusy) {
    StackTable T;
    for (int I = 0; I < 4; ++I) T.Add(new TPile(T.Game(), 0, 0));
    TGame& G = T.Game();
    EXPECT_TRUE(G.RangeIdle(0, 3));
    EXPECT_FALSE(G.RangeBusy(0, 3));
    G.GetStack(2)->Busy = 1;
    EXPECT_FALSE(G.RangeIdle(0, 3));
    EXPECT_TRUE(G.RangeBusy(2, 2));
    EXPECT_TRUE(G.RangeIdle(0, 1));
    EXPECT_TRUE(G.RangeIdle(3, 2)) << "an empty range is idle";
    EXPECT_FALSE(G.RangeBusy(3, 2));
    EXPECT_TRUE(G.RangeIdle(NoStack, NoStack));
    EXPECT_FALSE(G.RangeBusy(NoStack, NoStack));
}

TEST(GameStacks, ResetAndDealClearEveryStack) {
    StackTable T;
    TGame& G = T.Game();
    TStack* P = T.Add(new TPile(T.Game(), 0, 0));
    TStack* V = T.Add(new V_Stack_FwdNorm(T.Game(), 100, 0), 1);
    T.Fill(*P, 3);
    T.Fill(*V, 3);
    P->Busy = 2;
    P->Counter = 4;
    G.DealCount = 3;
    G.Reset();
    EXPECT_EQ(P->Count + V->Count, 0);
    EXPECT_EQ(P->Busy, 0);
    EXPECT_EQ(P->Counter, 0);
    EXPECT_EQ(G.DealCount, 1);
    static int Dealt, Tested;
    Dealt = Tested = 0;
    G.DealProc = [] {
        ++Dealt;
        EXPECT_EQ(Game->GetStack(0)->Count, 0);
        Game->GetStack(0)->Push(Game->Deck->First());
    };
    G.EndTest = [] { return ++Tested, 1; };
    T.Fill(*P, 2);
    G.Deal();
    EXPECT_EQ(Dealt, 1);
    EXPECT_EQ(Tested, 1);
    EXPECT_EQ(P->Count, 1);
    G.DealProc = nullptr;
    G.EndTest = nullptr;
    G.Deal(); // a game without rule procedures still deals
    EXPECT_EQ(P->Count, 0);
}

// The whole table drawn from scratch, layer by layer, for comparison.
QImage FullDraw(StackTable& T) {
    QImage Picture(T.TableImage().size(), QImage::Format_RGB32);
    Picture.fill(TableGreen);
    TCanvas C(&Picture);
    for (TStack* S : T.Game().DrawOrder) {
        S->Invalidate();
        S->Draw(C, false);
    }
    return Picture;
}

// Redrawing a stack as the game does after a change: the stack itself, then whatever it
// marked dirty.
void Refresh(StackTable& T, TStack& S) {
    T.Game().RedrawStack(S);
    T.Game().RedrawDirty(T.Table());
}

TEST(GameRedraw, StackDrawnAgainGetsTheStacksOverItDrawnOnTop) {
    StackTable T;
    TStack* Lower = T.Add(new TPile(T.Game(), 100, 100), 0);
    TStack* Upper = T.Add(new TPile(T.Game(), 130, 130), 1);
    T.Fill(*Lower, 1);
    T.Fill(*Upper, 1);
    T.Game().RedrawDirty(T.Table());
    Lower->Push(T.NewCard(true));
    Lower->Draw(T.Table(), true);
    EXPECT_FALSE(Lower->Changed);
    EXPECT_TRUE(T.TableImage() == FullDraw(T)) << "the upper pile lies over the lower again";
}

TEST(GameRedraw, FanGrowingOverAnotherStackGetsItRedrawnOnTop) {
    StackTable T;
    TStack* Fan = T.Add(KindOf('W').Make(T.Game(), 100, 50), 0);
    TStack* Pile = T.Add(new TPile(T.Game(), 110, 200), 1);
    T.Fill(*Pile, 1);
    T.Fill(*Fan, 1);
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    T.Fill(*Fan, 9); // now reaches y = 50 + 9 x 12 + 68 = 226
    Refresh(T, *Fan);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
}

TEST(GameRedraw, ShrinkingFanOverAStackRedrawsItAndThenItself) {
    StackTable T;
    TStack* Pile = T.Add(new TPile(T.Game(), 100, 120), 0);
    TStack* Fan = T.Add(KindOf('W').Make(T.Game(), 110, 40), 1);
    T.Fill(*Pile, 1);
    T.Fill(*Fan, 6); // down to y = 40 + 60 + 68 = 168, over the pile
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    for (int I = 0; I < 3; ++I) Fan->Pop();
    Refresh(T, *Fan);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
    while (Fan->Count > 0) Fan->Pop();
    Refresh(T, *Fan);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
}

TEST(GameRedraw, EmptiedPileRedrawsWhatLayBelowIt) {
    StackTable T;
    TStack* Fan = T.Add(KindOf('J').Make(T.Game(), 60, 100), 0);
    TStack* Pile = T.Add(new TPile(T.Game(), 100, 110), 1);
    T.Fill(*Fan, 6);
    T.Fill(*Pile, 1);
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    Pile->Pop();
    Refresh(T, *Pile);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
}

// Two columns on one layer, the second over the first (as in a small window): what one of
// them gives up shows the other again, and what it takes is drawn over the other.
TEST(GameRedraw, StacksOfOneLayerLyingOverEachOtherAreRedrawnTogether) {
    StackTable T;
    TStack* Left = T.Add(KindOf('W').Make(T.Game(), 100, 50), 1);
    TStack* Right = T.Add(KindOf('W').Make(T.Game(), 130, 80), 1);
    T.Fill(*Left, 8);
    T.Fill(*Right, 2);
    T.Game().RedrawDirty(T.Table());
    for (int I = 0; I < 5; ++I) Left->Pop();
    Refresh(T, *Left);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
    T.Fill(*Right, 3);
    T.Fill(*Left, 6);
    Refresh(T, *Left);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
}

// A card turned face up is drawn on a clean ground: nothing of its back stays at its
// rounded corners, whether the table shows green or another card there.
TEST(GameRedraw, TurnedCardShowsNothingOfItsBackAtItsCorners) {
    for (int Cards : {1, 3}) {
        StackTable T;
        TStack* Fan = T.Add(KindOf('W').Make(T.Game(), 100, 50), 1);
        T.Fill(*Fan, Cards - 1);
        Fan->Push(T.NewCard(true));
        T.Game().RedrawDirty(T.Table());
        Fan->Top()->FaceDown = false;
        Fan->SetChanged(true);
        T.Game().RedrawStack(*Fan);
        EXPECT_TRUE(T.TableImage() == FullDraw(T)) << Cards << " cards";
    }
}

} // namespace
