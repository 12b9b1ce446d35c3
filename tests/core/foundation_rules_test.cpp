// The click and drop rules of Calculation, Sir Tommy, Strategy, Sultan, Scrooge, Flip-Flop,
// Polyandry and Interregnum, on positions built from each game's own deck, and random play
// over all eight tables.

#include "tests/core/monkey_fixture.h"

#include <vector>

namespace {

class FoundationTest : public TRulesTest {
protected:
    // The second pack's card of that rank and suit, face up.
    TCard* Twin(int Rank, int Suit) {
        TCard* C = G.Deck->Master[size_t(52 + TCard::FaceIndex(Rank, Suit))];
        C->FaceDown = false;
        return C;
    }
    // A press and release on the empty place of stack I: the null card's click.
    void ClickEmpty(int I) {
        ASSERT_TRUE(S(I).IsEmpty());
        int X = 0, Y = 0;
        S(I).IndexPos(0, X, Y);
        G.PressCard(G.WindowCanvas(), {X + 3, Y + 3});
        G.Release(G.WindowCanvas(), {X + 3, Y + 3});
    }
    void Undo() { G.RightPress(G.WindowCanvas(), {0, 0}); }
};

// --- Calculation: stock 0, waste 1, discard piles 2..5, foundations 6..9 in steps 1..4 ---

class CalculationTest : public FoundationTest {
protected:
    void SetUp() override {
        Deal(gnCalculation, 1);
        ClearTable();
    }
};

TEST_F(CalculationTest, AClickedCardGoesToTheFittingFoundationWithFewestCards) {
    struct TCase {
        std::vector<std::vector<const char*>> Found; // foundations 6..9
        const char* Card;
        int Target; // 0: stays
    };
    const std::vector<const char*> Twelve1 = {"AS", "2S", "3S", "4S", "5S", "6S",
                                              "7S", "8S", "9S", "TS", "JS", "QS"};
    const std::vector<const char*> Twelve2 = {"2H", "4H", "6H", "8H", "TH", "QH",
                                              "AH", "3H", "5H", "7H", "9H", "JH"};
    for (const TCase& C : {
             TCase{{{"AS"}, {"2S", "4H"}, {"3S"}, {"4S"}}, "6D", 8},       // 4+2 and 3+3
             TCase{{{"AS"}, {"2S"}, {"3S", "6H"}, {"4S"}}, "8D", 9},       // 4+4
             TCase{{{"AS"}, {"2S"}, {"3S"}, {"4S"}}, "2D", 6},             // A+1
             TCase{{{"AS"}, {"2S"}, {"3S"}, {"4S"}}, "5D", 0},             // fits nothing
             TCase{{{"AS", "2H", "3H"}, {"2S"}, {"3S"}, {"4S"}}, "4D", 7}, // fewer cards
             TCase{{Twelve1, Twelve2, {"3D"}, {"4D"}}, "KD", 6},           // equals: the first
             TCase{{{"AS"}, {"2S", "4H", "6H", "8H", "TH", "QH"}, {"3S"}, {"4S"}}, "AD", 7}, // Q+2
         }) {
        ClearTable();
        for (int F = 0; F < 4; ++F)
            for (const char* Text : C.Found[size_t(F)]) S(6 + F).Push(Card(Text));
        Put(1, {C.Card});
        DoubleClick(1, 0);
        if (C.Target == 0) {
            EXPECT_EQ(Show(1), C.Card);
            EXPECT_EQ(G.Score, 0);
            continue;
        }
        EXPECT_TRUE(S(1).IsEmpty()) << C.Card;
        EXPECT_EQ(S(C.Target).Top(), Card(C.Card)) << C.Card;
        EXPECT_EQ(G.Score, 1);
        ASSERT_NE(G.History.Done, nullptr);
        EXPECT_EQ(G.History.Done->Kind, mkScoreUp); // the score step in front of the transfer
        EXPECT_EQ(G.History.Done->Next->Kind, mkTransfer);
    }
}

TEST_F(CalculationTest, AFullFoundationTakesNothing) {
    for (const char* Text :
         {"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS", "KS"})
        Put(6, {Text});
    Put(7, {"2H"});
    Put(8, {"3H"});
    Put(9, {"4H"});
    Put(1, {"AD"}); // K + 1 wraps to the Ace, but the pile is complete
    DoubleClick(1, 0);
    EXPECT_EQ(Show(1), "AD");
    Drag(1, 0, 6);
    EXPECT_EQ(Show(1), "AD");
    EXPECT_EQ(S(6).GetCount(), 13);
    EXPECT_EQ(G.History.Count, 0);
}

TEST_F(CalculationTest, DiscardsComeFromTheWasteOnlyAndNothingGoesOntoTheWaste) {
    Put(6, {"AS"});
    Put(7, {"2S"});
    Put(8, {"3S"});
    Put(9, {"4S"});
    Put(1, {"KD"});
    Put(2, {"9C"});
    Drag(2, 0, 1); // the waste refuses a tableau card
    EXPECT_EQ(Show(1), "KD");
    EXPECT_EQ(Show(2), "9C");
    Drag(2, 0, 3); // and so does another discard pile
    EXPECT_EQ(Show(2), "9C");
    Drag(1, 0, 2); // the waste's card goes on any discard pile
    EXPECT_EQ(Show(2), "9C KD");
    EXPECT_EQ(G.Score, 0);
    Drag(2, 1, 7); // the King does not follow the 2 in steps of two
    EXPECT_EQ(Show(2), "9C KD");
    Put(2, {"4D"});
    Drag(2, 2, 7); // the 4 does, and scores
    EXPECT_EQ(Show(7), "2S 4D");
    EXPECT_EQ(G.Score, 1);
}

TEST_F(CalculationTest, TheStockDealsOnlyOntoAnEmptyWaste) {
    Put(6, {"AS"});
    Put(7, {"2S"});
    Put(8, {"3S"});
    Put(9, {"4S"});
    Put(0, {"7D", "2D"}); // the 2 on top would fit the first foundation
    Put(1, {"KC"});
    Click(0, 1);
    EXPECT_EQ(Show(0), "7D 2D");
    EXPECT_EQ(Show(6), "AS");
    EXPECT_EQ(G.History.Count, 0);
    S(1).Pop();
    Click(0, 1);
    EXPECT_EQ(Show(1), "2D");
    EXPECT_EQ(G.Score, 0);
    DoubleClick(6, 0); // a foundation's card stays where it is
    EXPECT_EQ(Show(6), "AS");
}

// --- Sir Tommy: stock 0, waste 1, discard piles 2..5, foundations 6..9 from the Ace, any suit ---

class SirTommyTest : public FoundationTest {
protected:
    void SetUp() override {
        Deal(gnSirTommy, 1);
        ClearTable();
    }
};

TEST_F(SirTommyTest, AnAceGoesToItsSuitsPlaceAndOtherCardsOnTheFirstThatFits) {
    Put(2, {"AH"});
    DoubleClick(2, 0);
    EXPECT_EQ(Show(6 + 2), "AH"); // foundation number = suit
    Put(3, {"AC"});
    DoubleClick(3, 0);
    EXPECT_EQ(Show(6), "AC");
    Put(4, {"2D"});
    DoubleClick(4, 0); // one rank above, any suit; the first of two fitting foundations
    EXPECT_EQ(Show(6), "AC 2D");
    EXPECT_EQ(G.Score, 3);
    Put(5, {"5S", "2S"});
    DoubleClick(5, 0); // not its pile's top card
    EXPECT_EQ(Show(5), "5S 2S");
}

TEST_F(SirTommyTest, TheStockDealsOnlyOntoAnEmptyWaste) {
    Put(0, {"AD", "AS"});
    Put(1, {"9C"});
    Click(0, 1);
    EXPECT_EQ(Show(0), "AD AS");
    EXPECT_EQ(G.History.Count, 0);
    S(1).Pop();
    Click(0, 1);
    EXPECT_EQ(Show(0), "AD");
    // The dealt Ace went up by itself.
    Land();
    EXPECT_EQ(Show(6 + 3), "AS");
    EXPECT_TRUE(S(1).IsEmpty());
}

TEST_F(SirTommyTest, DropsGoUpOneRankAtATimeAndDiscardsComeFromTheWaste) {
    Put(6, {"AC"});
    Put(2, {"3D"});
    Drag(2, 0, 6);
    EXPECT_EQ(Show(6), "AC");
    Put(3, {"2H"});
    Drag(3, 0, 6);
    Drag(2, 0, 6);
    EXPECT_EQ(Show(6), "AC 2H 3D");
    EXPECT_EQ(G.Score, 2);
    Put(4, {"9S"});
    Drag(4, 0, 5); // discard pile to discard pile
    EXPECT_EQ(Show(4), "9S");
    Put(1, {"KH"});
    Drag(1, 0, 5);
    EXPECT_EQ(Show(5), "KH");
    Drag(5, 0, 1); // nothing goes back onto the waste
    EXPECT_EQ(Show(5), "KH");
    Drag(5, 0, 7); // an empty foundation takes only an Ace
    EXPECT_EQ(Show(5), "KH");
}

// --- Strategy: stock 0, waste 1, tableau 2..9, foundations 10..13 by suit from the Ace ---

class StrategyTest : public FoundationTest {
protected:
    void SetUp() override {
        Deal(gnStrategy, 1);
        ClearTable();
    }
};

TEST_F(StrategyTest, OnlyAcesGoUpWhileTheStockHasCards) {
    Put(0, {"KD"});
    Put(10, {"AC"});
    Put(2, {"2C"});
    Drag(2, 0, 10); // not even onto its own Ace
    DoubleClick(2, 0);
    EXPECT_EQ(Show(2), "2C");
    EXPECT_EQ(Show(10), "AC");
    Put(3, {"AH"});
    DoubleClick(3, 0);
    EXPECT_EQ(Show(12), "AH");
    EXPECT_EQ(G.Score, 1);
    S(0).Pop(); // stock and waste used up: every card may go up
    Drag(2, 0, 10);
    EXPECT_EQ(Show(10), "AC 2C");
    Put(4, {"2H"});
    DoubleClick(4, 0);
    EXPECT_EQ(Show(12), "AH 2H");
    EXPECT_EQ(G.Score, 3);
}

TEST_F(StrategyTest, TheWastesCardAloneMayFollowTheLastStockCardUp) {
    Put(10, {"AC"});
    Put(1, {"2C"}); // the stock is empty, the waste holds its last card
    DoubleClick(1, 0);
    EXPECT_EQ(Show(1), "2C"); // a click sees the waste's card still on the waste
    Drag(1, 0, 10);           // a drag has lifted it: stock and waste are empty
    EXPECT_EQ(Show(10), "AC 2C");
}

TEST_F(StrategyTest, TheStockDealsOnlyOntoAnEmptyWaste) {
    Put(0, {"5D", "6D"});
    Put(1, {"9C"});
    Click(0, 1);
    EXPECT_EQ(Show(0), "5D 6D");
    EXPECT_EQ(G.History.Count, 0);
    Drag(1, 0, 5);
    EXPECT_EQ(Show(5), "9C");
    Click(0, 1);
    EXPECT_EQ(Show(1), "6D");
    Drag(5, 0, 6); // tableau cards stay where they are
    Drag(5, 0, 1);
    EXPECT_EQ(Show(5), "9C");
}

// --- Sultan: stock 0, waste 1, foundations 2..10 (6 the centre), reserve cells 11..18 ---

class SultanTest : public FoundationTest {
protected:
    void SetUp() override { Deal(gnSultan, 1); }
};

TEST_F(SultanTest, TheEmptyStockTurnsTheWasteBackTwiceAndThenNoMore) {
    // Deal the stock out, turn the waste back, twice; the third time nothing happens.
    for (int Pass = 0; Pass < 3; ++Pass) {
        while (!S(0).IsEmpty()) {
            Click(0, S(0).GetCount() - 1);
            Land();
        }
        const std::string Waste = Show(1);
        const int Entries = G.History.Count;
        ClickEmpty(0);
        if (Pass < 2) {
            EXPECT_EQ(S(0).GetCounter(), Pass + 1);
            EXPECT_TRUE(S(1).IsEmpty());
            EXPECT_FALSE(S(0).IsEmpty());
        } else {
            EXPECT_EQ(S(0).GetCounter(), 2);
            EXPECT_EQ(Show(1), Waste);
            EXPECT_EQ(G.History.Count, Entries);
        }
    }
    // Undoing a redeal gives the redeal back.
    while (!S(0).IsEmpty() || S(0).GetCounter() == 2) Undo();
    EXPECT_EQ(S(0).GetCounter(), 1);
    ClickEmpty(0);
    EXPECT_EQ(S(0).GetCounter(), 2);
}

TEST_F(SultanTest, ACardGoesUpByClickFromAnywhereButTheFoundations) {
    ClearTable();
    G.SetAutoMove(false); // the click alone: every card here would also go up by itself
    Put(2, {"KS"});
    Put(3, {"AH"});
    Put(11, {"AS"});
    Put(1, {"2H"});
    DoubleClick(11, 0);
    EXPECT_EQ(Show(2), "KS AS");
    DoubleClick(1, 0);
    EXPECT_EQ(Show(3), "AH 2H");
    EXPECT_EQ(G.Score, 2);
    DoubleClick(3, 1); // foundation cards stay
    EXPECT_EQ(Show(3), "AH 2H");
    EXPECT_EQ(G.Score, 2);
}

// --- Scrooge: stock 0, reserve cells 1..4, foundations 5..8, tableau cells 9..12 ---

class ScroogeTest : public FoundationTest {
protected:
    void SetUp() override { Deal(gnScrooge, 1); }
};

TEST_F(ScroogeTest, TheStockDealsOneCardOntoEveryReserveCell) {
    ClearTable();
    Put(0, {"2C", "3C", "4C", "5C", "6C"});
    Put(2, {"KH"}); // an occupied cell is dealt onto as well
    Click(0, 4);
    EXPECT_EQ(Show(1), "6C");
    EXPECT_EQ(Show(2), "KH 5C");
    EXPECT_EQ(Show(3), "4C");
    EXPECT_EQ(Show(4), "3C");
    EXPECT_EQ(Show(0), "2C");
    EXPECT_EQ(G.History.Count, 1);
}

TEST_F(ScroogeTest, ACardGoesUpOrIntoAnEmptyCellAndAFoundationCardOnlyUp) {
    ClearTable();
    Put(5, {"7H"});
    Put(6, {"9S"});
    Put(7, {"2C"});
    Put(8, {"QD"});
    Put(9, {"4D", "8C"});
    DoubleClick(9, 1); // a black 8 on the red 7
    EXPECT_EQ(Show(5), "7H 8C");
    EXPECT_EQ(G.Score, 1);
    DoubleClick(9, 0); // fits no foundation: the first empty cell
    EXPECT_EQ(Show(1), "4D");
    EXPECT_EQ(G.Score, 1);
    DoubleClick(7, 0); // a foundation card fitting no other foundation stays up
    EXPECT_EQ(Show(7), "2C");
    EXPECT_TRUE(S(2).IsEmpty());
    EXPECT_EQ(G.History.Count, 2);
    Put(10, {"KC"});
    DoubleClick(10, 0);
    Put(11, {"AD"});
    DoubleClick(11, 0); // round from the King
    EXPECT_EQ(Show(8), "QD KC AD");
    EXPECT_EQ(G.Score, 3);
    DoubleClick(7, 0); // from one foundation onto another: no new point
    EXPECT_EQ(Show(8), "QD KC AD 2C");
    EXPECT_TRUE(S(7).IsEmpty());
    EXPECT_EQ(G.Score, 3);
    Undo();
    EXPECT_EQ(Show(7), "2C");
    EXPECT_EQ(G.Score, 3);
}

// --- Flip-Flop: stock 0, waste 1, tableau 2..7, foundations 8..15 ---

class FlipFlopTest : public FoundationTest {
protected:
    void SetUp() override {
        Deal(gnFlipFlop, 1);
        ClearTable();
    }
    // Both packs' Aces on the foundations: the first pack's on 8..11, the second's on 12..15.
    void Aces() {
        for (int Suit = 0; Suit < 4; ++Suit) {
            S(8 + Suit).Push(Up(1, Suit));
            S(12 + Suit).Push(Twin(1, Suit));
        }
    }
};

TEST_F(FlipFlopTest, TheEmptyStockTurnsEveryTopCardUnderItsPile) {
    Put(2, {"5C", "9D"});
    Put(4, {"KS"});
    ClickEmpty(0);
    EXPECT_EQ(Show(2), "#9D 5C");
    EXPECT_EQ(Show(4), "#KS");
    EXPECT_EQ(G.History.Count, 1);
    ClickEmpty(0); // a face-down top card stops the turning
    EXPECT_EQ(Show(2), "#9D 5C");
    EXPECT_EQ(G.History.Count, 1);
    Undo();
    EXPECT_EQ(Show(2), "5C 9D");
    EXPECT_EQ(Show(4), "KS");
}

TEST_F(FlipFlopTest, TurningACardUpEndsTheTurningUnderUntilItIsUndone) {
    Put(1, {"JC"}); // the stock's last card
    Put(2, {"5C", "9D"});
    Put(3, {"#4H"});
    Click(3, 0); // turned up
    EXPECT_EQ(Show(3), "4H");
    EXPECT_EQ(S(0).GetCounter(), 1);
    ClickEmpty(0);
    EXPECT_EQ(Show(2), "5C 9D");
    Undo();
    EXPECT_EQ(Show(3), "#4H");
    EXPECT_EQ(S(0).GetCounter(), 0);
    ClickEmpty(0); // still a face-down top
    EXPECT_EQ(Show(2), "5C 9D");
    Drag(1, 0, 3); // covered by the waste's card, the piles turn again
    ClickEmpty(0);
    EXPECT_EQ(Show(2), "#9D 5C");
    EXPECT_EQ(Show(3), "#JC #4H");
}

TEST_F(FlipFlopTest, UndoingEveryTurnUpGivesTheCounterBackAsTheDealLeftIt) {
    Put(3, {"#4H"});
    Put(5, {"#8S", "#6H"});
    Click(3, 0);
    Click(5, 1); // a second turn-up records no counter step
    EXPECT_EQ(S(0).GetCounter(), 1);
    EXPECT_EQ(G.History.Done->Kind, mkFlip);
    Undo();
    EXPECT_EQ(S(0).GetCounter(), 1);
    EXPECT_EQ(Show(5), "#8S #6H");
    Click(5, 1);
    Undo();
    Undo();
    EXPECT_EQ(S(0).GetCounter(), 0);
    EXPECT_EQ(Show(3), "#4H");
    G.Redo();
    EXPECT_EQ(S(0).GetCounter(), 1);
    G.Redo();
    EXPECT_EQ(S(0).GetCounter(), 1);
    EXPECT_EQ(Show(5), "#8S 6H");
}

TEST_F(FlipFlopTest, AFoundationCardMovesOnWithoutAnotherPoint) {
    Aces();
    S(8).Push(Up(2, 0));
    S(12).Push(Twin(2, 0));
    Put(2, {"3C"});
    DoubleClick(2, 0); // the first of two fitting foundations
    EXPECT_EQ(Show(8), "AC 2C 3C");
    EXPECT_EQ(G.Score, 1);
    DoubleClick(8, 2); // onto the other 2 of clubs
    EXPECT_EQ(Show(8), "AC 2C");
    EXPECT_EQ(S(12).GetCount(), 3);
    EXPECT_EQ(G.Score, 1);
    Undo();
    EXPECT_EQ(Show(8), "AC 2C 3C");
    EXPECT_EQ(G.Score, 1);
}

TEST_F(FlipFlopTest, SingleCardsOnlyTableauCardsOnlyUpWasteCardsAnywhere) {
    Aces();
    Put(1, {"9H"});
    Put(2, {"5C"});
    Drag(2, 0, 3); // tableau to tableau
    EXPECT_EQ(Show(2), "5C");
    Drag(1, 0, 0); // the stock takes nothing
    EXPECT_EQ(Show(1), "9H");
    Drag(1, 0, 2); // the waste's card onto any pile
    EXPECT_EQ(Show(2), "5C 9H");
    Put(3, {"2D", "2S"});
    Drag(3, 1, 11);
    EXPECT_EQ(Show(11), "AS 2S");
    EXPECT_EQ(G.Score, 1);
    Put(1, {"8C"});
    Drag(1, 0, 11); // onto a foundation only what fits it
    EXPECT_EQ(Show(1), "8C");
    Put(0, {"3H"}); // the stock deals onto an empty waste only
    Click(0, 0);
    EXPECT_EQ(Show(0), "3H");
    S(1).Pop();
    Click(0, 0);
    EXPECT_EQ(Show(1), "3H");
}

// --- Polyandry: stock 0, foundations 1..8 (4 upward), tableau 9..24 ---

class PolyandryTest : public FoundationTest {
protected:
    void SetUp() override {
        Deal(gnPolyandry, 1);
        ClearTable();
        G.SetAutoMove(false); // tens stay where the clicks put them
    }
};

TEST_F(PolyandryTest, TheEmptyStockSpreadsPileAfterPileAndThenDoesNothing) {
    Put(9, {"2C", "3C", "4C"});
    Put(10, {"5D"});
    Put(11, {"6D", "7D"});
    ClickEmpty(0); // pile 9: its top aside, the rest one each onto 10, 11, the top back
    EXPECT_EQ(Show(9), "4C");
    EXPECT_EQ(Show(10), "5D 3C");
    EXPECT_EQ(Show(11), "6D 7D 2C");
    EXPECT_EQ(S(0).GetCounter(), 1);
    EXPECT_TRUE(S(0).IsEmpty());
    ClickEmpty(0); // pile 10
    EXPECT_EQ(Show(10), "3C");
    EXPECT_EQ(Show(11), "6D 7D 2C 5D");
    ClickEmpty(0); // pile 11
    EXPECT_EQ(Show(11), "5D");
    EXPECT_EQ(Show(12), "2C");
    EXPECT_EQ(Show(13), "7D");
    EXPECT_EQ(Show(14), "6D");
    for (int N = 3; N < 16; ++N) ClickEmpty(0); // a pile of one card only counts
    EXPECT_EQ(S(0).GetCounter(), 16);
    EXPECT_EQ(Show(12), "2C");
    const int Entries = G.History.Count;
    ClickEmpty(0); // past the last pile
    EXPECT_EQ(S(0).GetCounter(), 16);
    EXPECT_EQ(G.History.Count, Entries);
    while (G.History.Count > 0) Undo();
    EXPECT_EQ(Show(9), "2C 3C 4C");
    EXPECT_EQ(Show(10), "5D");
    EXPECT_EQ(Show(11), "6D 7D");
    EXPECT_EQ(S(0).GetCounter(), 0);
}

TEST_F(PolyandryTest, ALongPileGoesRoundTheRowPastItsOwnPlace) {
    for (int R = 1; R <= 13; ++R) S(24).Push(Up(R, 0));
    for (int R = 1; R <= 5; ++R) S(24).Push(Up(R, 1));
    S(0).SetCounter(15); // the last pile's turn
    ClickEmpty(0);
    EXPECT_EQ(Show(24), "5D"); // seventeen cards went round, none back onto 24
    EXPECT_EQ(Show(9), "4D 2C");
    EXPECT_EQ(Show(10), "3D AC");
    EXPECT_EQ(Show(11), "2D");
    EXPECT_EQ(Show(23), "3C");
    EXPECT_EQ(S(0).GetCounter(), 16);
    Undo();
    EXPECT_EQ(S(24).GetCount(), 18);
    EXPECT_TRUE(S(9).IsEmpty());
}

TEST_F(PolyandryTest, TensStartFoundationsAndEveryFoundationBuildsItsOwnWay) {
    Put(4, {"QH"});
    Put(5, {"JH"});
    Put(9, {"TH"});
    DoubleClick(9, 0); // onto the Jack of hearts first
    EXPECT_EQ(Show(5), "JH TH");
    Put(10, {"TS"});
    DoubleClick(10, 0); // an empty foundation; spades' own place (4) is taken
    EXPECT_EQ(Show(1), "TS");
    Put(11, {"TC"});
    Drag(11, 0, 3); // any empty foundation by drag
    EXPECT_EQ(Show(3), "TC");
    Put(12, {"KH"});
    DoubleClick(12, 0); // upward on 4
    EXPECT_EQ(Show(4), "QH KH");
    Put(13, {"AH"});
    Drag(13, 0, 4); // and round from the King
    EXPECT_EQ(Show(4), "QH KH AH");
    Put(14, {"9S"});
    Drag(14, 0, 1); // downward elsewhere
    EXPECT_EQ(Show(1), "TS 9S");
    S(15).Push(Twin(10, 2));
    Drag(15, 0, 2); // a ten of hearts starts nothing
    DoubleClick(15, 0);
    EXPECT_EQ(S(15).GetCount(), 1);
    EXPECT_EQ(G.Score, 6);
    Drag(1, 1, 2); // foundation cards stay
    DoubleClick(1, 1);
    EXPECT_EQ(Show(1), "TS 9S");
    Put(16, {"3D", "8S"});
    Drag(16, 1, 1);
    EXPECT_EQ(Show(1), "TS 9S 8S");
    EXPECT_EQ(G.Score, 7);
}

TEST_F(PolyandryTest, TheStockDealsOneCardOntoEveryPile) {
    Put(0, {"2C", "3C", "4C"});
    Put(9, {"KD"});
    Click(0, 2);
    EXPECT_EQ(Show(9), "KD 4C");
    EXPECT_EQ(Show(10), "3C");
    EXPECT_EQ(Show(11), "2C");
    EXPECT_TRUE(S(0).IsEmpty());
    EXPECT_EQ(S(0).GetCounter(), 0);
}

// --- Interregnum: stock 0, indicators 1..8, foundations 9..16, tableau 17..24 ---

class InterregnumTest : public FoundationTest {
protected:
    void SetUp() override {
        Deal(gnInterregnum, 1);
        ClearTable();
    }
    // Count cards of Suit onto foundation F, from one rank above its indicator up.
    void Start(int F, int Count, int Suit) {
        const int Base = S(F - 8).Top()->Rank;
        for (int N = 1; N <= Count; ++N) S(F).Push(Up((Base + N - 1) % 13 + 1, Suit));
    }
};

TEST_F(InterregnumTest, TheIndicatorJoinsOnlyAsTheThirteenthCard) {
    Put(1, {"5H"});
    Start(9, 11, 0); // 6 .. 3 of clubs: the 4 still to come, then the indicator
    DoubleClick(1, 0);
    EXPECT_EQ(Show(1), "5H");
    EXPECT_EQ(G.History.Count, 0);
    Put(17, {"4D"});
    TCard* Indicator = S(1).Top();
    DoubleClick(17, 0); // the 12th card: the indicator follows at once
    EXPECT_EQ(S(9).GetCount(), 13);
    EXPECT_TRUE(S(1).IsEmpty());
    EXPECT_EQ(S(9).Top(), Indicator);
    EXPECT_TRUE(Indicator->FaceDown);
    EXPECT_EQ(G.Score, 2);
    EXPECT_EQ(G.History.Count, 1);
    Undo(); // the completion and its card go back together
    EXPECT_EQ(Show(1), "5H");
    EXPECT_EQ(Show(17), "4D");
    EXPECT_EQ(S(9).GetCount(), 11);
    EXPECT_EQ(G.Score, 0);
}

TEST_F(InterregnumTest, ClickingTheIndicatorOfTwelveCardsCompletesIt) {
    Put(1, {"5H"});
    Start(9, 12, 0);
    DoubleClick(1, 0);
    EXPECT_EQ(S(9).GetCount(), 13);
    EXPECT_TRUE(S(9).Top()->FaceDown);
    ASSERT_NE(G.History.Done, nullptr);
    EXPECT_EQ(G.History.Done->Kind, mkFlip);
    EXPECT_EQ(G.History.Done->Next->Kind, mkScoreUp);
    EXPECT_EQ(G.History.Done->Next->Next->Kind, mkTransfer);
    Undo();
    EXPECT_EQ(Show(1), "5H");
    EXPECT_EQ(G.Score, 0);
    // The thirteenth place stays the indicator's: another card of its rank does not take it.
    Put(17, {"5C"});
    EXPECT_EQ(InterregnumClick(Card("5C")), nullptr);
    TCard* Indicator = S(1).Top();
    DoubleClick(17, 0);
    EXPECT_EQ(Show(17), "5C");
    EXPECT_EQ(S(9).Top(), Indicator); // the automatic completion after the double click
}

TEST_F(InterregnumTest, ACardStartsTheFirstFittingFoundationElseGoesOnTheShortest) {
    Put(1, {"5H"});
    Put(2, {"9C"});
    Put(3, {"5D"});
    Put(4, {"JS"});
    Start(10, 3, 0); // TC JC QC
    Start(12, 1, 1); // QD
    Put(17, {"6S"});
    DoubleClick(17, 0); // 9 and 11 both start with a 6: the first
    EXPECT_EQ(Show(9), "6S");
    Put(18, {"6C"});
    DoubleClick(18, 0);
    EXPECT_EQ(Show(11), "6C");
    Put(19, {"7D"});
    DoubleClick(19, 0); // onto 9 or 11, as long: the first
    EXPECT_EQ(Show(9), "6S 7D");
    Put(20, {"KD"});
    DoubleClick(20, 0); // onto 10's queen or 12's: 12 holds fewer cards
    EXPECT_EQ(Show(12), "QD KD");
    Put(21, {"AD"});
    DoubleClick(21, 0); // round from the King
    EXPECT_EQ(Show(12), "QD KD AD");
    EXPECT_EQ(G.Score, 5);
    Put(22, {"3D"});
    DoubleClick(22, 0); // fits nothing
    EXPECT_EQ(Show(22), "3D");
    Put(23, {"4H", "2S"});
    DoubleClick(23, 0); // not the top card
    EXPECT_EQ(Show(23), "4H 2S");
}

TEST_F(InterregnumTest, DropsGoOnlyOntoFoundationsAndLeaveTheLastPlaceToTheIndicator) {
    Put(1, {"5H"});
    Put(17, {"6D"});
    Put(18, {"7D"});
    Drag(17, 0, 18);
    EXPECT_EQ(Show(17), "6D");
    Drag(18, 0, 9); // an empty foundation takes only the card above its indicator
    EXPECT_EQ(Show(18), "7D");
    Drag(17, 0, 9);
    Drag(18, 0, 9);
    EXPECT_EQ(Show(9), "6D 7D");
    EXPECT_EQ(G.Score, 2);
    ClearTable();
    Put(1, {"5H"});
    Start(9, 11, 0);
    Put(17, {"4D"});
    Drag(17, 0, 9); // the 12th card by drag: the automatic rule completes the foundation
    EXPECT_EQ(S(9).GetCount(), 13);
    EXPECT_TRUE(S(1).IsEmpty());
    EXPECT_EQ(G.Score, 2);
    ClearTable();
    Put(1, {"5H"});
    Start(9, 12, 0);
    Put(17, {"5C"});
    G.SetAutoMove(false); // the completion runs anyway, but only after the refused drop
    TCard* Indicator = S(1).Top();
    Drag(17, 0, 9);
    EXPECT_EQ(Show(17), "5C");
    EXPECT_EQ(S(9).Top(), Indicator);
}

// --- A face-down card off the stock is never clicked away, in any of these games ---

TEST_F(FoundationTest, AFaceDownCardOffTheStockIsNotClickedButFaceUpItIs) {
    struct TCase {
        int GameNo;
        std::vector<std::pair<int, std::vector<const char*>>> Puts;
        int From, To;
    };
    for (const TCase& C : {
             TCase{gnCalculation, {{6, {"AS"}}, {7, {"2S"}}, {2, {"2D"}}}, 2, 6},
             TCase{gnSirTommy, {{2, {"AH"}}}, 2, 8},
             TCase{gnStrategy, {{2, {"AH"}}}, 2, 12},
             TCase{gnSultan, {{2, {"KS"}}, {11, {"AS"}}}, 11, 2},
             TCase{gnScrooge, {{5, {"7H"}}, {9, {"8C"}}}, 9, 5},
             TCase{gnFlipFlop, {{8, {"AC"}}, {2, {"2C"}}}, 2, 8},
             TCase{gnPolyandry, {{4, {"QH"}}, {5, {"JH"}}, {9, {"TS"}}}, 9, 1},
             TCase{gnInterregnum, {{1, {"5H"}}, {17, {"6D"}}}, 17, 9},
         }) {
        Deal(C.GameNo, 7);
        ClearTable();
        G.SetAutoMove(false); // the click alone, without the games' automatic moves
        for (const auto& [I, Cards] : C.Puts)
            for (const char* Text : Cards) S(I).Push(Card(Text));
        TCard* Top = S(C.From).Top();
        Top->FaceDown = true;
        EXPECT_EQ(G.CallClickRule(Top), nullptr) << C.GameNo;
        DoubleClick(C.From, 0);
        EXPECT_EQ(S(C.From).Top(), Top) << C.GameNo;
        EXPECT_EQ(G.History.Count, 0) << C.GameNo;
        Top->FaceDown = false;
        DoubleClick(C.From, 0);
        EXPECT_EQ(S(C.To).Top(), Top) << C.GameNo;
    }
}

// --- Random play over the eight tables ---

// The shared random-play test runs on every table but Flip-Flop, whose moves are too few for
// its two short deals (a random drag seldom takes the waste's one card onto a pile); the
// longer play below covers all eight, Flip-Flop included, without running over the other
// families' tables as a test of the shared fixture would.
INSTANTIATE_TEST_SUITE_P(FoundationGames, MonkeyTest,
                         ::testing::Values(gnCalculation, gnSirTommy, gnStrategy, gnSultan,
                                           gnScrooge, gnPolyandry, gnInterregnum));

class FoundationMonkeyTest : public MonkeyTest {};

TEST_P(FoundationMonkeyTest, LongerPlayKeepsEveryCardAndUndoesToTheDeal) {
    for (uint32_t D : {5u, 17u, 2024u, 31337u, 8u, 600u}) {
        Play(GetParam(), D, 400);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(MostMoves, 3) << "the monkey hardly moved anything in game " << GetParam();
    RecordProperty("actions", Actions);
    RecordProperty("in_flight", InFlight);
}

INSTANTIATE_TEST_SUITE_P(FoundationGames, FoundationMonkeyTest,
                         ::testing::Values(gnCalculation, gnSirTommy, gnStrategy, gnSultan,
                                           gnScrooge, gnFlipFlop, gnPolyandry, gnInterregnum));

} // namespace
