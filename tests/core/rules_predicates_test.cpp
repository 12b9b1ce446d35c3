#include "tests/core/rules_fixture.h"

namespace {

struct TAcceptCase {
    int Flags;
    std::vector<const char*> Stack; // bottom to top
    const char* Card;
    bool Expected;
    int Limit = 13;
};

class CanAcceptTest : public TRulesTest {};

TEST_F(CanAcceptTest, FollowsTheBuildingFlags) {
    const std::vector<TAcceptCase> Cases = {
        {0x6048, {}, "AH", true},               // empty foundation takes an Ace
        {0x6048, {}, "2H", false},              // ... and nothing else
        {0x6048, {"AH"}, "2H", true},           // up in suit
        {0x6048, {"AH"}, "2D", false},          // not another suit
        {0x6048, {"AH"}, "3H", false},          // not two up
        {0x6048, {"AH", "2H"}, "3H", false, 2}, // full at its limit
        {0x8400, {}, "7C", true},               // a free cell takes any card
        {0x8400, {"7C"}, "6D", false},          // ... while empty only
        {0x484, {"TS"}, "9H", true},            // down, other colour
        {0x484, {"TS"}, "9C", false},           // not the same colour
        {0x484, {}, "5D", true},                // empty takes any card
        {0x84, {"AH"}, "KS", false},            // nothing on an Ace going down
        {0x10084, {"AH"}, "KS", true},          // ... unless it wraps
        {0x44, {"KH"}, "AS", false},            // nothing on a King going up
        {0x10044, {"KH"}, "AS", true},          // ... unless it wraps
        {0x620, {"#5C"}, "9D", false},          // a face-down top blocks
        {0x20620, {"#5C"}, "9D", true},         // ... unless over face-down cards is allowed
        {0x620, {"5C"}, "9D", true},            // any rank, any suit
        {0x1, {}, "AS", false},                 // takes no card at all
        {0x1, {"5C"}, "4D", false},
        {0x1084, {}, "KD", true}, // an empty column for a King
        {0x1084, {}, "QD", false},
        {0x2084, {}, "AD", true},    // an empty stack for an Ace
        {0xE20, {}, "AD", false},    // an empty stack that takes nothing
        {0x90, {"5H"}, "4H", false}, // another suit, same suit refused
        {0x90, {"5H"}, "4D", true},
        {0x82, {"5H"}, "4D", true}, // same colour
        {0x82, {"5H"}, "4C", false},
        {0x88, {"5H"}, "4H", true}, // same suit
        {0x88, {"5H"}, "4D", false},
    };
    Deal(gnStackTestArea, 1);
    for (const TAcceptCase& C : Cases) {
        ClearTable();
        S(0).RuleFlags = C.Flags;
        S(0).SetLimit(C.Limit);
        for (const char* Text : C.Stack) S(0).Push(Card(Text));
        EXPECT_EQ(CanAccept(Card(C.Card), 0), C.Expected)
            << std::hex << C.Flags << " " << Show(0) << " <- " << C.Card;
    }
}

TEST_F(CanAcceptTest, ABusyStackTakesNothing) {
    Deal(gnStackTestArea, 1);
    ClearTable();
    S(0).RuleFlags = 0x620;
    S(0).Busy = 1;
    EXPECT_FALSE(CanAccept(Card("5C"), 0));
    S(0).Busy = 0;
    EXPECT_TRUE(CanAccept(Card("5C"), 0));
}

class PlacementTest : public TRulesTest {};

TEST_F(PlacementTest, PlaceOnBestPrefersAFittingCardToAnEmptyStack) {
    Deal(gnStackTestArea, 1);
    ClearTable();
    for (int I = 0; I <= 4; ++I) S(I).RuleFlags = 0x484;
    Put(0, {"9D"});
    Put(1, {"KC"}); // does not fit
    // 2 and 3 empty
    TMve* M = PlaceOnBest(Card("9D"), 1, 3);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 2); // the lower of the two empty stacks
    TMve::FreeChain(M);
    S(1).Pop();
    Put(1, {"TC"});
    Put(4, {"KD"});
    M = PlaceOnBest(Card("9D"), 1, 4);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 1);
    EXPECT_EQ(Show(1), "TC 9D");
    EXPECT_EQ(M->Source->Index, 2);
    TMve::FreeChain(M);
}

TEST_F(PlacementTest, SuitBonusPicksTheSameSuit) {
    Deal(gnStackTestArea, 1);
    ClearTable();
    for (int I = 0; I <= 3; ++I) S(I).RuleFlags = 0x404A0; // down, any suit, suit bonus
    Put(0, {"5H"});
    Put(1, {"6C"});
    Put(2, {"6H"});
    TMve* M = PlaceOnBest(Card("5H"), 1, 3);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 2);
    TMve::FreeChain(M);
}

TEST_F(PlacementTest, NothingLeavesOrReachesABusyStack) {
    Deal(gnStackTestArea, 1);
    ClearTable();
    for (int I = 0; I <= 2; ++I) S(I).RuleFlags = 0x620;
    Put(0, {"5H"});
    S(0).Busy = 1;
    EXPECT_EQ(PlaceOnBest(Card("5H"), 1, 2), nullptr);
    EXPECT_EQ(MoveTopCard(0, 1), nullptr);
    S(0).Busy = 0;
    S(1).Busy = 1;
    S(2).Busy = 1;
    EXPECT_EQ(PlaceOnBest(Card("5H"), 1, 2), nullptr);
    EXPECT_EQ(MoveTopCard(0, 1), nullptr);
    EXPECT_EQ(Show(0), "5H");
    S(1).Busy = S(2).Busy = 0;
}

