// The card's indexes and the comparisons the rules are built on.
#include "cards/card.h"

#include <gtest/gtest.h>

namespace {

// The order is part of the test: these values 0 to 3 go to TCard as suits, and FaceIndex counts by
// them.
enum { Clubs, Diamonds, Hearts, Spades };

TEST(Card, NewCardIsFaceUpOnNoStack) {
    TCard Card(12, Hearts);
    EXPECT_EQ(Card.Rank, 12);
    EXPECT_EQ(Card.Suit, Hearts);
    EXPECT_FALSE(Card.FaceDown);
    // A card that lies on no stack carries 250 as its stack index, so code that looks up a stack
    // by this index has to check for it first.
    EXPECT_EQ(Card.StackIndex, 250);
    EXPECT_EQ(Card.StackPos, 0);
}

TEST(Card, SpecialCards) {
    // Ranks 16 and 17 lie outside 1 to 13, and the same numbers as suits outside 0 to 3, so
    // neither special card can equal a dealt card in rank or suit.
    EXPECT_EQ(NullCard()->Rank, 16);
    EXPECT_EQ(NullCard()->Suit, 16);
    EXPECT_EQ(BlankCard()->Rank, 17);
    EXPECT_EQ(BlankCard()->Suit, 17);
}

TEST(Card, FaceAndRecipeIndexes) {
    // Face indexes start at 0 and run through the four suits of a rank before the next rank: (Rank
    // - 1) * 4 + Suit, so the king of spades is 12 * 4 + 3 = 51.
    EXPECT_EQ(TCard::FaceIndex(1, Clubs), 0);
    EXPECT_EQ(TCard::FaceIndex(1, Spades), 3);
    EXPECT_EQ(TCard::FaceIndex(2, Clubs), 4);
    EXPECT_EQ(TCard::FaceIndex(13, Spades), 51);
    // Recipes run clubs, hearts, diamonds, spades.
    EXPECT_EQ(TCard::CardTableIndex(1, Clubs), 1);
    // Recipe indexes start at 1 and run through a whole suit first. Hearts are the second block of
    // 13, so their king is 13 + 13 = 26 and the ace of diamonds follows at 27.
    EXPECT_EQ(TCard::CardTableIndex(13, Hearts), 26);
    EXPECT_EQ(TCard::CardTableIndex(1, Diamonds), 27);
    EXPECT_EQ(TCard::CardTableIndex(13, Spades), 52);
}

TEST(Card, SameColourBySuit) {
    const bool Black[4] = {true, false, false, true};
    for (int A = 0; A < 4; ++A)
        for (int B = 0; B < 4; ++B) {
            // The ranks differ in every pair, so only the suits can make the colours match.
            TCard X(5, A), Y(9, B);
            EXPECT_EQ(SameColour(&X, &Y), Black[A] == Black[B]) << A << " " << B;
        }
}

using TPredicate = bool (*)(const TCard*, const TCard*);

struct TCase {
    const char* Name;
    TPredicate Test;
    int A, B;
    bool Expected;
};

TEST(Card, RankPredicates) {
    // Each predicate asks whether the second card follows the first, so the order of A and B
    // matters: NextUp(5, 6) holds and NextUp(6, 5) does not. Only the Wrap forms join king and
    // ace.
    const TCase Cases[] = {
        {"NextUp", NextUp, 5, 6, true},
        {"NextUp", NextUp, 5, 7, false},
        {"NextUp", NextUp, 6, 5, false},
        {"NextUp", NextUp, 12, 13, true},
        {"NextUp", NextUp, 13, 1, false},
        {"NextUpWrap", NextUpWrap, 13, 1, true},
        {"NextUpWrap", NextUpWrap, 12, 13, true},
        {"NextUpWrap", NextUpWrap, 1, 13, false},
        {"NextUpWrap", NextUpWrap, 1, 2, true},
        {"NextDown", NextDown, 6, 5, true},
        {"NextDown", NextDown, 2, 1, true},
        {"NextDown", NextDown, 1, 13, false},
        {"NextDown", NextDown, 5, 6, false},
        {"NextDownWrap", NextDownWrap, 1, 13, true},
        {"NextDownWrap", NextDownWrap, 2, 1, true},
        {"NextDownWrap", NextDownWrap, 13, 1, false},
        {"SameRank", SameRank, 7, 7, true},
        {"SameRank", SameRank, 7, 8, false},
    };
    for (const TCase& C : Cases) {
        // Hearts against spades: a rank predicate that also looked at suit or colour would fail
        // the rows that expect true.
        TCard A(C.A, Hearts), B(C.B, Spades);
        EXPECT_EQ(C.Test(&A, &B), C.Expected) << C.Name << "(" << C.A << ", " << C.B << ")";
    }
}

TEST(Card, SuitAndAcePredicates) {
    TCard AceHearts(1, Hearts), TwoHearts(2, Hearts), AceSpades(1, Spades);
    EXPECT_TRUE(SameSuit(&AceHearts, &TwoHearts));
    EXPECT_FALSE(SameSuit(&AceHearts, &AceSpades));
    EXPECT_TRUE(IsAce(&AceSpades));
    EXPECT_FALSE(IsAce(&TwoHearts));
}

TEST(Card, RankBelowByCountsRoundTheRanks) {
    struct TStep {
        int A, B, K;
        bool Expected;
    };
    // The wanted rank is A - K, with 13 added when that is negative: for (1, 12, 2) it is -1 + 13
    // = 12. A result of exactly 0 is not turned into a king, so (4, 13, 4) and (1, 13, 1) are
    // false.
    const TStep Cases[] = {
        {5, 4, 1, true},  {5, 3, 2, true},   {5, 2, 3, true},   {5, 1, 4, true},
        {5, 3, 1, false}, {1, 12, 2, true},  {2, 12, 3, true},  {4, 13, 4, false},
        {3, 12, 4, true}, {1, 13, 1, false}, {4, 13, 1, false}, {8, 4, 4, true},
    };
    for (const TStep& C : Cases) {
        TCard A(C.A, Clubs), B(C.B, Diamonds);
        EXPECT_EQ(RankBelowBy(&A, &B, C.K), C.Expected)
            << "RankBelowBy(" << C.A << ", " << C.B << ", " << C.K << ")";
    }
    // r = 0 (the step's own rank, or an ace one below) matches no card at all.
    TCard Ace(1, Clubs);
    // The loop runs on to 17 to take in the ranks of the null and blank cards, which must not
    // match either.
    for (int Rank = 1; Rank <= 17; ++Rank) {
        TCard B(Rank, Clubs);
        EXPECT_FALSE(RankBelowBy(&Ace, &B, 1)) << Rank;
    }
}

} // namespace
