// The card lists, flags, spacing and rectangles every stack shares.
#include "tests/core/stack_fixture.h"

#include <vector>

namespace {

std::vector<int> Ranks(const std::vector<TCard*>& List) {
    std::vector<int> R;
    for (const TCard* C : List) R.push_back(C->Rank);
    return R;
}

// Every card of both lists knows its stack and its place in the list.
void ExpectNumbered(const TStack& S) {
    ASSERT_EQ(S.Count, int(S.Cards.size()));
    ASSERT_EQ(S.CommittedCount, int(S.Committed.size()));
    for (int I = 0; I < S.Count; ++I) {
        EXPECT_EQ(S.Cards[size_t(I)]->StackIndex, S.Index);
        EXPECT_EQ(S.Cards[size_t(I)]->StackPos, I);
    }
    for (int I = 0; I < S.CommittedCount; ++I) {
        EXPECT_EQ(S.Committed[size_t(I)]->AltStackIndex, S.Index);
        EXPECT_EQ(S.Committed[size_t(I)]->AltStackPos, I);
    }
}

TEST(StackBase, ConstructorDefaults) {
    StackTable T;
    TPile P(T.Game(), 10, 20);
    EXPECT_EQ(P.PickFlags, pfClick);
    EXPECT_EQ(P.RuleFlags, 0x620);
    EXPECT_EQ(P.ShowFlags, 16);
    EXPECT_EQ(P.Limit, 13);
    EXPECT_EQ(P.Room, 640);
    EXPECT_EQ(P.Step, -1);
    EXPECT_EQ(P.MaxLen, 0);
    EXPECT_TRUE(P.Changed);
    EXPECT_EQ(P.Bounds, (TRect{10, 20, 61, 88}));
    V_Stack_FwdNorm V(T.Game(), 10, 20);
    EXPECT_EQ(V.PickFlags, pfRun);
    EXPECT_EQ(V.Spacing, 12);
    H_Stack_Sweep3 S(T.Game(), 10, 20);
    EXPECT_EQ(S.PickFlags, pfTopCard);
}

TEST(StackBase, DefaultSpacingIsCapped) {
    StackTable T(1400, 1000);
    V_Stack_FwdNorm V(T.Game(), 0, 0);
    EXPECT_EQ(V.Spacing, 22); // 12 x 1400 / 640 = 26
    StackTable Small(320, 240);
    V_Stack_FwdNorm V2(Small.Game(), 0, 0);
    EXPECT_EQ(V2.Spacing, 6);
}

TEST(StackBase, PickMode) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    const std::pair<int, int> Cases[] = {
        {pfClick | pfRun, 0}, {pfTopCard | pfRun, 1}, {pfRun, 2}, {pfNullWhenEmpty, 0}, {0, 0},
        {pfTopCard, 1}};
    for (auto [Flags, Mode] : Cases) {
        P.PickFlags = Flags;
        EXPECT_EQ(P.GetPickMode(), Mode) << Flags;
    }
}

TEST(StackBase, PushOnIdleStackKeepsBothListsAlike) {
    StackTable T;
    T.Add(new TPile(T.Game(), 0, 0));
    TStack* P = T.Add(new TPile(T.Game(), 100, 0)); // index 1
    TCard* A = T.NewCard();
    TCard* B = T.NewCard();
    P->Changed = false;
    EXPECT_EQ(P->Push(A), 0);
    EXPECT_EQ(P->Push(B), 1);
    EXPECT_TRUE(P->Changed);
    EXPECT_EQ(P->Cards, P->Committed);
    ExpectNumbered(*P);
    EXPECT_EQ(B->StackIndex, 1);
    EXPECT_EQ(B->AltStackPos, 1);
    EXPECT_EQ(P->Pop(), B);
    EXPECT_EQ(P->Cards, P->Committed);
    EXPECT_EQ(P->Pop(), A);
    EXPECT_EQ(P->Pop(), nullptr);
    EXPECT_EQ(P->PopCommitted(), nullptr);
    EXPECT_TRUE(P->IsEmpty());
    EXPECT_TRUE(P->CommittedEmpty());
}

