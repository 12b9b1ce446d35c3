#include "tests/core/monkey_fixture.h"
#include "tests/core/rules_fixture.h"

#include <set>

// The pairing, discarding and grid games: Accordion, Idiot, Pyramid, Gaps and Cat's Cradle,
// played through the game's own entry points on positions built from the deck's cards.

namespace {

class PairingTest : public TRulesTest {
protected:
    // Everything off the table, and the game in its opening phase.
    void Empty(int GameNo) {
        Deal(GameNo, 1);
        ClearTable();
        for (int I = 0; I < G.StackCount; ++I) S(I).SetCounter(0);
    }
    // A stack's top card, pressed and released (for a stack that drags, a put-back).
    void ClickTop(int I) { Click(I, S(I).GetCount() - 1); }
    void DoubleClickTop(int I) { DoubleClick(I, S(I).GetCount() - 1); }
    void DragTop(int I, int Target) { Drag(I, S(I).GetCount() - 1, Target); }
};

// --- Accordion: stock 0, overflow pile 1, row 2..6, discard pile 7 ---

class AccordionTest : public PairingTest {};

TEST_F(AccordionTest, TheStockDealsOntoTheFirstEmptyPlace) {
    Empty(gnAccordion);
    Put(0, {"9C", "4D"});
    Put(2, {"KS"});
    ClickTop(0);
    EXPECT_EQ(Show(3), "4D");
    EXPECT_EQ(Show(0), "9C");
    EXPECT_EQ(G.History.Count, 1);
}

TEST_F(AccordionTest, AFullRowMovesLeftOntoTheOverflowPileBeforeTheDeal) {
    Empty(gnAccordion);
    Put(0, {"9C", "4D"});
    Put(1, {"2H"});
    Put(2, {"KS"});
    Put(3, {"QD"});
    Put(4, {"5C"});
    Put(5, {"8H"});
    Put(6, {"JS"});
    ClickTop(0);
    EXPECT_EQ(Show(1), "2H KS");
    EXPECT_EQ(Show(2) + "|" + Show(3) + "|" + Show(4) + "|" + Show(5) + "|" + Show(6),
              "QD|5C|8H|JS|4D");
    G.Undo();
    EXPECT_EQ(Show(1), "2H");
    EXPECT_EQ(Show(2) + "|" + Show(6), "KS|JS");
    EXPECT_EQ(Show(0), "9C 4D");
}

struct TCoverCase {
    int From, To; // places 2..6
    const char* Mover;
    const char* Covered;
    bool Covers;
};

// The rightmost card covers one or three places to its left, on a card of its suit or rank,
// whether it is double-clicked or dragged there.
TEST_F(AccordionTest, TheRightmostCardCoversOneOrThreePlacesLeft) {
    const std::vector<TCoverCase> Cases = {
        {6, 5, "7H", "2H", true},  // one left, same suit
        {6, 3, "7H", "7C", true},  // three left, same rank
        {6, 4, "7H", "7C", false}, // two left: never
        {6, 5, "7H", "8S", false}, // neither suit nor rank
        {4, 3, "7H", "2H", true},  // the rightmost card need not lie on the last place
    };
    for (bool ByDrag : {false, true})
        for (const TCoverCase& C : Cases) {
            Empty(gnAccordion);
            const char* Fill[] = {"KS", "QD", "JC", "TD", "9S"};
            for (int P = 2; P <= C.From; ++P) Put(P, {Fill[P - 2]});
            while (S(C.From).Pop()) {}
            while (S(C.To).Pop()) {}
            Put(C.From, {C.Mover});
            Put(C.To, {C.Covered});
            if (ByDrag)
                DragTop(C.From, C.To);
            else
                DoubleClickTop(C.From);
            const std::string Where = std::string(C.Mover) + " from " + std::to_string(C.From) +
                                      " to " + std::to_string(C.To) + (ByDrag ? " dragged" : "");
            if (C.Covers) {
                EXPECT_EQ(Show(C.To), C.Mover) << Where;
                EXPECT_EQ(Show(7), C.Covered) << Where;
                EXPECT_EQ(G.Score, 1) << Where;
                EXPECT_TRUE(S(C.From).IsEmpty()) << Where;
            } else {
                EXPECT_EQ(Show(C.From), C.Mover) << Where;
                EXPECT_EQ(Show(C.To), C.Covered) << Where;
                EXPECT_EQ(G.Score, 0) << Where;
                EXPECT_EQ(G.History.Count, 0) << Where;
            }
        }
}

TEST_F(AccordionTest, OnlyTheRightmostCardPlays) {
    Empty(gnAccordion);
    Put(2, {"KS"});
    Put(3, {"KD"});
    Put(4, {"QD"});
    DoubleClickTop(3); // a card lies right of it
    DragTop(3, 2);
    EXPECT_EQ(Show(2) + "|" + Show(3) + "|" + Show(4), "KS|KD|QD");
    Empty(gnAccordion);
    Put(1, {"5S"});
    Put(2, {"KS"});
    EXPECT_EQ(AccordionClick(S(2).Top()), nullptr); // nothing left of it in the row
    EXPECT_EQ(Show(1) + "|" + Show(2), "5S|KS");
}

// After a cover the row shifts right, drawing the overflow pile's top card back in; undo
// takes the shift, then the cover and its point back.
TEST_F(AccordionTest, ACoverDrawsTheOverflowCardBackIn) {
    Empty(gnAccordion);
    Put(1, {"2H", "3C"});
    Put(2, {"KS"});
    Put(3, {"QD"});
    Put(4, {"5C"});
    Put(5, {"5H"});
    DragTop(5, 4);
    EXPECT_EQ(Show(7), "5C");
    EXPECT_EQ(Show(1), "2H");
    EXPECT_EQ(Show(2) + "|" + Show(3) + "|" + Show(4) + "|" + Show(5), "3C|KS|QD|5H");
    EXPECT_EQ(G.History.Count, 2);
    G.Undo();
    EXPECT_EQ(Show(2) + "|" + Show(3) + "|" + Show(4) + "|" + Show(5), "KS|QD|5H|");
    G.Undo();
    EXPECT_EQ(Show(4) + "|" + Show(5) + "|" + Show(7), "5C|5H|");
    EXPECT_EQ(Show(1), "2H 3C");
    EXPECT_EQ(G.Score, 0);
}

// --- Idiot: stock 0, discard pile 1, tableau 2..5 ---

class IdiotTest : public PairingTest {};

struct TIdiotCase {
    const char* Shown; // the other tableau stacks' top card
    bool Discarded;
};

TEST_F(IdiotTest, ACardGoesWhenAHigherCardOfItsSuitShows) {
    const std::vector<TIdiotCase> Cases = {
        {"JS", true},  // higher, same suit
        {"AS", true},  // aces rank high
        {"4S", false}, // lower
        {"JH", false}, // another suit
    };
    for (const TIdiotCase& C : Cases) {
        Empty(gnIdiot);
        Put(2, {"9D", "5S"});
        Put(3, {C.Shown});
        Put(4, {"2C"});
        DoubleClickTop(2);
        EXPECT_EQ(Show(1), C.Discarded ? "5S" : "") << "5S beside " << C.Shown;
        EXPECT_EQ(G.Score, C.Discarded ? 1 : 0) << "5S beside " << C.Shown;
    }
}

TEST_F(IdiotTest, AnAceIsNeverDiscarded) {
    Empty(gnIdiot);
    Put(2, {"AH"});
    Put(3, {"KH"});
    DoubleClickTop(2);
    EXPECT_EQ(Show(2), "AH");
    DoubleClickTop(3); // the ace beats the king
    EXPECT_EQ(Show(1), "KH");
    G.Undo();
    EXPECT_EQ(Show(3), "KH");
    EXPECT_EQ(G.Score, 0);
}

TEST_F(IdiotTest, TheStockDealsOneCardOnEachStack) {
    Empty(gnIdiot);
    Put(0, {"2C", "3C", "4C", "5C", "6C"});
    Put(3, {"KD"});
    ClickTop(0);
    EXPECT_EQ(Show(2) + "|" + Show(3) + "|" + Show(4) + "|" + Show(5), "6C|KD 5C|4C|3C");
    EXPECT_EQ(Show(0), "2C");
    G.Undo();
    EXPECT_EQ(Show(0), "2C 3C 4C 5C 6C");
}

TEST_F(IdiotTest, ACardIsDraggedOnlyOntoAnEmptyStack) {
    Empty(gnIdiot);
    Put(2, {"9D", "5S"});
    Put(3, {"7H"});
    DragTop(2, 3);
    EXPECT_EQ(Show(3), "7H");
    DragTop(2, 4);
    EXPECT_EQ(Show(4), "5S");
    EXPECT_EQ(Show(2), "9D");
    EXPECT_EQ(G.Score, 0);
}

// --- Pyramid: stock 0, turned card 1, waste 2, rows 3..30, discard pile 31 ---

class PyramidTest : public PairingTest {
protected:
    bool Outlined(int I) {
        int X = 0, Y = 0;
        S(I).CardPos(S(I).Top(), X, Y);
        return G.TableBitmap.pixel(X + 1, Y + G.CardHeight / 2) == 0xFF0050FF;
    }
};

TEST_F(PyramidTest, ASevenThenASixGoTogetherForTwoPoints) {
    Empty(gnPyramid);
    Put(0, {"3C"});
    Put(24, {"7H"});
    Put(25, {"6S"});
    ClickTop(24);
    EXPECT_EQ(PyramidPick, 24);
    EXPECT_EQ(G.History.Count, 0);
    ClickTop(25);
    EXPECT_EQ(Show(31), "6S 7H"); // the card clicked second goes first
    EXPECT_EQ(G.Score, 2);
    EXPECT_EQ(PyramidPick, 0);
    G.Undo();
    EXPECT_EQ(Show(24) + "|" + Show(25) + "|" + Show(31), "7H|6S|");
    EXPECT_EQ(G.Score, 0);
}

TEST_F(PyramidTest, ASevenThenAFiveLeavesTheFivePickedAndTheStockClearsIt) {
    Empty(gnPyramid);
    Put(0, {"3C", "9D"});
    Put(24, {"7H"});
    Put(26, {"5C"});
    ClickTop(24);
    ClickTop(26);
    EXPECT_EQ(PyramidPick, 26);
    EXPECT_TRUE(Outlined(26));
    EXPECT_FALSE(Outlined(24));
    ClickTop(0);
    EXPECT_EQ(PyramidPick, 0);
    EXPECT_FALSE(Outlined(26));
    EXPECT_EQ(Show(1), "9D");
}

TEST_F(PyramidTest, ACardCoveredOnlyByThePickedCardPairsWithIt) {
    Empty(gnPyramid);
    Put(18, {"8D"}); // row 5, under 24 and 25
    Put(24, {"5C"});
    ClickTop(24);
    ClickTop(18);
    EXPECT_EQ(Show(31), "8D 5C");
    EXPECT_EQ(G.Score, 2);
}

TEST_F(PyramidTest, ACoveredCardIsNotFreeAndClearsThePick) {
    Empty(gnPyramid);
    Put(18, {"8D"});
    Put(24, {"5C"});
    Put(25, {"4H"});
    ClickTop(24);
    ClickTop(18);
    EXPECT_EQ(PyramidPick, 0);
    EXPECT_FALSE(Outlined(24));
    EXPECT_EQ(Show(18), "8D");
    EXPECT_EQ(G.Score, 0);
}

TEST_F(PyramidTest, AKingGoesAloneAndTheWasteAndTurnedCardsPair) {
    Empty(gnPyramid);
    Put(1, {"QD"});
    Put(2, {"AS"});
    Put(30, {"KH"});
    ClickTop(1);
    ClickTop(30);
    EXPECT_EQ(Show(31), "KH");
    EXPECT_EQ(PyramidPick, 0);
    ClickTop(1);
    ClickTop(2);
    EXPECT_EQ(Show(31), "KH AS QD");
    EXPECT_EQ(G.Score, 3);
}

// Undo leaves the pick where it is; a pick whose card an undo took away pairs with nothing.
TEST_F(PyramidTest, UndoLeavesThePickAsItIs) {
    Empty(gnPyramid);
    Put(0, {"2C", "3C"});
    Put(24, {"TH"});
    ClickTop(0);
    ClickTop(0); // 3C onto the waste, 2C turned
    ClickTop(2);
    EXPECT_EQ(PyramidPick, 2);
    G.Undo();
    EXPECT_EQ(PyramidPick, 2);
    EXPECT_TRUE(S(2).IsEmpty());
    ClickTop(24);
    EXPECT_EQ(PyramidPick, 24);
    EXPECT_EQ(Show(31), "");
    EXPECT_TRUE(Outlined(24));
}

// A picked card that an undo covers again stays picked but cannot go until it is free.
TEST_F(PyramidTest, APickThatAnUndoCoveredAgainPairsWithNothing) {
    Empty(gnPyramid);
    Put(18, {"8D"}); // row 6, under 24 and 25 of the bottom row
    Put(24, {"6C"});
    Put(25, {"4H"});
    Put(26, {"7H"});
    Put(29, {"5S"});
    Put(30, {"9S"});
    ClickTop(25);
    ClickTop(30);
    ClickTop(24);
    ClickTop(26); // both covering cards gone: 8D is free
    ClickTop(18);
    ASSERT_EQ(PyramidPick, 18);
    G.Undo(); // 6C and 7H back: 8D is covered again, and still picked
    ASSERT_EQ(PyramidPick, 18);
    ClickTop(29); // 5S would make 13 with the covered 8D
    EXPECT_EQ(Show(18) + "|" + Show(29) + "|" + Show(31), "8D|5S|9S 4H");
    EXPECT_EQ(PyramidPick, 29);
}

TEST_F(PyramidTest, EveryDragIsRefused) {
    Empty(gnPyramid);
    Put(24, {"7H"});
    DragTop(24, 25);
    EXPECT_EQ(Show(24), "7H");
    EXPECT_EQ(G.History.Count, 0);
}

// --- Gaps: stock 0, rows of 13 places 1..13, 14..26, 27..39, 40..52 ---

class GapsTest : public PairingTest {
protected:
    int Place(int Row, int Column) { return 13 * Row + Column; }
    // Each row of the solved table but with its two moved to the end: every gap behind a king.
    void DeadTable() {
        Empty(gnGaps);
        for (int Suit = 0; Suit < 4; ++Suit) {
            for (int Rank = 3; Rank <= 13; ++Rank) S(Place(Suit, Rank - 2)).Push(Up(Rank, Suit));
            S(Place(Suit, 13)).Push(Up(2, Suit));
        }
    }
    int Cards() {
        int N = 0;
        for (int I = 1; I <= 52; ++I) N += S(I).GetCount();
        return N;
    }
    std::string Grid() {
        std::string Out;
        for (int I = 1; I <= 52; ++I) Out += Show(I) + "|";
        return Out;
    }
};

TEST_F(GapsTest, ATwoGoesToAFirstColumnGapAndACardFollowsItsSuit) {
    Empty(gnGaps);
    Put(Place(1, 5), {"2H"});
    Put(Place(2, 8), {"3H"});
    ClickTop(Place(1, 5));
    EXPECT_EQ(Show(Place(0, 1)), "2H"); // the first gap in index order
    EXPECT_EQ(G.Score, 1);
    ClickTop(Place(2, 8));
    EXPECT_EQ(Show(Place(0, 2)), "3H");
    EXPECT_EQ(G.Score, 2);
    ClickTop(Place(0, 2)); // nowhere else it fits
    EXPECT_EQ(Show(Place(0, 2)), "3H");
    EXPECT_EQ(G.History.Count, 2);
}

// Undo and redo show the score of the position they restore.
TEST_F(GapsTest, UndoAndRedoRecomputeTheScore) {
    Empty(gnGaps);
    Put(Place(1, 5), {"2H"});
    ClickTop(Place(1, 5));
    EXPECT_EQ(G.Score, 1);
    G.Undo();
    EXPECT_EQ(Show(Place(1, 5)), "2H");
    EXPECT_EQ(G.Score, 0);
    G.Redo();
    EXPECT_EQ(G.Score, 1);
}

TEST_F(GapsTest, AGapBehindAKingStaysDead) {
    DeadTable();
    S(0).Push(BlankCard());
    for (int Row = 0; Row < 4; ++Row) ClickTop(Place(Row, 13)); // the twos find no gap
    EXPECT_EQ(G.History.Count, 0);
    EXPECT_EQ(Show(Place(0, 12)), "");
    EXPECT_EQ(G.CallEndTest(), erGoesOn); // a reshuffle is left
    S(0).Pop();
    EXPECT_EQ(G.CallEndTest(), erLost);
}

// A reshuffle keeps each row's run from a two, deals the rest again with one gap right after
// every run, and leaves a history of its own entry alone, which undoes to nothing.
TEST_F(GapsTest, AReshuffleKeepsTheRunsAndStartsTheHistoryAgain) {
    Empty(gnGaps);
    // Clubs 2..5 in place; no two in front of the next two rows; spades 2..K in place.
    const char* Rows[4][13] = {
        {"2C", "3C", "4C", "5C", "KD", "9C", nullptr, "7C", "8C", "6C", "JC", "QC", "KC"},
        {"TC", "2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "TD", nullptr, "JD", "QD"},
        {nullptr, "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "TH", "JH", "QH", "KH"},
        {"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS", "KS", nullptr},
    };
    for (int Row = 0; Row < 4; ++Row)
        for (int Column = 1; Column <= 13; ++Column)
            if (const char* C = Rows[Row][Column - 1]) Put(Place(Row, Column), {C});
    for (int N = 0; N < 3; ++N) S(0).Push(BlankCard());
    ClickTop(Place(1, 12)); // JD after TD: a move to be forgotten
    ASSERT_EQ(Show(Place(1, 11)), "JD");
    ASSERT_EQ(G.Score, 16);
    ClickTop(0);
    EXPECT_EQ(G.History.Count, 1);
    EXPECT_EQ(G.Score, 16);
    EXPECT_EQ(Show(0), "BL BL");
    EXPECT_EQ(Cards(), 48);
    EXPECT_EQ(Show(Place(0, 1)) + Show(Place(0, 4)) + Show(Place(3, 12)), "2C5CKS");
    const int RunEnds[4] = {4, 0, 0, 12};
    for (int Row = 0; Row < 4; ++Row)
        for (int Column = 1; Column <= 13; ++Column)
            EXPECT_EQ(S(Place(Row, Column)).IsEmpty(), Column == RunEnds[Row] + 1)
                << "row " << Row << " column " << Column;
    EXPECT_EQ(GapsScore(), 16);
    const std::string After = Grid();
    G.Undo();
    EXPECT_EQ(Grid(), After);
    EXPECT_EQ(G.Score, 16);
    EXPECT_TRUE(Events().isEmpty());
    G.Undo();
    EXPECT_EQ(Events(), (QStringList{"message: Gaps: Nothing Left to Undo.", "beep"}));
}

// --- Cat's Cradle: stock 0, waste 1, grid 2..17 (cell c at stack 2 + c, four a row) ---

class CatsCradleTest : public PairingTest {};

// The table's diagonals are those of the 4 x 4 grid.
TEST_F(CatsCradleTest, TheDiagonalsAreTheGrids) {
    for (int C = 0; C < 16; ++C) {
        std::set<int> Expected, Listed;
        for (int D = 0; D < 16; ++D)
            if (D != C && std::abs(D / 4 - C / 4) == std::abs(D % 4 - C % 4))
                Expected.insert(D + 2);
        for (int S : Diagonals[size_t(C)])
            if (S != 0) Listed.insert(S);
        EXPECT_EQ(Listed, Expected) << "cell " << C;
    }
}

// A card in cell 0 moves, by a double click or a drag, onto a fitting card in its row, its
// column or its diagonal, and nowhere else.
TEST_F(CatsCradleTest, ACardInTheCornerReachesItsRowColumnAndDiagonal) {
    const std::set<int> Reached = {1, 2, 3, 4, 8, 12, 5, 10, 15};
    for (bool ByDrag : {false, true})
        for (int Cell = 1; Cell < 16; ++Cell) {
            Empty(gnCatsCradle);
            Put(2, {"5H"});
            Put(2 + Cell, {"6S"});
            if (ByDrag)
                DragTop(2, 2 + Cell);
            else
                DoubleClickTop(2);
            EXPECT_EQ(Show(2 + Cell), Reached.count(Cell) ? "6S 5H" : "6S")
                << "cell " << Cell << (ByDrag ? " dragged" : "");
        }
}

TEST_F(CatsCradleTest, ADoubleClickTriesTheRowThenTheColumnThenTheDiagonals) {
    Empty(gnCatsCradle);
    Put(2 + 5, {"9H"});
    Put(2 + 0, {"TS"});  // a diagonal
    Put(2 + 13, {"TC"}); // the column
    DoubleClickTop(2 + 5);
    EXPECT_EQ(Show(2 + 13), "TC 9H");
    Empty(gnCatsCradle);
    Put(2 + 5, {"9H"});
    Put(2 + 1, {"TC"}); // the column
    Put(2 + 7, {"TS"}); // the row, tried first
    DoubleClickTop(2 + 5);
    EXPECT_EQ(Show(2 + 7), "TS 9H");
}

struct TFitCase {
    const char* Target;
    std::vector<const char*> Run; // bottom to top
    bool Fits;
};

TEST_F(CatsCradleTest, CardsBuildDownInAlternatingColoursRoundFromAceToKing) {
    const std::vector<TFitCase> Cases = {
        {"6S", {"5H"}, true},        {"6H", {"5D"}, false}, {"6S", {"4H"}, false},
        {"AH", {"KS"}, true},        {"KH", {"AS"}, false}, {"7D", {"6C", "5H"}, true},
        {"7D", {"6C", "5C"}, false},
    };
    for (const TFitCase& C : Cases) {
        Empty(gnCatsCradle);
        Put(3, {C.Target});
        for (const char* Card : C.Run) Put(2, {Card});
        Drag(2, 0, 3);
        EXPECT_EQ(S(3).GetCount(), C.Fits ? 1 + int(C.Run.size()) : 1)
            << C.Run.front() << " onto " << C.Target;
        EXPECT_EQ(G.Score, 0);
    }
}

// A cell left empty is filled from the stock through the waste; while filling, only the waste
// card moves. Filling the last cell starts play again, and undoing that returns to filling.
TEST_F(CatsCradleTest, EmptyCellsAreFilledFromTheWasteBeforePlayGoesOn) {
    Empty(gnCatsCradle);
    Put(0, {"2C", "3C", "4C"});
    const char* Grid[] = {"KD", "QS", "JD", "TS", "9D", "8S", "7D", "6S",
                          "5D", "4S", "3D", "2S", "AD", "KS", "QD", "JS"};
    for (int C = 0; C < 16; ++C) Put(2 + C, {Grid[C]});
    ClickTop(0); // no empty cell: the stock deals nothing
    EXPECT_EQ(Show(1), "");
    S(2 + 4).Pop();
    S(2 + 9).Pop();
    ClickTop(0);
    EXPECT_EQ(Show(1), "4C");
    EXPECT_EQ(S(0).GetCounter(), 1);
    ClickTop(0); // one card on the waste at a time
    EXPECT_EQ(Show(1), "4C");
    DoubleClickTop(2 + 2); // JD would go onto QS, but nothing moves inside the grid now
    Drag(2 + 2, 0, 2 + 1);
    EXPECT_EQ(Show(2 + 2), "JD");
    DragTop(1, 2 + 4);
    EXPECT_EQ(Show(2 + 4), "4C");
    EXPECT_EQ(G.Score, 1);
    EXPECT_EQ(S(0).GetCounter(), 1);
    ClickTop(0);
    DragTop(1, 2 + 9);
    EXPECT_EQ(S(0).GetCounter(), 0);
    EXPECT_EQ(G.Score, 2);
    DoubleClickTop(2 + 2); // JD onto QS beside it
    EXPECT_EQ(Show(2 + 1), "QS JD");
    G.Undo();
    G.Undo();
    EXPECT_EQ(S(0).GetCounter(), 1);
    EXPECT_EQ(Show(1), "3C");
    DoubleClickTop(2 + 2);
    EXPECT_EQ(Show(2 + 2), "JD");
    DragTop(1, 2 + 9);
    EXPECT_EQ(S(0).GetCounter(), 0);
}

// --- The five click rules ---

struct TFaceDownCase {
    int GameNo;
    int Place;                                      // where the face-down card lies
    std::vector<std::pair<int, const char*>> Table; // other cards that would let it move
    bool ByDoubleClick;
};

// A face-down card off the stock is never clicked away, though face up it would move.
TEST_F(PairingTest, AFaceDownCardOffTheStockStays) {
    const std::vector<TFaceDownCase> Cases = {
        {gnAccordion, 3, {{2, "5C"}}, true},  {gnIdiot, 2, {{3, "KD"}}, true},
        {gnPyramid, 24, {{25, "8C"}}, false}, {gnGaps, 5, {{1, "4D"}}, false},
        {gnCatsCradle, 2, {{3, "6C"}}, true},
    };
    for (const TFaceDownCase& C : Cases)
        for (bool Down : {true, false}) {
            Empty(C.GameNo);
            for (const auto& [I, Text] : C.Table) Put(I, {Text});
            Put(C.Place, {Down ? "#5D" : "5D"});
            const std::string Before = Show(C.Place);
            if (C.ByDoubleClick)
                DoubleClickTop(C.Place);
            else
                ClickTop(C.Place);
            if (C.GameNo == gnPyramid && !Down) ClickTop(25);
            EXPECT_EQ(Show(C.Place) == Before, Down) << "game " << C.GameNo;
        }
}

// --- Random play ---

TEST_P(MonkeyTest, RandomPlayOnMoreDeals) {
    for (uint32_t D : {17u, 2024u, 777777u}) {
        Play(GetParam(), D, 200);
        if (HasFatalFailure()) return;
    }
    RecordProperty("actions", Actions);
    RecordProperty("in_flight", InFlight);
    RecordProperty("redeals", Redeals);
    RecordProperty("most_moves", MostMoves);
}

INSTANTIATE_TEST_SUITE_P(PairingGames, MonkeyTest,
                         ::testing::Values(gnAccordion, gnIdiot, gnPyramid, gnGaps, gnCatsCradle));

} // namespace
