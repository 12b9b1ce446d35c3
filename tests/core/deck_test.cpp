// The deck: creation order, the three-pass shuffle and dealing with First and Next.
#include "cards/deck.h"
#include "cards/rand.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using TRankSuit = std::pair<int, int>;

// Ranks and suits are taken instead of card pointers, because two decks own different cards and
// only the values can be compared between them.
std::vector<TRankSuit> Order(const TDeck& Deck) {
    std::vector<TRankSuit> Out;
    for (int I = 0; I < Deck.CardCount; ++I)
        Out.push_back({Deck.Cards[I]->Rank, Deck.Cards[I]->Suit});
    return Out;
}

// Needs a deck of at least eight cards.
std::vector<TRankSuit> FirstEight(const TDeck& Deck) {
    std::vector<TRankSuit> All = Order(Deck);
    return {All.begin(), All.begin() + 8};
}

TEST(Deck, CreatesRankBySuitInFaceOrder) {
    TRand Rand(1);
    TDeck Deck(2, Rand);
    for (int I = 0; I < 104; ++I) {
        // Master keeps the order of creation even though the constructor has already shuffled
        // Cards. The second pack repeats the first, hence I % 52.
        const TCard* Card = Deck.Master[size_t(I)];
        ASSERT_NE(Card, nullptr);
        EXPECT_EQ(TCard::FaceIndex(Card->Rank, Card->Suit), I % 52);
    }
    // Both arrays hold a null just past the last card.
    EXPECT_EQ(Deck.Master[104], nullptr);
    EXPECT_EQ(Deck.Cards[104], nullptr);
    EXPECT_EQ(Deck.CardCount, 104);
}

TEST(Deck, ShuffleOfDealOneIsPinned) {
    // Worked out by hand from the generator and the three swap passes.
    TRand Rand(1);
    TDeck One(1, Rand);
    EXPECT_EQ(
        FirstEight(One),
        (std::vector<TRankSuit>{{8, 1}, {13, 3}, {5, 3}, {4, 2}, {5, 1}, {3, 3}, {6, 2}, {3, 0}}));
    // The seed is pinned along with the cards, since it shows how many steps the shuffle took. A
    // change to the generator, the swaps or their order would put different cards under every deal
    // number.
    EXPECT_EQ(Rand.Seed, 1911586125u);
    TRand Rand2(1);
    TDeck Two(2, Rand2);
    EXPECT_EQ(FirstEight(Two),
              (std::vector<TRankSuit>{
                  {9, 2}, {11, 3}, {12, 3}, {6, 2}, {7, 3}, {9, 1}, {13, 3}, {7, 0}}));
    EXPECT_EQ(Rand2.Seed, 1183589593u);
}

TEST(Deck, SameNumberSameOrderAndOnePackDiffersFromTwo) {
    TRand A(2147483647), B(2147483647), C(2147483647);
    TDeck First(1, A), Second(1, B), Double(2, C);
    EXPECT_EQ(Order(First), Order(Second));
    std::vector<TRankSuit> Top = Order(Double);
    Top.resize(52);
    // Two packs are no single-pack deal with more cards behind it: the same number gives another
    // order from the start.
    EXPECT_NE(Order(First), Top);
}

TEST(Deck, ShuffleIsAPermutation) {
    TRand Rand(99);
    TDeck Deck(2, Rand);
    std::map<TRankSuit, int> Count;
    for (const TRankSuit& C : Order(Deck)) ++Count[C];
    // Of 104 cards there must be 52 different ones, each twice. A swap that lost or doubled a card
    // would upset one of the two counts.
    EXPECT_EQ(Count.size(), 52u);
    for (const auto& [Card, N] : Count) EXPECT_EQ(N, 2);
}

TEST(Deck, ShuffleTakesThreeStepsPerCard) {
    for (int Packs : {1, 2}) {
        SCOPED_TRACE(Packs);
        TRand Rand(4242), Counter(4242);
        TDeck Deck(Packs, Rand);
        // The constructor shuffles as well, so the counter first has to catch up with that: 3 * 52
        // = 156 steps for one pack, 312 for two. Next(1) will do for counting because the seed
        // moves on alike whatever range is asked for.
        for (int I = 0; I < 3 * 52 * Packs; ++I) Counter.Next(1);
        EXPECT_EQ(Rand.Seed, Counter.Seed);
        Deck.Shuffle(Rand);
        for (int I = 0; I < 3 * 52 * Packs; ++I) Counter.Next(1);
        EXPECT_EQ(Rand.Seed, Counter.Seed);
    }
}