TEST(StackBase, PushAndPopOnBusyStackLeaveCommittedAlone) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    TCard* A = T.NewCard();
    TCard* B = T.NewCard();
    P.Push(A);
    P.Busy = 1;
    P.Push(B);
    EXPECT_EQ(P.Cards, (std::vector<TCard*>{A, B}));
    EXPECT_EQ(P.Committed, (std::vector<TCard*>{A}));
    EXPECT_EQ(P.CommittedCount, 1);
    EXPECT_EQ(P.Pop(), B);
    EXPECT_EQ(P.Pop(), A);
    EXPECT_EQ(P.Committed, (std::vector<TCard*>{A}));
    P.PushBottom(B);
    EXPECT_EQ(P.PopBottom(), B);
    EXPECT_EQ(P.Committed, (std::vector<TCard*>{A}));
}

TEST(StackBase, CommittedListAloneChangesNothingOnScreen) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    P.Changed = false;
    TCard* A = T.NewCard();
    EXPECT_EQ(P.PushCommitted(A), 0);
    EXPECT_EQ(P.PushCommitted(T.NewCard()), 1);
    EXPECT_FALSE(P.Changed);
    EXPECT_EQ(P.Count, 0);
    EXPECT_EQ(P.CommittedBottom(), A);
    EXPECT_NE(P.PopCommitted(), nullptr);
    EXPECT_EQ(P.CommittedTop(), A);
    EXPECT_EQ(P.PopCommitted(), A);
    EXPECT_EQ(P.CommittedTop(), nullptr);
    EXPECT_EQ(P.CommittedBottom(), nullptr);
}

TEST(StackBase, PushBottomAndPopBottomRenumber) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    P.Index = 4;
    TCard* A = T.NewCard();
    TCard* B = T.NewCard();
    TCard* C = T.NewCard();
    P.Push(A);
    P.Push(B);
    EXPECT_EQ(P.PushBottom(C), 0);
    EXPECT_EQ(P.Cards, (std::vector<TCard*>{C, A, B}));
    EXPECT_EQ(P.Committed, P.Cards);
    ExpectNumbered(P);
    P.Changed = false;
    EXPECT_EQ(P.PopBottom(), C);
    EXPECT_TRUE(P.Changed);
    EXPECT_EQ(P.Committed, (std::vector<TCard*>{A, B}));
    ExpectNumbered(P);
    P.Clear();
    EXPECT_EQ(P.PopBottom(), nullptr);
}

TEST(StackBase, TopAndBottomOfEmptyStack) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    P.PickFlags = pfClick;
    EXPECT_EQ(P.Top(), nullptr);
    EXPECT_EQ(P.Bottom(), nullptr);
    P.PickFlags = pfClick | pfNullWhenEmpty;
    EXPECT_EQ(P.Top(), NullCard());
    EXPECT_EQ(P.Bottom(), NullCard());
    TCard* A = T.NewCard();
    TCard* B = T.NewCard();
    P.Push(A);
    P.Push(B);
    EXPECT_EQ(P.Top(), B);
    EXPECT_EQ(P.Bottom(), A);
}

TEST(StackBase, SortByRankPutsHighestAtTheBottom) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    TCard King(13, 0), Two(2, 1), Queen(12, 2);
    for (TCard* C : {&King, &Two, &Queen}) P.Push(C);
    P.SortByRank();
    EXPECT_EQ(Ranks(P.Cards), (std::vector<int>{13, 12, 2}));
    EXPECT_EQ(Ranks(P.Committed), (std::vector<int>{13, 12, 2}));
    ExpectNumbered(P);
}

TEST(StackBase, SortByRankOnBusyStackLeavesCommittedAlone) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    TCard Two(2, 0), Five(5, 0), Five2(5, 1), Ace(1, 3);
    for (TCard* C : {&Two, &Five, &Ace, &Five2}) P.Push(C);
    P.Busy = 1;
    P.Changed = false;
    P.SortByRank();
    EXPECT_EQ(P.Cards, (std::vector<TCard*>{&Five, &Five2, &Two, &Ace})); // equal ranks keep order
    EXPECT_EQ(P.Committed, (std::vector<TCard*>{&Two, &Five, &Ace, &Five2}));
    EXPECT_EQ(Ace.StackPos, 3);
    EXPECT_EQ(Ace.AltStackPos, 2);
    EXPECT_FALSE(P.Changed);
}

TEST(StackBase, ResetAndClear) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    T.Fill(P, 3);
    P.Counter = 2;
    P.Busy = 1;
    P.DrawnCount = 3;
    P.Changed = false;
    P.Reset();
    EXPECT_EQ(P.Count, 0);
    EXPECT_EQ(P.CommittedCount, 0);
    EXPECT_EQ(P.Counter, 0);
    EXPECT_EQ(P.Busy, 0);
    EXPECT_EQ(P.DrawnCount, 0);
    EXPECT_TRUE(P.Changed);
}

