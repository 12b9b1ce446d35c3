// The move rules of the free-cell, open-tableau and suit-run games, on positions built from
// the deck's own cards and played through the game's entry points.

#include "tests/core/monkey_fixture.h"

#include <algorithm>
#include <vector>

namespace {

// Positions are laid by hand rather than dealt. A case calls Deal to bring in one game's rules and
// stack layout, then Clear to empty the table, then Put and the helpers here to lay just the cards
// that matter. It acts through Drag, Click or DoubleClick and checks the stacks, the score and the
// history length. Refused moves are caught by comparing a text snapshot taken before the action
// with one taken after it, so anything out of place shows up, not just the two stacks involved.
class FreeCellRulesTest : public TRulesTest {
protected:
    // An empty table, once the cards the last case sent flying have landed.
    void Clear() {
        // The order matters: cards still in flight have to reach their stacks before the table is
        // emptied. Looped cases also count on starting with no history and no score. The first
        // FreeCell test, for instance, expects a History.Count of exactly 1 after a move although
        // earlier cases in its loop have moved too.
        Land();
        ClearTable();
    }
    // Every stack: what a refused move must leave as it was.
    std::string Stacks() {
        // The bar after each stack keeps positions apart that hold the same cards in different
        // places: 2C on stack 0 reads "2C||", on stack 1 "|2C|".
        std::string Out;
        for (int I = 0; I < G.StackCount; ++I) Out += Show(I) + "|";
        return Out;
    }
    // ... and the score.
    std::string Table() { return Stacks() + std::to_string(G.Score); }
    // One card of Fillers on each stack First..Last.
    void Fill(int First, int Last, std::initializer_list<const char*> Fillers) {
        // Fillers needs at least Last - First + 1 cards, as the iterator is not checked against
        // the end; surplus cards are ignored. When First is greater than Last nothing is laid,
        // which is how a case leaves all the cells or columns of a range empty.
        auto C = Fillers.begin();
        for (int I = First; I <= Last; ++I) Put(I, {*C++});
    }
    // The first Count cards of Run on stack I, bottom first.
    void PutRun(int I, const std::vector<const char*>& Run, int Count) {
        // Count must not exceed the size of Run, which is indexed unchecked.
        for (int K = 0; K < Count; ++K) Put(I, {Run[size_t(K)]});
    }
    // A whole suit from King at the bottom to Ace on top; Swap (a card text) replaces the
    // card of its rank.
    void PutSuit(int I, int Suit, const char* Swap = nullptr) {
        // Pushing from King to Ace adds thirteen cards on top of whatever the stack holds, so over
        // one card already there the King has index 1.
        for (int R = 13; R >= 1; --R) {
            TCard* C = Up(R, Suit);
            // The replacement goes in at its own rank, so the run still steps down by one without
            // a gap and only the suit is wrong.
            if (Swap && Card(Swap)->Rank == R) C = Card(Swap);
            S(I).Push(C);
        }
    }
};

// --- FreeCell ---

TEST_F(FreeCellRulesTest, FreeCellGroupsMayHaveTheFreeCellsPlusTwoToTheEmptyColumns) {
    // Cells is the number of free cells. Columns counts the empty columns besides stacks 4 and 5,
    // which are the source and the target; OntoEmpty leaves the target empty as well. The limit is
    // Cells + 2^Columns: with 2 cells and 1 column 2 + 2 = 4 cards move and 5 do not, with 1 cell
    // and 2 columns 1 + 4 = 5 move and 6 do not.
    struct TCase {
        int Cells, Columns, Cards;
        bool OntoEmpty, Moves;
    };
    // Alternating colours, one rank apart, and long enough for the largest case of 7 cards.
    const std::vector<const char*> Run = {"QS", "JH", "TS", "9H", "8S", "7H", "6S"};
    Deal(gnFreeCell, 1); // cells 0..3, columns 4..11, foundations 12..15
    for (const TCase& C : {
             TCase{2, 1, 4, false, true}, TCase{2, 1, 5, false, false}, TCase{0, 0, 1, false, true},
             TCase{0, 0, 2, false, false}, // the source is no column
             TCase{1, 0, 2, false, true}, TCase{1, 0, 3, false, false}, TCase{3, 0, 4, false, true},
             TCase{3, 0, 5, false, false}, TCase{0, 2, 4, false, true},
             TCase{0, 2, 5, false, false}, TCase{1, 2, 5, false, true},
             TCase{1, 2, 6, false, false}, TCase{4, 1, 6, false, true},
             TCase{4, 1, 7, false, false}, TCase{0, 1, 2, true, true},
             TCase{0, 1, 3, true, false}, // nor is the target
         }) {
        Clear();
        // Cells 0 to Cells - 1 stay free. With Cells at 4 the range is 4..3, so nothing is laid
        // and all four are free.
        Fill(C.Cells, 3, {"2C", "3C", "4C", "5C"});
        // Columns 6 up to 5 + Columns stay empty. With Columns at 0 all six fillers are used.
        Fill(6 + C.Columns, 11, {"2D", "3D", "4D", "5D", "6D", "7D"});
        // A red King takes the black Queen that starts every run, so a refusal can only come from
        // the size of the group.
        if (!C.OntoEmpty) Put(5, {"KD"});
        PutRun(4, Run, C.Cards);
        const std::string Before = Table();
        // The arguments are the source stack, the index of the card grabbed counted from the
        // bottom, and the target stack. Index 0 takes the whole column, so the source would end up
        // empty, yet it does not raise the limit.
        Drag(4, 0, 5);
        const std::string Case = std::to_string(C.Cells) + " cells, " + std::to_string(C.Columns) +
                                 " columns, " + std::to_string(C.Cards) + " cards";
        if (C.Moves) {
            EXPECT_EQ(S(5).GetCount(), C.Cards + (C.OntoEmpty ? 0 : 1)) << Case;
            EXPECT_TRUE(S(4).IsEmpty()) << Case;
            // However many cards travel, the group is a single history entry, so one Undo takes
            // all of it back.
            EXPECT_EQ(G.History.Count, 1) << Case;
        } else {
            EXPECT_EQ(Table(), Before) << Case;
            EXPECT_EQ(G.History.Count, 0) << Case;
        }
    }
}

TEST_F(FreeCellRulesTest, FreeCellGroupOnACellFillsTheFreeCellsDeepestCardFirst) {
    Deal(gnFreeCell, 1);
    Clear();
    Put(1, {"2C"}); // cells 0, 2 and 3 free
    // The drag below grabs index 1, so the group is 9S 8H 7S: three cards for the three free
    // cells, with KD left behind.
    Put(4, {"KD", "9S", "8H", "7S"});
    Drag(4, 1, 2);
    EXPECT_EQ(Show(2), "9S"); // the cell dropped on takes the group's deepest card
    EXPECT_EQ(Show(0), "8H"); // then the lowest free cells in turn
    EXPECT_EQ(Show(3), "7S");
    EXPECT_EQ(Show(4), "KD");
    EXPECT_EQ(G.History.Count, 1);
    EXPECT_EQ(G.Score, 0);
    const std::string After = Table();
    G.Undo();
    EXPECT_EQ(Show(4), "KD 9S 8H 7S");
    for (int I : {0, 2, 3}) EXPECT_TRUE(S(I).IsEmpty()) << I;
    G.Redo();
    EXPECT_EQ(Table(), After);

    Clear(); // four cards, three free cells
    Put(1, {"2C"});
    // The whole column is itself a proper run, TD 9S 8H 7S, so only the lack of a fourth cell can
    // refuse it.
    Put(4, {"TD", "9S", "8H", "7S"});
    std::string Before = Table();
    Drag(4, 0, 2);
    EXPECT_EQ(Table(), Before);

    Clear(); // a full cell takes no group, even with cells to spare
    Put(1, {"2C"});
    // Two cards would fit into cells 0, 2 and 3; the drop fails because cell 1 itself is occupied.
    Put(4, {"8H", "7S"});
    Before = Table();
    Drag(4, 0, 1);
    EXPECT_EQ(Table(), Before);
}

TEST_F(FreeCellRulesTest, FreeCellSingleCards) {
    // Under is what lies on the target beforehand, bottom first. Score is the expected total after
    // a move: 1 for a card on a foundation, 0 for one on a column or in a cell.
    struct TCase {
        int Target;
        std::vector<const char*> Under;
        const char* Card;
        bool Moves;
        int Score;
    };
    Deal(gnFreeCell, 1);
    for (const TCase& C : {
             // The foundation cases start from an Ace and go up by one in suit, so 2S and 3H are
             // both refused on AH. On a column 9S goes on TD, but not on TC (same colour) or JD
             // (two ranks higher). A cell takes a card only while empty.
             TCase{12, {}, "AH", true, 1},
             TCase{12, {}, "2H", false, 0},
             TCase{12, {"AH"}, "2H", true, 1},
             TCase{12, {"AH"}, "2S", false, 0},
             TCase{12, {"AH"}, "3H", false, 0},
             TCase{5, {"TD"}, "9S", true, 0},
             TCase{5, {"TC"}, "9S", false, 0},
             TCase{5, {"JD"}, "9S", false, 0},
             TCase{5, {}, "9S", true, 0},
             TCase{0, {}, "9S", true, 0},
             TCase{0, {"2C"}, "9S", false, 0},
         }) {
        Clear();
        for (const char* U : C.Under) Put(C.Target, {U});
        // KC stays underneath, so index 1 in the drag is always the single card under test.
        Put(4, {"KC", C.Card});
        const std::string Before = Table();
        Drag(4, 1, C.Target);
        if (C.Moves) {
            EXPECT_EQ(S(C.Target).Top(), Card(C.Card)) << C.Card << " on " << C.Target;
            EXPECT_EQ(G.Score, C.Score) << C.Card;
        } else {
            EXPECT_EQ(Table(), Before) << C.Card << " on " << C.Target;
        }
    }
}

TEST_F(FreeCellRulesTest, FreeCellGroupOfOneSuitGoesUpCardByCard) {
    Deal(gnFreeCell, 1);
    Clear();
    // Stack, suit and highest rank: suit 2 is hearts, so foundation 12 starts as AH 2H.
    Build(12, 2, 2);
    Put(4, {"KC", "4H", "3H"});
    // The group comes off from the top, 3H before 4H, which is the only order that fits on 2H.
    // Each card scores 1, but together they are one history entry, so the single Undo below
    // restores both stacks and the score.
    Drag(4, 1, 12);
    EXPECT_EQ(Show(12), "AH 2H 3H 4H");
    EXPECT_EQ(G.Score, 2);
    G.Undo();
    EXPECT_EQ(Show(4), "KC 4H 3H");
    EXPECT_EQ(Show(12), "AH 2H");
    EXPECT_EQ(G.Score, 0);
}

// --- Seahaven Towers ---

TEST_F(FreeCellRulesTest, SeahavenNarrowAcesKnowTheFoundationsTheyWereDealtTo) {
    Deal(gnSeahavenNarrow, 1);
    for (int I = 12; I <= 15; ++I) {
        // An assertion rather than an expectation, because the lines below dereference Top().
        ASSERT_EQ(S(I).GetCount(), 1);
        EXPECT_EQ(S(I).Top()->StackIndex, I);
        EXPECT_EQ(S(I).Top()->Suit, I - 12);
    }
}

TEST_F(FreeCellRulesTest, SeahavenGroupsMayHaveTheFreeCellsPlusOne) {
    // The limit here is Cells + 1 and empty columns add nothing: with 3 free cells and 2 empty
    // columns 4 cards move and 5 do not, and with no cell free even 3 empty columns leave it at a
    // single card.
    struct TCase {
        int Cells, Columns, Cards;
        bool Moves;
    };
    // All hearts, since this game builds in suit; KH on the target takes the Queen, so only the
    // size decides.
    const std::vector<const char*> Run = {"QH", "JH", "TH", "9H", "8H", "7H"};
    Deal(gnSeahavenWide, 1); // cells 0..3, columns 4..13, foundations 14..17
    for (const TCase& C : {TCase{3, 2, 4, true}, TCase{3, 2, 5, false}, TCase{0, 3, 1, true},
                           TCase{0, 3, 2, false}, TCase{2, 0, 3, true}, TCase{2, 0, 4, false}}) {
        Clear();
        Fill(C.Cells, 3, {"2D", "3D", "4D", "5D"});
        // Columns 6 up to 5 + Columns stay empty, and the eight fillers are enough for 6..13 when
        // Columns is 0.
        Fill(6 + C.Columns, 13, {"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C"});
        Put(5, {"KH"});
        PutRun(4, Run, C.Cards);
        const std::string Before = Table();
        Drag(4, 0, 5);
        const std::string Case = std::to_string(C.Cells) + " cells, " + std::to_string(C.Columns) +
                                 " columns, " + std::to_string(C.Cards) + " cards";
        if (C.Moves)
            EXPECT_EQ(S(5).GetCount(), C.Cards + 1) << Case;
        else
            EXPECT_EQ(Table(), Before) << Case;
    }
}

TEST_F(FreeCellRulesTest, SeahavenFillsAnEmptyColumnOnlyWithAKing) {
    // A group must both start with a King and be a run in suit: QS JS fails on the first count, KS
    // QH on the second.
    struct TCase {
        std::vector<const char*> Group;
        bool Moves;
    };
    Deal(gnSeahavenNarrow, 1); // columns 4..11
    for (const TCase& C : {TCase{{"KS"}, true}, TCase{{"QS"}, false}, TCase{{"KS", "QS"}, true},
                           TCase{{"QS", "JS"}, false}, TCase{{"KS", "QH"}, false}}) {
        Clear();
        // Stays behind, so the group starts at index 1. All four cells are free, so the size limit
        // of these games cannot cause a refusal.
        Put(4, {"2C"});
        for (const char* Card : C.Group) Put(4, {Card});
        const std::string Before = Table();
        Drag(4, 1, 5);
        if (C.Moves)
            EXPECT_EQ(S(5).GetCount(), int(C.Group.size())) << C.Group[0];
        else
            EXPECT_EQ(Table(), Before) << C.Group[0] << " and " << C.Group.size() - 1 << " more";
    }
}

TEST_F(FreeCellRulesTest, SeahavenBuildsInSuit) {
    Deal(gnSeahavenNarrow, 1);
    Clear();
    Put(4, {"2C", "9H"});
    Put(5, {"TS"});
    Put(6, {"TH"});
    std::string Before = Table();
    // The rank fits and the colours alternate, which would do in FreeCell, but TS is not a heart.
    Drag(4, 1, 5);
    EXPECT_EQ(Table(), Before);
    Drag(4, 1, 6);
    EXPECT_EQ(Show(6), "TH 9H");
    Put(7, {"3H", "2H"}); // a group onto a foundation: the uppermost card first
    Build(12, 2, 1);
    // The drag grabs 3H, yet 2H has to land on AH first and 3H after it, hence the two points.
    Drag(7, 0, 12);
    EXPECT_EQ(Show(12), "AH 2H 3H");
    EXPECT_EQ(G.Score, 2);
    Put(8, {"3D", "2D"}); // an empty foundation takes a group only from an Ace
    Before = Table();
    // The uppermost card, 2D, would have to go first and finds no Ace, so 3D stays as well.
    Drag(8, 0, 13);
    EXPECT_EQ(Table(), Before);
}

// --- Yukon ---

TEST_F(FreeCellRulesTest, YukonCarriesEverythingAboveTheCardMoved) {
    Deal(gnYukon, 1); // columns 0..6, foundations 7..10
    Clear();
    // A leading # lays the card face down. The load 6H 2S 9D is out of sequence on purpose: only
    // its lowest card, 6H, has to fit on the target.
    Put(0, {"#2C", "6H", "2S", "9D"});
    Put(1, {"7D"});
    Put(2, {"#7C"});
    Put(3, {"7S"});
    const std::string Before = Table();
    Drag(0, 1, 1); // the same colour
    Drag(0, 1, 2); // a face-down card
    EXPECT_EQ(Table(), Before);
    Drag(0, 1, 3);
    EXPECT_EQ(Show(3), "7S 6H 2S 9D");
    EXPECT_EQ(Show(0), "#2C");
    // Turning a card over is an action of its own here: after the drag 2C was still face down.
    Click(0, 0); // the card left on top turns over
    EXPECT_EQ(Show(0), "2C");
}

TEST_F(FreeCellRulesTest, YukonFillsAnEmptyColumnWithAKingAndItsLoad) {
    Deal(gnYukon, 1);
    Clear();
    Put(0, {"#3C", "QD", "4S"});
    Put(1, {"#3D", "KD", "9S", "5C"});
    const std::string Before = Table();
    // QD is refused on an empty column whatever lies on it, while KD below brings 9S and 5C along
    // although they do not follow it in rank.
    Drag(0, 1, 2);
    EXPECT_EQ(Table(), Before);
    Drag(1, 1, 2);
    EXPECT_EQ(Show(2), "KD 9S 5C");
}

TEST_F(FreeCellRulesTest, YukonFoundationsTakeSingleCardsOfTheirSuit) {
    struct TCase {
        std::vector<const char*> Moved;
        int Hearts; // the hearts foundation holds Ace up to this rank
        bool Moves;
    };
    Deal(gnYukon, 1);
    // The last case separates this game from FreeCell: 2H would fit on AH and 3H after it, but a
    // drag of two cards is refused outright instead of going up one by one.
    for (const TCase& C :
         {TCase{{"AH"}, 0, true}, TCase{{"AS"}, 1, false}, TCase{{"2H"}, 1, true},
          TCase{{"3H"}, 1, false}, TCase{{"2S"}, 1, false}, TCase{{"3H", "2H"}, 1, false}}) {
        Clear();
        // With Hearts at 0 the foundation stays empty, which is the case for AH.
        Build(7, 2, C.Hearts);
        Put(0, {"#KC"});
        for (const char* M : C.Moved) Put(0, {M});
        const std::string Before = Show(7);
        Drag(0, 1, 7);
        if (C.Moves) {
            EXPECT_EQ(S(7).GetCount(), C.Hearts + 1) << C.Moved[0];
            EXPECT_EQ(G.Score, 1);
        } else {
            EXPECT_EQ(Show(7), Before) << C.Moved[0]; // an Ace may still go up elsewhere
        }
    }
}

// --- Miss Milligan ---

TEST_F(FreeCellRulesTest, MissMilliganWaitingStackOpensOnceTheStockIsDealt) {
    Deal(gnMissMilligan, 1); // stock 0, waiting stack 1, columns 2..9
    Clear();
    // A single card left in the stock is enough to keep the waiting stack shut.
    Put(0, {"4D"});
    Put(2, {"KS", "9H"});
    std::string Before = Table();
    Drag(2, 1, 1);
    EXPECT_EQ(Table(), Before);
    // Emptying the stock directly opens the waiting stack without dealing cards onto the columns,
    // which would upset the position.
    S(0).Pop();
    Drag(2, 0, 1); // never a group
    EXPECT_EQ(Show(2), "KS 9H");
    Drag(2, 1, 1);
    EXPECT_EQ(Show(1), "9H");
    Put(3, {"TS"});
    Drag(1, 0, 3); // and back onto a column
    EXPECT_EQ(Show(3), "TS 9H");
}

// --- Spider and Will-o-Wisp ---

TEST_F(FreeCellRulesTest, SpiderCollectsAWholeSuitDroppedOnThePile) {
    Deal(gnSpider, 1); // stock 0, collecting pile 1, columns 2..11
    Clear();
    Put(2, {"#5C"});
    // Laid over #5C, the King has index 1 and the column holds 14 cards, the count that Undo must
    // bring back.
    PutSuit(2, 2);
    Drag(2, 1, 1);
    EXPECT_EQ(S(1).GetCount(), 13);
    EXPECT_EQ(Show(2), "#5C");
    EXPECT_EQ(G.Score, 13);
    // Thirteen cards and thirteen points, but one history entry.
    EXPECT_EQ(G.History.Count, 1);
    G.Undo();
    EXPECT_EQ(S(2).GetCount(), 14);
    EXPECT_TRUE(S(1).IsEmpty());
    EXPECT_EQ(G.Score, 0);

    Clear(); // mixed suits, or a suit not yet whole, stay
    Put(3, {"#5D"});
    // Thirteen cards in the right ranks, spoilt only by 7D.
    PutSuit(3, 3, "7D");
    Put(4, {"#6D"});
    // King down to 2 is twelve cards at indices 1 to 12, one short of a suit. The drag from index
    // 12 then tries the 2 by itself.
    for (int R = 13; R >= 2; --R) S(4).Push(Up(R, 0));
    const std::string Before = Table();
    Drag(3, 1, 1);
    Drag(4, 1, 1);
    Drag(4, 12, 1);
    EXPECT_EQ(Table(), Before);
}

TEST_F(FreeCellRulesTest, SpiderAndWillOWispKeepTheirCollectedSuits) {
    for (int GameNo : {gnSpider, gnWillOWisp}) {
        Deal(GameNo, 1);
        Clear();
        for (int R = 1; R <= 13; ++R) S(1).Push(Up(R, 3)); // collected by itself: King on top
        // Face-down cards block columns 2 to 4, so column 5 is the first empty one. An empty
        // column takes a lone card in Spider, so the drag to 5 below fails only because its card
        // comes from the pile.
        Fill(2, 4, {"#2D", "#3D", "#4D"});
        const std::string Before = Table();
        Click(1, 12);
        DoubleClick(1, 12);
        Drag(1, 12, 5);
        EXPECT_EQ(Table(), Before) << GameNo;
        EXPECT_EQ(G.History.Count, 0) << GameNo;
        EXPECT_EQ(G.CallClickRule(S(1).Top()), nullptr);
        Put(2, {"3S"}); // the click rule still plays a column's top card
        // Pushes the rule's answer straight into the history, with no click in between. 3S ends on
        // column 5, the first empty one.
        ASSERT_TRUE(G.History.Push(G.CallClickRule(S(2).Top()))) << GameNo;
        EXPECT_EQ(S(5).Top(), Card("3S")) << GameNo;
    }
}

TEST_F(FreeCellRulesTest, SpiderBuildsDownInAnySuitAndMovesGroupsThatDo) {
    struct TCase {
        std::vector<const char*> Under, Group;
        bool Moves;
    };
    Deal(gnSpider, 1);
    for (const TCase& C : {
             // Rank alone decides: 9H 8S 7D moves as a group although the suits differ, while a
             // gap (9H 7S) or a repeated rank (9H 9S) breaks it. An empty column takes such a
             // group from any rank, but a face-down TC takes nothing.
             TCase{{"TC"}, {"9H"}, true},
             TCase{{"TC"}, {"9H", "8S", "7D"}, true},
             TCase{{"TC"}, {"9H", "7S"}, false},
             TCase{{"TC"}, {"8H"}, false},
             TCase{{"#TC"}, {"9H"}, false},
             TCase{{}, {"4H"}, true},
             TCase{{}, {"9H", "8S"}, true},
             TCase{{}, {"9H", "9S"}, false},
         }) {
        Clear();
        for (const char* U : C.Under) Put(3, {U});
        Put(2, {"#KD"});
        for (const char* M : C.Group) Put(2, {M});
        const std::string Before = Table();
        Drag(2, 1, 3);
        if (C.Moves)
            EXPECT_EQ(Show(2), "#KD") << C.Group[0] << " +" << C.Group.size() - 1;
        else
            EXPECT_EQ(Table(), Before) << C.Group[0] << " +" << C.Group.size() - 1;
    }
    Clear(); // nothing goes back onto the stock
    // 3H would follow 4S in rank, so the refusal does not rest on a poor match of ranks.
    Put(0, {"#4S"});
    Put(2, {"3H"});
    const std::string Before = Table();
    Drag(2, 0, 0);
    EXPECT_EQ(Table(), Before);
}

// --- Microbe ---

TEST_F(FreeCellRulesTest, MicrobeFoundationTakesAWholeRunInAlternatingColours) {
    Deal(gnMicrobe, 1); // stock 0, columns 1..11, foundation 12
    Clear();
    // The run starts at index 1 and alternates black and red from KS to AS, thirteen cards.
    Put(1, {"#5C", "KS", "QH", "JS", "TH", "9S", "8H", "7S", "6H", "5S", "4H", "3S", "2H", "AS"});
    Put(2, {"#6C"});
    PutSuit(2, 1);
    Put(3, {"2C", "AC"});
    Put(0, {"#4C"});
    // One snapshot serves all three drags below, since none of them may change anything.
    const std::string Before = Table();
    Drag(2, 1, 12); // one suit: not what this foundation takes
    Drag(3, 1, 12); // nor a single card
    Drag(3, 1, 0);  // nor does the stock
    EXPECT_EQ(Table(), Before);
    Drag(1, 1, 12);
    EXPECT_EQ(S(12).GetCount(), 13);
    EXPECT_EQ(Show(1), "#5C");
    EXPECT_EQ(G.Score, 13);
    Put(4, {"2S"});
    // AC is one below 2S but of the same colour, so it is refused; the red 2H takes it.
    Drag(3, 1, 4); // everything else builds as in Klondike
    EXPECT_EQ(Show(4), "2S");
    Put(5, {"2H"});
    Drag(3, 1, 5);
    EXPECT_EQ(Show(5), "2H AC");
}

// --- Mrs. Mop ---

TEST_F(FreeCellRulesTest, MrsMopMovesNoMoreSuitRunsThanTheEmptyColumnsAllow) {
    // What counts is the number of suit runs in the group, not of cards. In these cases each run
    // after the first needs one empty column: 9S 8S 7S is one run and moves with none, 9S 8H is
    // two and needs one, 9S 8H 7S is three and needs two. A gap such as 9S 7S is refused even with
    // two columns empty.
    struct TCase {
        std::vector<const char*> Group;
        int Columns;
        bool Moves;
    };
    Deal(gnMrsMop, 1); // columns 0..12, collecting pile 13
    for (const TCase& C : {
             TCase{{"9S", "8S", "7S"}, 0, true},
             TCase{{"9S", "8H"}, 0, false},
             TCase{{"9S", "8H"}, 1, true},
             TCase{{"9S", "8H", "7S"}, 1, false},
             TCase{{"9S", "8H", "7S"}, 2, true},
             TCase{{"9S", "7S"}, 2, false},
         }) {
        Clear();
        Put(0, {"KD"});
        for (const char* M : C.Group) Put(0, {M});
        // TH takes 9S although the suits differ, so the target never causes the refusal.
        Put(1, {"TH"});
        // Columns 2 up to 1 + Columns stay empty; the eleven fillers cover 2..12 when Columns is
        // 0.
        Fill(2 + C.Columns, 12, {"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "TC", "JC", "QC"});
        const std::string Before = Table();
        Drag(0, 1, 1);
        // Reads the second card, so every group in the table needs at least two.
        const std::string Case = C.Group[1] + std::string(" ") + std::to_string(C.Columns);
        if (C.Moves)
            EXPECT_EQ(S(1).GetCount(), int(C.Group.size()) + 1) << Case;
        else
            EXPECT_EQ(Table(), Before) << Case;
    }
}

TEST_F(FreeCellRulesTest, MrsMopCollectsAWholeSuit) {
    Deal(gnMrsMop, 1);
    Clear();
    Put(0, {"2C"});
    PutSuit(0, 1, "9S");
    Put(1, {"3C"});
    PutSuit(1, 2);
    Put(2, {"AC"});
    const std::string Before = Table();
    // Thirteen cards from King to Ace, but 9S is of another suit; the single AC is refused next.
    Drag(0, 1, 13);
    Drag(2, 0, 13);
    EXPECT_EQ(Table(), Before);
    Drag(1, 1, 13);
    EXPECT_EQ(S(13).GetCount(), 13);
    EXPECT_EQ(G.Score, 13);
    EXPECT_EQ(Show(1), "3C");
}

// --- Scorpion ---

TEST_F(FreeCellRulesTest, ScorpionScoreAfterUndoAndRedoIsThePositions) {
    Deal(gnScorpion, 1); // stock 0, columns 1..7
    Clear();
    Put(1, {"#2C", "KH"});
    Put(2, {"#3C", "QH", "JH"});
    // The cards were laid without a move, so the end check is called by hand to score them before
    // the drag. Joining QH to KH then raises the score from 2 to 3.
    G.EndCheck(G.WindowCanvas());
    EXPECT_EQ(G.Score, 2);
    Drag(2, 1, 1);
    EXPECT_EQ(Show(1), "#2C KH QH JH");
    EXPECT_EQ(G.Score, 3);
    G.Undo();
    // The score must follow the position back, and is checked both as a number and against
    // ScorpionScore() for the table as it now stands.
    EXPECT_EQ(G.Score, 2);
    EXPECT_EQ(G.Score, ScorpionScore());
    G.Redo();
    EXPECT_EQ(G.Score, 3);
}

TEST_F(FreeCellRulesTest, ScorpionBuildsDownInSuitWithAnyLoad) {
    struct TCase {
        std::vector<const char*> Under, Group;
        bool Moves;
    };
    Deal(gnScorpion, 1);
    for (const TCase& C : {
             // Only 7S has to fit, one rank lower in the same suit: 2D and KC ride along in any
             // order, while 8C (other suit) and 9S (two higher) refuse it. On an empty column the
             // lowest card of the load must be a King.
             TCase{{"8S"}, {"7S", "2D", "KC"}, true},
             TCase{{"8C"}, {"7S"}, false},
             TCase{{"9S"}, {"7S"}, false},
             TCase{{"#8S"}, {"7S"}, false}, // a face-down card is turned over first
             TCase{{}, {"KS", "4D"}, true},
             TCase{{}, {"QS", "JS"}, false},
         }) {
        Clear();
        for (const char* U : C.Under) Put(4, {U});
        Put(3, {"#5H"});
        for (const char* M : C.Group) Put(3, {M});
        const std::string Before = Stacks(); // the end test rescores every position
        Drag(3, 1, 4);
        if (C.Moves)
            EXPECT_EQ(Show(3), "#5H") << C.Group[0];
        else
            EXPECT_EQ(Stacks(), Before) << C.Group[0];
    }
}

TEST_F(FreeCellRulesTest, ScorpionStockDealsOneCardOntoEachOfTheFirstThreeColumns) {
    Deal(gnScorpion, 1);
    // This case uses the real deal, without Clear, because it needs the stock as the game lays it.
    const std::string Opening = Table();
    // A copy, since the click empties the stock and its order is needed afterwards.
    const std::vector<TCard*> Stock = S(0).Cards;
    ASSERT_EQ(Stock.size(), 3u);
    Click(0, 0); // any card of the stock deals
    EXPECT_TRUE(S(0).IsEmpty());
    EXPECT_EQ(S(1).Top(), Stock[2]); // its top card first
    EXPECT_EQ(S(2).Top(), Stock[1]);
    EXPECT_EQ(S(3).Top(), Stock[0]);
    // All three dealt cards come back with one Undo.
    G.Undo();
    EXPECT_EQ(Table(), Opening);

    Clear(); // a double click sends a top card onto the best column
    Put(1, {"8S"});
    Put(2, {"#4D", "7S"});
    DoubleClick(2, 1);
    EXPECT_EQ(Show(1), "8S 7S");
}

// --- Curds and Whey ---

TEST_F(FreeCellRulesTest, CurdsWheyMovesSuitRunsAndRunsOfOneRank) {
    struct TCase {
        std::vector<const char*> Under, Group;
        bool Moves;
    };
    Deal(gnCurdsWhey, 1); // columns 0..12
    // A group is either a run in suit or cards of one rank, so 7S 6H is neither. Its lowest card
    // goes onto the next higher card of its suit or onto a card of its own rank: 7S 6S moves onto
    // 8S or 7D, but not 8H. An empty column takes only a group that starts with a King, KS KH
    // included.
    for (const TCase& C : {
             TCase{{"8S"}, {"7S", "6S"}, true},
             TCase{{"7D"}, {"7H", "7S"}, true},
             TCase{{"7D"}, {"7S", "6S"}, true},
             TCase{{"8S"}, {"7S", "6H"}, false},
             TCase{{"8H"}, {"7S", "6S"}, false},
             TCase{{"8S"}, {"7S", "7H"}, true},
             TCase{{}, {"KS", "QS"}, true},
             TCase{{}, {"KS", "KH"}, true},
             TCase{{}, {"QS", "JS"}, false},
             TCase{{}, {"QS", "QH"}, false},
         }) {
        Clear();
        for (const char* U : C.Under) Put(1, {U});
        Put(0, {"2C"});
        for (const char* M : C.Group) Put(0, {M});
        const std::string Before = Stacks();
        Drag(0, 1, 1);
        // Reads two cards, so every group in the table needs at least two.
        const std::string Case = std::string(C.Group[0]) + C.Group[1];
        if (C.Moves)
            EXPECT_EQ(Show(0), "2C") << Case;
        else
            EXPECT_EQ(Stacks(), Before) << Case;
    }
}

TEST_F(FreeCellRulesTest, CurdsWheyDoubleClickPrefersTheSuitToTheRank) {
    Deal(gnCurdsWhey, 1);
    Clear();
    // Both 7H (same rank) and 8S (same suit, one higher) would take 7S. It goes to 8S although 7H
    // lies on an earlier column.
    Put(0, {"2C", "7S"});
    Put(1, {"7H"});
    Put(2, {"8S"});
    DoubleClick(0, 1);
    EXPECT_EQ(Show(2), "8S 7S");
    Put(3, {"3C", "7D"});
    DoubleClick(3, 1); // no card one rank higher in its suit: onto a card of its rank
    EXPECT_EQ(Show(1), "7H 7D");
    Put(4, {"3D", "5D"});
    DoubleClick(4, 0); // only a top card
    EXPECT_EQ(Show(4), "3D 5D");
    // What comes back is the move of 7D, which shows that the double click on the buried 3D left
    // no entry in the history.
    G.Undo();
    EXPECT_EQ(Show(3), "3C 7D");
    EXPECT_EQ(G.Score, ScorpionScore());
}

// --- The click rules and face-down cards ---

TEST_F(FreeCellRulesTest, NoClickRuleMovesAFaceDownCard) {
    struct TCase {
        int GameNo, From;
        const char* Card; // where the game's click rule would send it face up
    };
    // Aces serve where single cards go up to foundations, Kings where the click rule sends a card
    // to an empty column instead.
    for (const TCase& C :
         {TCase{gnFreeCell, 4, "#AH"}, TCase{gnSeahavenWide, 4, "#AH"}, TCase{gnYukon, 0, "#AH"},
          TCase{gnMissMilligan, 2, "#AH"}, TCase{gnScorpion, 2, "#KH"},
          TCase{gnCurdsWhey, 2, "#KH"}, TCase{gnSpider, 2, "#KH"}, TCase{gnWillOWisp, 2, "#KH"},
          TCase{gnMicrobe, 2, "#KH"}, TCase{gnMrsMop, 2, "#KH"}}) {
        Deal(C.GameNo, 1);
        Clear();
        Put(C.From, {C.Card});
        const std::string Before = Stacks();
        DoubleClick(C.From, 0);
        EXPECT_EQ(Stacks(), Before) << C.GameNo;
        EXPECT_EQ(G.History.Count, 0) << C.GameNo;
        // The same card is turned up in place, with no history entry. As nothing else has changed,
        // the move that follows shows that the face alone held it back.
        S(C.From).Top()->FaceDown = false;
        ASSERT_TRUE(G.History.Push(G.CallClickRule(S(C.From).Top()))) << C.GameNo;
        EXPECT_TRUE(S(C.From).IsEmpty()) << C.GameNo;
    }
}

// --- Random play ---

TEST_P(MonkeyTest, PlayThatGetsSomewhereKeepsEveryCardAndUndoesToTheDeal) {
    Tries = 25;
    for (uint32_t D : {1u, 17u, 4242u, 90001u}) {
        Play(GetParam(), D, 150);
        // A fatal failure inside Play only returns from Play, so it has to be checked for here to
        // stop the remaining deals.
        if (HasFatalFailure()) return;
    }
    RecordProperty("actions", Actions);
    RecordProperty("in_flight", InFlight);
    // Without a minimum, play in which nearly every action is refused would pass while checking
    // very little.
    EXPECT_GE(MostMoves, 10) << "random play got nowhere in game " << GetParam();
    RecordProperty("most_moves", MostMoves);
}

// Random actions while the cards of a completed suit fly to the collecting pile: the only
// automatic move of the suit-run games, which random play hardly ever reaches.
class SuitFlightTest : public MonkeyTest {
protected:
    // Takes the first pack's cards of Suit out of the deal and lays them on column Col alone,
    // King at the bottom; Col's own cards go onto the next column.
    void LaySuit(int Col, int Suit) {
        std::vector<TCard*> Run;
        for (int R = 13; R >= 1; --R) Run.push_back(Card(R, Suit));
        // Collects the remaining cards stack by stack before the table is cleared, when their
        // places would be lost. Col + 1 must be a stack of the table. As Col is visited before it,
        // the cards of Col end up beneath those already on Col + 1.
        std::vector<std::vector<TCard*>> Kept(size_t(G.StackCount));
        for (int I = 0; I < G.StackCount; ++I)
            for (TCard* C : S(I).Cards)
                if (std::find(Run.begin(), Run.end(), C) == Run.end())
                    Kept[size_t(I == Col ? Col + 1 : I)].push_back(C);
        ClearTable();
        for (int I = 0; I < G.StackCount; ++I)
            for (TCard* C : Kept[size_t(I)]) S(I).Push(C);
        for (TCard* C : Run) {
            // The deal may have laid some of these face down, while the other cards keep the face
            // they had.
            C->FaceDown = false;
            S(Col).Push(C);
        }
    }
};

TEST_F(SuitFlightTest, ActionsWhileASuitFliesKeepEveryCard) {
    for (int GameNo : {gnSpider, gnWillOWisp, gnMrsMop, gnMicrobe}) {
        Deal(GameNo, 7);
        LaySuit(G.TableauLo + 1, 2);
        Dealt = CardsOut(G);
        // Taken after LaySuit, so this rearranged table is the position that the undoing at the
        // end has to reach.
        const QString Opening = TableText(G);
        // Seeded with the game number, so that each game has its own sequence of actions and
        // repeats it on every run.
        std::mt19937 Rng{uint32_t(GameNo)};
        G.AutoStep(G.WindowCanvas());
        // If nothing were flying, the loop below would not run at all and no action would be tried
        // in flight.
        ASSERT_GT(G.GetMotions().Count, 0) << GameNo;
        while (G.GetMotions().Count > 0) {
            RandomAction(Rng);
            ++Actions;
            ++InFlight;
            // One timer step follows each action, so the actions fall at successive points of the
            // flight and the loop ends once the last motion is over.
            G.TimerStep(G.WindowCanvas());
            ExpectCommitted("an action while a suit flies");
            if (HasFatalFailure()) return;
        }
        ExpectSettled("the suit landed");
        if (HasFatalFailure()) return;
        // Microbe has no collecting pile: its foundation collects.
        const int Pile = HasStack(G.ReserveLo) ? G.ReserveLo : G.FoundLo;
        EXPECT_GE(S(Pile).GetCount(), 13) << GameNo;
        while (G.History.Count > 0) G.Undo();
        // Undoing every entry must also take the collected suit back to its column, along with
        // whatever the random actions did.
        EXPECT_EQ(TableText(G), Opening) << GameNo;
    }
    RecordProperty("actions", Actions);
    RecordProperty("in_flight", InFlight);
}

// Makes one run of the random-play test per game, with GetParam() giving its number; a game left
// out of this list is not played there. SuitFlightTest is built on the same fixture but uses
// TEST_F, so it loops over its own games and must not call GetParam().
INSTANTIATE_TEST_SUITE_P(FreeCellGames, MonkeyTest,
                         ::testing::Values(gnFreeCell, gnSeahavenWide, gnSeahavenNarrow, gnYukon,
                                           gnMissMilligan, gnSpider, gnWillOWisp, gnMicrobe,
                                           gnMrsMop, gnScorpion, gnCurdsWhey));

} // namespace