TEST(Deck, RestartFromTheSavedNumberDealsTheSameAgain) {
    TRand Rand(31337);
    // The seed must be saved before the deck is built, as building it shuffles and moves the seed
    // on.
    Rand.SaveSeed();
    TDeck Deck(1, Rand);
    const std::vector<TRankSuit> Dealt = Order(Deck);
    Rand.Next(7); // play moves on; the restart must not care
    Rand.RestoreSeed();
    // The same seed gives the same order only if Shuffle starts from the order of creation.
    // Shuffling the cards as they lay after the last deal would give another result.
    Deck.Shuffle(Rand);
    EXPECT_EQ(Order(Deck), Dealt);
}

TEST(Deck, FirstAndNextDealInOrderThenStop) {
    TRand Rand(7);
    TDeck Deck(1, Rand);
    EXPECT_EQ(Deck.First(), Deck.Cards[0]);
    for (int I = 1; I < 52; ++I) ASSERT_EQ(Deck.Next(), Deck.Cards[size_t(I)]);
    EXPECT_EQ(Deck.Next(), nullptr); // the 53rd
    // Asking again past the end keeps giving null, and First starts the deal over without a
    // shuffle.
    EXPECT_EQ(Deck.Next(), nullptr);
    EXPECT_EQ(Deck.First(), Deck.Cards[0]);
}

TEST(Deck, ADealtCardComesOutFaceUpOnNoStack) {
    TRand Rand(7);
    Rand.SaveSeed();
    TDeck Deck(1, Rand);
    for (TCard* Card = Deck.First(); Card; Card = Deck.Next()) {
        // Every card is left in a used state, so a field that is not reset before the next deal
        // shows up below.
        Card->FaceDown = true; // as play leaves them
        Card->StackIndex = 3;
        Card->StackPos = 9;
    }
    Rand.RestoreSeed();
    Deck.Shuffle(Rand);
    int Dealt = 0;
    for (TCard* Card = Deck.First(); Card; Card = Deck.Next(), ++Dealt) {
        EXPECT_FALSE(Card->FaceDown);
        EXPECT_EQ(Card->StackIndex, TCard::NoStack);
        EXPECT_EQ(Card->StackPos, 0);
    }
    // Without this count, a deck that dealt nothing would pass, as the checks in the loop would
    // never run.
    EXPECT_EQ(Dealt, 52);
}

TEST(Deck, AnEmptyDeckReshufflesCardsItDoesNotOwn) {
    // Declared outside the block so that the cards outlive the pool. All are added before their
    // addresses are taken, since a growing vector would move them.
    std::vector<TCard> Loose;
    for (int Rank = 1; Rank <= 5; ++Rank) Loose.emplace_back(Rank, 2);
    TRand Rand(11), Counter(11);
    {
        TDeck Pool(0, Rand);
        EXPECT_EQ(Pool.CardCount, 0);
        EXPECT_EQ(Pool.First(), nullptr);
        EXPECT_EQ(Rand.Seed, 11u); // nothing to shuffle, no steps taken
        for (size_t I = 0; I < Loose.size(); ++I) Pool.Cards[I] = &Loose[I];
        // The pool is filled by hand, so CardCount has to be set before the pass; it tells the
        // pass and the dealing how many cards there are.
        Pool.CardCount = int(Loose.size());
        Pool.ShufflePass(Rand);
        // ShufflePass is a single pass with one step per card, so five steps here and not the
        // fifteen of a full shuffle.
        for (int I = 0; I < 5; ++I) Counter.Next(1);
        EXPECT_EQ(Rand.Seed, Counter.Seed);
        int Seen = 0;
        for (TCard* Card = Pool.First(); Card; Card = Pool.Next()) ++Seen;
        EXPECT_EQ(Seen, 5);
    } // the pool must not delete the loose cards
    EXPECT_EQ(Loose[4].Rank, 5);
}

} // namespace