struct SpacingCase {
    int Width, Height;
    char Letter; // 'P' for a pile
    int Raw, Expected;
};

TEST(StackBase, SetSpacingScalesAlongTheAxis) {
    const SpacingCase Cases[] = {
        {640, 480, 'J', 30, 30}, {960, 480, 'J', 30, 45}, {960, 720, 'K', 40, 60},
        {640, 480, 'P', 30, 30}, {960, 480, 'P', 30, 45}, {640, 480, 'W', 30, 22},
        {640, 480, 'Z', 20, 20}, {960, 720, 'W', 12, 18}, {960, 720, 'Y', 20, 22},
        {640, 360, 'X', 20, 15}, {640, 480, 'J', 0, 0},
    };
    for (const SpacingCase& C : Cases) {
        StackTable T(C.Width, C.Height);
        std::unique_ptr<TStack> S(C.Letter == 'P' ? new TPile(T.Game(), 0, 0)
                                                  : KindOf(C.Letter).Make(T.Game(), 0, 0));
        EXPECT_EQ(S->SetSpacing(C.Raw), C.Expected)
            << C.Letter << " " << C.Width << "x" << C.Height;
        EXPECT_EQ(S->Spacing, C.Expected);
    }
}

TEST(StackBase, SetPositionMovesRespacesAndRelabels) {
    StackTable T;
    V_Stack_FwdNorm V(T.Game(), 100, 50);
    T.Fill(V, 2);
    V.UpdateLabelRect();
    const TRect OldLabel = V.LabelRect;
    V.SetPosition(200, 80, 18);
    EXPECT_EQ(V.X, 200);
    EXPECT_EQ(V.Y, 80);
    EXPECT_EQ(V.Spacing, 18);
    EXPECT_EQ(V.Bounds, (TRect{200, 80, 251, 80 + 36 + 68}));
    EXPECT_EQ(V.LabelRect, OldLabel) << "no count label: the rectangle is left alone";
    V.ShowFlags = sfCountLabel;
    V.SetPosition(300, 90, 10);
    EXPECT_EQ(V.LabelRect, (TRect{305, 66, 345, 89}));
}

TEST(StackBase, LabelRectSitsAboveTheCard) {
    StackTable T;
    TPile P(T.Game(), 100, 50);
    P.UpdateLabelRect();
    EXPECT_EQ(P.LabelRect, (TRect{105, 26, 145, 49}));
}

TEST(StackBase, ContainsIncludesEdgesAndSkipsHiddenStacks) {
    StackTable T;
    TPile P(T.Game(), 100, 50);
    const std::tuple<int, int, bool> Points[] = {
        {100, 50, true},  {151, 118, true}, {125, 80, true},   {99, 80, false},
        {152, 80, false}, {125, 49, false}, {125, 119, false},
    };
    for (auto [X, Y, In] : Points) EXPECT_EQ(P.Contains(X, Y), In) << X << "," << Y;
    P.ShowFlags = sfHidden;
    EXPECT_FALSE(P.Contains(125, 80));
}

TEST(StackBase, ContainsUsesBoundsOfTheCurrentCards) {
    StackTable T;
    V_Stack_FwdNorm V(T.Game(), 100, 50);
    T.Fill(V, 3); // no draw since: Contains brings the bounds up to date itself
    EXPECT_TRUE(V.Contains(120, 50 + 36 + 68));
    EXPECT_FALSE(V.Contains(120, 50 + 36 + 69));
}

TEST(StackBase, ShowFlagTests) {
    StackTable T;
    TPile P(T.Game(), 0, 0);
    P.ShowFlags = 16;
    EXPECT_TRUE(P.IsVisible());
    EXPECT_FALSE(P.HasEmptyMark() || P.IsFaceDown() || P.HasCountLabel());
    P.ShowFlags = sfEmptyMark | sfCountLabel;
    EXPECT_TRUE(P.HasEmptyMark() && P.HasCountLabel());
    P.SetFaceDown(true);
    EXPECT_EQ(P.ShowFlags, sfEmptyMark | sfCountLabel | sfFaceDown);
    P.SetFaceDown(false);
    EXPECT_EQ(P.ShowFlags, sfEmptyMark | sfCountLabel);
    P.ShowFlags = sfHidden;
    EXPECT_FALSE(P.IsVisible());
    P.RuleFlags = 0x620;
    EXPECT_TRUE(P.HasRule(0x600));
    EXPECT_FALSE(P.HasRule(0x601));
}

} // namespace