TEST_F(PlacementTest, PlaceAcePairsTwoPackFoundationsFourApart) {
    Deal(12, 1); // Forty Thieves: foundations 12..19
    ClearTable();
    Put(12 + 2, {"AH"});
    // The second Ace of hearts (the deck's other one).
    TCard* Second = nullptr;
    for (TCard* C : G.Deck->Master)
        if (C && C->Rank == 1 && C->Suit == 2 && C != Card("AH")) Second = C;
    ASSERT_NE(Second, nullptr);
    S(2).Push(Second);
    TMve* M = PlaceAce(Second, 12, 19, 4);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 18);
    TMve::FreeChain(M);
    // Pair 0: the foundation at Lo + suit when it is free.
    S(3).Push(Card("AS"));
    M = PlaceAce(Card("AS"), 12, 19, 0);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 15);
    TMve::FreeChain(M);
}

TEST_F(PlacementTest, RunFitsLeavesTheTargetAsItWas) {
    Deal(gnStackTestArea, 1);
    ClearTable();
    S(1).RuleFlags = 0x484;
    Put(0, {"9D", "8S", "7H"});
    Put(1, {"KS", "TC"});
    TMve Move(mkTransfer, nullptr);
    Move.CardCount = 3;
    Move.TakeCards(S(0));
    Move.Source = &S(0);
    EXPECT_TRUE(RunFits(&Move, 1));
    EXPECT_EQ(Show(1), "KS TC");
    EXPECT_FALSE(RunFitsReversed(&Move, 1));
    EXPECT_EQ(Show(1), "KS TC");
    Move.Cards[1]->FaceDown = true; // a face-down card never fits
    EXPECT_FALSE(RunFits(&Move, 1));
    Move.Cards[1]->FaceDown = false;
    Move.PutBack(S(0));
    EXPECT_EQ(Show(0), "9D 8S 7H");
}

TEST_F(PlacementTest, RunTestsOnGroups) {
    Deal(gnStackTestArea, 1);
    ClearTable();
    auto Group = [&](std::initializer_list<const char*> BottomUp) {
        auto* M = new TMve(mkTransfer, nullptr);
        for (const char* C : BottomUp) M->Cards.insert(M->Cards.begin(), Card(C));
        M->CardCount = int(M->Cards.size());
        return std::unique_ptr<TMve>(M);
    };
    EXPECT_TRUE(IsSuitDownRun(Group({"9H", "8H", "7H"}).get()));
    EXPECT_FALSE(IsSuitDownRun(Group({"9H", "8D", "7H"}).get()));
    EXPECT_TRUE(IsAltDownRun(Group({"9H", "8S", "7H"}).get()));
    EXPECT_FALSE(IsAltDownRun(Group({"9H", "8D"}).get()));
    EXPECT_TRUE(IsSameRankRun(Group({"9H", "9S", "9D"}).get()));
    EXPECT_TRUE(IsAltDownRunWrap(Group({"2H", "AS", "KD"}).get()));
    EXPECT_FALSE(IsAltDownRunWrap(Group({"2H", "AS", "KC"}).get()));
    EXPECT_TRUE(IsOneColourDownRunWrap(Group({"AH", "KD", "QH"}).get()));
    EXPECT_FALSE(IsOneColourDownRunWrap(Group({"AH", "KS"}).get()));
    EXPECT_TRUE(IsSuitDownRun(Group({"5C"}).get()));
    Put(0, {"#KS", "QS", "JS"});
    EXPECT_TRUE(IsSuitDownPile(S(0)));
    Put(0, {"TH"});
    EXPECT_FALSE(IsSuitDownPile(S(0)));
    EXPECT_TRUE(IsDownPile(S(0)));
    EXPECT_FALSE(IsDownPile(S(1)));
}

TEST_F(PlacementTest, SameRankAndIndianPlacement) {
    Deal(14, 1); // Indian Ruvavevo: stock 0, waste 1, tableau 2..11
    ClearTable();
    Put(2, {"9C"});
    Put(3, {"TC"}); // same suit: no
    Put(4, {"5D", "TH"});
    Put(5, {"9H"});
    TMve* M = PlaceOnSameRank(Card("9C"), 2, 11);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 5);
    TMve::FreeChain(M);
    S(5).Pop();
    S(2).Push(Card("9C"));
    Put(0, {"2S"}); // the stock still holds cards: a lone card stays put
    EXPECT_EQ(IndianPlace(Card("9C"), 2, 11), nullptr);
    S(0).Pop();
    M = IndianPlace(Card("9C"), 2, 11);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(M->Dest->Index, 4);
    TMve::FreeChain(M);
    EXPECT_TRUE(CanGoUpOnSuit(Card("JC"), 2, 11));
    EXPECT_FALSE(CanGoUpOnSuit(Card("JD"), 2, 11));
}

} // namespace
