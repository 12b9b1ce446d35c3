// How the game keeps its stacks: draw order, overlap lists, dirty marking and the redraw
// of everything lying over a stack that was drawn again.
#include "tests/core/stack_fixture.h"

#include <vector>

namespace {

std::vector<int> Order(const TGame& G) {
    std::vector<int> V;
    for (const TStack* S : G.DrawOrder) V.push_back(S->Index);
    return V;
}

std::vector<int> Items(const TIntStk& L) {
    std::vector<int> V;
    for (int I = 0; I < L.GetCount(); ++I) V.push_back(L.Get(I));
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

// Three piles overlapping one another on layers 0, 1 and 0, a fourth apart on layer 1.
class Overlapping : public ::testing::Test {
protected:
    StackTable T;
    TGame& G = T.Game();
    TStack* A = T.Add(new TPile(T.Game(), 100, 100), 0);
    TStack* B = T.Add(new TPile(T.Game(), 120, 120), 1);
    TStack* C = T.Add(new TPile(T.Game(), 140, 140), 0);
    TStack* D = T.Add(new TPile(T.Game(), 400, 100), 1);
};

TEST_F(Overlapping, ComputeOverlapsLinksLowerAndUpperLayersOnly) {
    G.ComputeOverlaps();
    EXPECT_EQ(Items(A->Above), (std::vector<int>{1}));
    EXPECT_EQ(Items(C->Above), (std::vector<int>{1}));
    EXPECT_EQ(Items(B->Below), (std::vector<int>{0, 2}));
    EXPECT_TRUE(A->Below.GetCount() == 0 && B->Above.GetCount() == 0);
    EXPECT_FALSE(A->Above.Contains(2)) << "same layer: never listed";
    EXPECT_EQ(D->Above.GetCount() + D->Below.GetCount(), 0);
}

TEST_F(Overlapping, HiddenStacksAreNeverListed) {
    B->ShowFlags = sfHidden;
    G.ComputeOverlaps();
    for (TStack* S : {A, B, C}) EXPECT_EQ(S->Above.GetCount() + S->Below.GetCount(), 0);
}

TEST_F(Overlapping, AddOverlapsAddsWhatIsMissingOnce) {
    G.ComputeOverlaps();
    D->SetPosition(130, 130, 0); // moves over A and C
    D->UpdateBounds();
    G.AddOverlaps(*D);
    G.AddOverlaps(*D);
    EXPECT_EQ(Items(D->Below), (std::vector<int>{0, 2}));
    EXPECT_EQ(Items(A->Above), (std::vector<int>{1, 3}));
    EXPECT_EQ(Items(C->Above), (std::vector<int>{1, 3}));
    G.AddOverlaps(*A);
    EXPECT_EQ(Items(A->Above), (std::vector<int>{1, 3}));
    EXPECT_EQ(Items(B->Below), (std::vector<int>{0, 2}));
}

TEST_F(Overlapping, MarkDirtyTellsWhetherAnythingWasNewlyMarked) {
    TIntStk L;
    L.Push(0);
    L.Push(3);
    EXPECT_TRUE(G.MarkDirty(L));
    EXPECT_TRUE(A->Dirty && D->Dirty);
    EXPECT_FALSE(B->Dirty);
    EXPECT_FALSE(G.MarkDirty(L));
    L.Push(77); // no such stack
    EXPECT_FALSE(G.MarkDirty(L));
}

TEST(GameStacks, PropagateDirtyReachesEverythingAboveInChains) {
    StackTable T;
    TGame& G = T.Game();
    TStack* Bottom = T.Add(new TPile(T.Game(), 100, 100), 0);
    TStack* Middle = T.Add(new TPile(T.Game(), 110, 110), 1);
    TStack* Top = T.Add(new TPile(T.Game(), 120, 120), 2);
    TStack* Apart = T.Add(new TPile(T.Game(), 400, 100), 3);
    G.ComputeOverlaps();
    Bottom->Dirty = true;
    G.PropagateDirty();
    EXPECT_TRUE(Middle->Dirty);
    EXPECT_TRUE(Top->Dirty);
    EXPECT_FALSE(Apart->Dirty);
}

TEST(GameStacks, ResetAndDealClearEveryStack) {
    StackTable T;
    TGame& G = T.Game();
    TStack* P = T.Add(new TPile(T.Game(), 0, 0));
    TStack* V = T.Add(new V_Stack_FwdNorm(T.Game(), 100, 0), 1);
    T.Fill(*P, 3);
    T.Fill(*V, 3);
    G.ComputeOverlaps();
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

TEST(GameRedraw, StackDrawnAgainMarksTheStacksAboveItDirty) {
    StackTable T;
    TStack* Lower = T.Add(new TPile(T.Game(), 100, 100), 0);
    TStack* Upper = T.Add(new TPile(T.Game(), 130, 130), 1);
    T.Fill(*Lower, 1);
    T.Fill(*Upper, 1);
    T.Game().ComputeOverlaps();
    T.Game().RedrawDirty(T.Table());
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    EXPECT_FALSE(Upper->Dirty);
    Lower->Push(T.NewCard(true));
    Lower->Draw(T.Table(), true);
    EXPECT_TRUE(Upper->Dirty);
    T.Game().RedrawDirty(T.Table());
    EXPECT_FALSE(Upper->Dirty);
    EXPECT_TRUE(T.TableImage() == FullDraw(T)) << "the upper pile lies over the lower again";
}

TEST(GameRedraw, FanMarksAboveDirtyOnlyWhenDrawnForAChange) {
    StackTable T;
    TStack* Fan = T.Add(KindOf('W').Make(T.Game(), 100, 100), 0);
    TStack* Pile = T.Add(new TPile(T.Game(), 120, 150), 1);
    T.Fill(*Fan, 2);
    T.Game().ComputeOverlaps();
    Fan->Draw(T.Table(), false);
    EXPECT_FALSE(Pile->Dirty);
    Fan->Push(T.NewCard());
    Fan->Draw(T.Table(), true);
    EXPECT_TRUE(Pile->Dirty);
}

TEST(GameRedraw, FanGrowingOverAnotherStackGetsItRedrawnOnTop) {
    StackTable T;
    TStack* Fan = T.Add(KindOf('W').Make(T.Game(), 100, 50), 0);
    TStack* Pile = T.Add(new TPile(T.Game(), 110, 200), 1);
    T.Fill(*Pile, 1);
    T.Fill(*Fan, 1);
    T.Game().ComputeOverlaps();
    EXPECT_EQ(Fan->Above.GetCount(), 0);
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    T.Fill(*Fan, 9); // now reaches y = 50 + 9 x 12 + 68 = 226
    Refresh(T, *Fan);
    EXPECT_TRUE(Fan->Above.Contains(Pile->Index));
    EXPECT_TRUE(Pile->Below.Contains(Fan->Index));
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
}

TEST(GameRedraw, ShrinkingFanOverAStackRedrawsItAndThenItself) {
    StackTable T;
    TStack* Pile = T.Add(new TPile(T.Game(), 100, 120), 0);
    TStack* Fan = T.Add(KindOf('W').Make(T.Game(), 110, 40), 1);
    T.Fill(*Pile, 1);
    T.Fill(*Fan, 6); // down to y = 40 + 60 + 68 = 168, over the pile
    T.Game().ComputeOverlaps();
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
    T.Game().ComputeOverlaps();
    for (TStack* S : T.Game().DrawOrder) S->Draw(T.Table(), true);
    Pile->Pop();
    Refresh(T, *Pile);
    EXPECT_TRUE(T.TableImage() == FullDraw(T));
}

} // namespace
