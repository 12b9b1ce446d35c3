// The move rules of the reserve and base-card games, on positions built from each game's own
// deck, played through the game's entry points; and random play on all twelve tables.

#include "tests/core/monkey_fixture.h"

#include <tuple>

namespace {

// A test calls Empty, lays a few cards with Put, then clicks or drags and compares the text of the
// stacks. That text lists cards from the bottom up, with # before a face-down card. ExpectRefused
// and ExpectUndoRedo compare the whole table through Table.
class ReserveRulesTest : public TRulesTest {
protected:
    // An empty table of the game with its deck at hand, automatic moves off.
    void Empty(int GameNo) {
        // The deal sets up the stacks and the deck of the game before the cards are taken off
        // again. Automatic moves stay off, as they could send cards up between two steps of a
        // test.
        Deal(GameNo, 1);
        ClearTable();
        G.SetAutoMove(false);
    }
    // The second pack's card of that rank and suit ("5H"), face up.
    TCard* Second(const char* Text) {
        // Card gives one copy and the search skips exactly that one, so the result is the other
        // card of the same rank and suit. A deck of one pack has none and gives null.
        TCard* First = Card(Text);
        for (TCard* C : G.Deck->Master)
            if (C != First && C->Rank == First->Rank && C->Suit == First->Suit) {
                C->FaceDown = false;
                return C;
            }
        return nullptr;
    }
    // Distinct kings, face up, one on each stack Lo..Hi (at most eight).
    void Kings(int Lo, int Hi) {
        static const char* const Names[] = {"KC", "KD", "KH", "KS"};
        for (int I = Lo; I <= Hi; ++I) {
            const int N = I - Lo;
            // N from 0 to 3 takes the kings by suit number, clubs, diamonds, hearts, spades; from
            // 4 on come their second copies in the same order. Kings(5, 10) thus puts the second
            // KC on stack 9 and the second KD on stack 10.
            S(I).Push(N < 4 ? Up(13, N) : Second(Names[N - 4]));
        }
    }
    // One string holds the stacks, parted by bars, and the score, so a single comparison notices a
    // change of place, order, facing or points. The stock's counter is not in it and needs a check
    // of its own.
    std::string Table() {
        std::string Out;
        for (int I = 0; I < G.StackCount; ++I) Out += Show(I) + "|";
        return Out + std::to_string(G.Score);
    }
    // A press and release on the empty stack I (the null card of an empty stock).
    void ClickEmpty(int I) {
        // Index 0 is where the first card would lie; three pixels in from its corner the press
        // falls inside that place.
        int X = 0, Y = 0;
        S(I).IndexPos(0, X, Y);
        G.PressCard(G.WindowCanvas(), {X + 3, Y + 3});
        G.Release(G.WindowCanvas(), {X + 3, Y + 3});
    }
    // Undo gives back Before, and redo After.
    void ExpectUndoRedo(const std::string& Before) {
        // The present table is taken as the result, so the call has to follow the action directly.
        // One Undo must take back the action with all it brought about, such as a refill. The
        // table is left with the move redone.
        const std::string After = Table();
        G.Undo();
        EXPECT_EQ(Table(), Before) << "undo";
        G.Redo();
        EXPECT_EQ(Table(), After) << "redo";
    }
    // An action that must change nothing and record nothing.
    template <typename Action> void ExpectRefused(Action Act, const char* What) {
        // The history is counted as well, because an entry that changes nothing would leave the
        // table equal and still cost the player an empty undo.
        const std::string Before = Table();
        const int Entries = G.History.Count;
        Act();
        EXPECT_EQ(Table(), Before) << What;
        EXPECT_EQ(G.History.Count, Entries) << What;
    }
};

// --- The guard in front of every click rule ---

// Each game's click rule would send the card on, were it face up; face down and off the
// stock it is never clicked away.
class FaceDownGuardTest : public ReserveRulesTest,
                          public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(FaceDownGuardTest, AFaceDownCardOffTheStockStays) {
    const auto [GameNo, Stack] = GetParam();
    Empty(GameNo);
    if (GameNo == gnDemon) Put(G.FoundLo, {"AD"}); // the base rank: aces
    Put(Stack, {"#AC"});
    DoubleClick(Stack, 0);
    EXPECT_EQ(Show(Stack), "#AC");
    EXPECT_EQ(G.History.Count, 0);
    // The same card on the same stack is now turned up and clicked again, which proves that its
    // face was the one thing holding it back.
    Card("AC")->FaceDown = false;
    DoubleClick(Stack, 0);
    EXPECT_TRUE(S(Stack).IsEmpty()) << "face up, the ace goes home";
}

// Club comes twice, once with a tableau stack (2) and once with a reserve pile (10).
INSTANTIATE_TEST_SUITE_P(ReserveGames, FaceDownGuardTest,
                         ::testing::Values(std::tuple{gnDemon, 2}, std::tuple{gnReno, 2},
                                           std::tuple{gnClub, 2}, std::tuple{gnClub, 10},
                                           std::tuple{gnIndianRuvavevo, 2},
                                           std::tuple{gnSevenDevils, 2}));

// --- Forty Thieves (w/ grace) ---

TEST_F(ReserveRulesTest, GraceAllowsOnePassThroughTheWasteAndThenDealsOnlyOntoAnEmptyWaste) {
    Empty(gnFortyThievesGrace);
    Put(1, {"2C", "3C"});
    // The waste is turned over: 2C 3C becomes 3C 2C, so 2C lies on top and is dealt first, as in
    // the first pass.
    ClickEmpty(0);
    EXPECT_EQ(Show(0), "3C 2C");
    EXPECT_EQ(S(0).GetCounter(), 2);
    Click(0, 1);
    EXPECT_EQ(Show(1), "2C");
    ExpectRefused([&] { Click(0, 0); }, "a card is dealt only onto an empty waste");
    // The waste is emptied by hand, not by a play, so that the next click on the stock finds it
    // free.
    S(2).Push(S(1).Pop());
    Click(0, 0);
    EXPECT_EQ(Show(1), "3C");
    S(2).Push(S(1).Pop());
    ExpectRefused([&] { ClickEmpty(0); }, "no second redeal");
}

TEST_F(ReserveRulesTest, PlainFortyThievesHasNoRedeal) {
    Empty(gnFortyThieves);
    Put(1, {"2C"});
    // The waste still holds 2C, so there is a card to turn over and it is the rule of the game
    // that refuses.
    ExpectRefused([&] { ClickEmpty(0); }, "the empty stock answers no card");
}

// --- Corners ---

TEST_F(ReserveRulesTest, CornersFoundationCardsMoveOnWithoutScoringAgain) {
    Empty(gnCorners);
    Put(7, {"4S"}); // the base rank
    Put(8, {"4H"});
    Put(2, {"5D"});
    DoubleClick(8, 0); // the lone base card to its suit's foundation (7 + hearts), no point
    EXPECT_EQ(Show(9), "4H");
    EXPECT_EQ(G.Score, 0);
    Drag(9, 0, 8); // and back by drag onto an empty foundation, no point
    EXPECT_EQ(Show(8), "4H");
    EXPECT_EQ(G.Score, 0);
    Put(3, {"4C"});
    Drag(3, 0, 10); // a base card from the tableau scores
    EXPECT_EQ(Show(10), "4C");
    EXPECT_EQ(G.Score, 1);
    Put(8, {"5H"});
    DoubleClick(8, 1); // no foundation takes it: to the tableau, as ever without a point
    EXPECT_EQ(Show(8), "4H");
    // 5H does not fit on the 5D of stack 2, so it lands on stack 3, empty since its 4C went up.
    EXPECT_EQ(Show(3), "5H");
    EXPECT_EQ(G.Score, 1);
}

TEST_F(ReserveRulesTest, CornersScoresACardItSendsUpAndPlacesTheRestOnTheTableau) {
    Empty(gnCorners);
    Put(7, {"9S"});
    Put(2, {"TS"});
    Put(3, {"JH"});
    Put(4, {"9D"});
    DoubleClick(2, 0);
    EXPECT_EQ(Show(7), "9S TS");
    EXPECT_EQ(G.Score, 1);
    const std::string Before = Table();
    DoubleClick(4, 0); // a base card: the empty foundation at its suit's place
    EXPECT_EQ(Show(8), "9D");
    EXPECT_EQ(G.Score, 2);
    ExpectUndoRedo(Before);
    Put(5, {"TH"});
    DoubleClick(5, 0); // onto the jack of its suit rather than an empty place
    EXPECT_EQ(Show(3), "JH TH");
    EXPECT_EQ(G.Score, 2);
    Put(6, {"9H"});
    // Busy is set by hand in place of a real flight, and the click rule is asked directly;
    // whatever it answers must leave no entry in the history.
    S(6).Busy = 1; // its card in flight: nothing moves and nothing scores
    ExpectRefused([&] { G.History.Push(CornersClick(Card("9H"))); }, "a busy stack");
    S(6).Busy = 0;
}

// The first foundation's base card may be dragged away; its rank still starts the others.
TEST_F(ReserveRulesTest, CornersKeepsItsBaseRankWhileTheFirstFoundationIsEmpty) {
    Deal(gnCorners, 1);
    // The rest of the test needs a four as base rank, which this deal number provides; the check
    // stops the test at once if the deal ever changes.
    ASSERT_EQ(Show(7), "4S");
    ClearTable();
    G.SetAutoMove(false);
    Put(7, {"4S"});
    Put(2, {"5H"});
    Put(3, {"4D"});
    Drag(7, 0, 2);
    EXPECT_EQ(Show(2), "5H 4S");
    EXPECT_EQ(G.Score, 0);
    // Stack 7 is empty now, so the base rank cannot be read off its bottom card, and 4D must be
    // known as a base card all the same.
    DoubleClick(3, 0);
    EXPECT_EQ(Show(8), "4D");
    Drag(2, 1, 7);
    EXPECT_EQ(Show(7), "4S");
    // One point is for 4D and one for 4S, which comes back from the tableau and counts like any
    // card sent up from there.
    EXPECT_EQ(G.Score, 2);
}

// --- Demon ---

TEST_F(ReserveRulesTest, DemonTurnsTheWasteOverOnTheEmptyStockAndDealsItAgain) {
    Empty(gnDemon);
    Put(7, {"AD"});
    Put(1, {"2C", "3C"});
    // The null card stands for a click on an empty stack, and its StackIndex tells the rule which
    // one: here the stock.
    NullCard()->StackIndex = 0;
    S(1).Busy = 1;
    ExpectRefused([&] { G.History.Push(DemonClick(NullCard())); }, "the waste is busy");
    S(1).Busy = 0;
    const std::string Before = Table();
    ClickEmpty(0);
    // The waste goes back to the stock and is dealt again in the same step. With just two cards
    // both return to the waste in their old order and the stock ends empty, and one undo takes
    // back the whole of it.
    EXPECT_EQ(Show(1), "2C 3C");
    EXPECT_TRUE(S(0).IsEmpty());
    EXPECT_EQ(S(0).GetCounter(), 0) << "no pass is counted";
    ExpectUndoRedo(Before);
    Put(0, {"9H", "8H", "7H", "6H"});
    Click(0, 3);
    // Three cards come off the top one by one, 6H, 7H and 8H, so 8H ends on top of the waste and
    // 9H stays in the stock.
    EXPECT_EQ(Show(1), "2C 3C 6H 7H 8H");
}

TEST_F(ReserveRulesTest, DemonRefillsFromAFaceDownReserveCardAndUndoLaysItBackFaceDown) {
    Empty(gnDemon);
    Put(7, {"4H"});
    Put(2, {"#8D", "#KS"}); // the card above the king was played
    Put(3, {"5H"});
    const std::string Before = Table();
    // 5H goes up and empties column 3. The top of the reserve, KS, fills the column face up, and
    // the 8D it uncovers is turned as well. Undo has to lay both face down again.
    DoubleClick(3, 0);
    EXPECT_EQ(Show(7), "4H 5H");
    EXPECT_EQ(Show(3), "KS");
    EXPECT_EQ(Show(2), "8D");
    EXPECT_EQ(G.Score, 1);
    ExpectUndoRedo(Before);
    // The check above ends with the move redone, so it is undone once more to give the drag the
    // same start.
    G.Undo();
    Drag(3, 0, 7); // by drag the same
    EXPECT_EQ(Show(3), "KS");
    EXPECT_EQ(Show(2), "8D");
    ExpectUndoRedo(Before);
}

TEST_F(ReserveRulesTest, DemonRefillsFromTheWasteAndThenFromTheStock) {
    Empty(gnDemon);
    Put(7, {"4H"});
    Put(8, {"4C"});
    Put(1, {"9D", "QC"});
    Put(0, {"JH", "2S"});
    Put(3, {"5H"});
    Put(4, {"5C"});
    // The reserve is empty from the start, so the refills take QC and then 9D from the top of the
    // waste. With the waste used up, the third comes from the stock.
    DoubleClick(3, 0);
    EXPECT_EQ(Show(3), "QC");
    Drag(4, 0, 8);
    EXPECT_EQ(Show(4), "9D");
    Put(6, {"6H"});
    DoubleClick(6, 0);
    EXPECT_EQ(Show(7), "4H 5H 6H");
    EXPECT_EQ(Show(6), "2S") << "the stock's top card, face up on the tableau";
    EXPECT_EQ(Show(0), "JH");
}

TEST_F(ReserveRulesTest, DemonMovesAWholePileOntoAnEmptyColumnWithoutRefill) {
    Empty(gnDemon);
    Put(7, {"AD"});
    Put(2, {"#8D", "9S"});
    Put(3, {"7C", "6H"});
    // The pile goes onto an empty column, and the column it leaves stays empty although the
    // reserve has 9S to offer. Further down, 9S goes onto TD, a card, and its column is refilled
    // with 8D.
    Drag(3, 0, 4);
    EXPECT_EQ(Show(4), "7C 6H");
    EXPECT_EQ(Show(3), "");
    EXPECT_EQ(Show(2), "#8D 9S");
    Drag(2, 1, 3); // a reserve card onto an empty column
    EXPECT_EQ(Show(3), "9S");
    EXPECT_EQ(Show(2), "#8D");
    Put(5, {"TD"});
    Drag(3, 0, 5); // a pile it empties onto a fitting card: refilled
    EXPECT_EQ(Show(5), "TD 9S");
    EXPECT_EQ(Show(3), "8D");
    EXPECT_EQ(Show(2), "");
}

TEST_F(ReserveRulesTest, DemonTableauBuildsDownInAlternateColoursRoundTheCorner) {
    Empty(gnDemon);
    Put(7, {"AD"});
    Put(3, {"AH"});
    Put(4, {"KS", "QH"});
    Put(5, {"2C"});
    // Ranks run on from ace to king when building down, so KS goes on AH. 2C is refused on QH
    // because a queen takes a jack.
    Drag(4, 0, 3); // king below ace
    EXPECT_EQ(Show(3), "AH KS QH");
    ExpectRefused([&] { Drag(5, 0, 3); }, "a two on a queen");
    ExpectRefused([&] { Drag(3, 1, 1); }, "onto the waste");
    Put(2, {"8D"});
    ExpectRefused([&] { Drag(3, 2, 2); }, "onto a reserve that holds a card");
    // Column 4 is free since the king's pile left it. Moving 8D there empties the reserve, so the
    // next drag can put QH on it.
    Drag(2, 0, 4);
    Drag(3, 2, 2);
    EXPECT_EQ(Show(2), "QH") << "the empty reserve takes a single card";
}

// Once stock, waste and reserve are empty the table goes up by itself; stacks with cards in
// flight take part in nothing meanwhile.
TEST_F(ReserveRulesTest, DemonLeavesStacksWithCardsInFlightAlone) {
    Empty(gnDemon);
    G.SetAutoMove(true);
    Put(7, {"AD", "2D"});
    Put(8, {"AC"});
    Put(3, {"KS", "3D"});
    Put(4, {"4D"});
    Put(5, {"2C"});
    Put(6, {"QH"});
    G.RefreshTable();
    G.AutoStep(G.WindowCanvas());
    // These two checks make sure that a card really is in flight; without one the two refusals
    // below would test nothing.
    ASSERT_GT(G.GetMotions().Count, 0);
    ASSERT_TRUE(S(3).IsBusy());
    EXPECT_EQ(DemonClick(S(3).Top()), nullptr) << "its stack is busy";
    // QH fits on KS, but 3D is still leaving that stack. The same card goes there by double click
    // once Land has let the flights end.
    EXPECT_EQ(DemonClick(Card("QH")), nullptr) << "the tableau is busy";
    Land();
    EXPECT_EQ(Show(7), "AD 2D 3D 4D");
    EXPECT_EQ(Show(8), "AC 2C");
    DoubleClick(6, 0);
    EXPECT_EQ(Show(3), "KS QH");
}

// --- Reno ---

TEST_F(ReserveRulesTest, RenoMovesTableauPilesOnlyAsAWhole) {
    Empty(gnReno);
    Put(3, {"9S", "8H", "7C"});
    Put(4, {"TD"});
    Put(5, {"9D"});
    ExpectRefused([&] { Drag(3, 1, 5); }, "the top two cards of a pile");
    ExpectRefused([&] { DoubleClick(3, 2); }, "a card above a pile's bottom");
    Drag(3, 0, 4);
    EXPECT_EQ(Show(4), "TD 9S 8H 7C");
    // Column 3 was emptied by the drag before. 9D is neither a king nor from the reserve; further
    // down, 2C is let in because it comes from the reserve, and KH from the waste because it is a
    // king.
    ExpectRefused([&] { Drag(5, 0, 3); }, "an empty column takes a king or a reserve card");
    Put(2, {"#3H", "2C"});
    Drag(2, 1, 3);
    EXPECT_EQ(Show(3), "2C");
    Put(1, {"KH"});
    Drag(1, 0, 6);
    EXPECT_EQ(Show(6), "KH");
}

TEST_F(ReserveRulesTest, RenoSendsCardsHomeAndLoneCardsOntoTheTableau) {
    Empty(gnReno);
    Put(3, {"AS"});
    Put(4, {"6D"});
    Put(5, {"7C"});
    DoubleClick(3, 0);
    // Each suit has its own foundation from stack 7 on. Spades are suit 3, so the ace goes to
    // stack 10 although stacks 7 to 9 are empty too.
    EXPECT_EQ(Show(7 + 3), "AS");
    EXPECT_EQ(G.Score, 1);
    DoubleClick(4, 0);
    EXPECT_EQ(Show(5), "7C 6D");
    Put(1, {"2S"});
    Drag(1, 0, 10);
    EXPECT_EQ(Show(10), "AS 2S");
    EXPECT_EQ(G.Score, 2);
    ExpectRefused([&] { ClickEmpty(0); }, "no redeal");
}

// --- Agnes ---

TEST_F(ReserveRulesTest, AgnesFillsAnEmptyStackOnlyWithARunFromBelowTheBaseRank) {
    Empty(gnAgnesI);
    Put(8, {"8C"}); // base rank 8: runs from a 7 start a stack
    Put(1, {"7S", "6C", "5S"});
    Put(2, {"7H", "6H"});
    Put(3, {"TC"});
    Put(6, {"7D", "6S"});
    ExpectRefused([&] { Drag(3, 0, 4); }, "a ten");
    ExpectRefused([&] { Drag(1, 1, 4); }, "a run from a six");
    ExpectRefused([&] { Drag(6, 0, 4); }, "a run of two colours");
    Drag(2, 0, 4);
    EXPECT_EQ(Show(4), "7H 6H");
    // 7S 6C 5S mixes two black suits: one colour is enough for a run here, and one suit is not
    // asked for.
    Drag(1, 0, 5);
    EXPECT_EQ(Show(5), "7S 6C 5S");
}

TEST_F(ReserveRulesTest, AgnesTwoFillsWithAlternatingColours) {
    Empty(gnAgnesII);
    Put(15, {"AC"}); // base rank ace: a king starts a stack
    Put(8, {"KS", "QH", "JC"});
    Put(9, {"KD", "QD"});
    // Both runs start with a king, so the colours alone decide: KD QD is refused, while KS QH JC
    // may go to the same empty stack.
    ExpectRefused([&] { Drag(9, 0, 10); }, "one colour");
    Drag(8, 0, 10);
    EXPECT_EQ(Show(10), "KS QH JC");
    Put(1, {"2C"});
    DoubleClick(1, 0);
    EXPECT_EQ(Show(15), "AC 2C");
    EXPECT_EQ(G.Score, 1);
}

// --- Club ---

TEST_F(ReserveRulesTest, ClubReserveCardsGoOnlyHomeOrToAnotherReservePile) {
    Empty(gnClub);
    Put(10, {"8H"});
    Put(11, {"9S"});
    Put(2, {"9C"});
    DoubleClick(10, 0);
    // 9C on stack 2 would suit 8H as well, but a card from a reserve pile is sent to the other
    // reserve pile instead.
    EXPECT_EQ(Show(11), "9S 8H");
    ExpectRefused([&] { Drag(11, 1, 2); }, "a reserve card onto the tableau");
    Put(3, {"8D"});
    DoubleClick(3, 0); // a tableau card may go to the tableau or the reserve
    EXPECT_EQ(Show(2), "9C 8D");
    Put(13, {"AH", "2H"});
    Put(12, {"3H"});
    DoubleClick(12, 0);
    EXPECT_EQ(Show(13), "AH 2H 3H");
    EXPECT_EQ(G.Score, 1);
}

TEST_F(ReserveRulesTest, ClubGroupsAreLimitedByTheEmptyStacksTheyMayUse) {
    Empty(gnClub);
    Put(2, {"9D", "8S", "7H"});
    Put(3, {"TC"});
    // The kings fill the rest of the tableau, so no tableau stack is empty; of the reserve piles,
    // 11 and 12 are.
    Kings(4, 9);
    Put(10, {"TS"});
    ExpectRefused([&] { Drag(2, 0, 3); }, "no empty tableau stack: empty reserves do not count");
    // Each empty pile can hold one card aside, so two of them let a group of three through.
    Drag(2, 0, 10); // onto the reserve the two empty reserve piles count
    EXPECT_EQ(Show(10), "TS 9D 8S 7H");
    // Pile 11 is the target and does not count as a place to lay cards aside. That leaves pile 12,
    // which is enough for two cards but not for three.
    ExpectRefused([&] { Drag(10, 1, 11); }, "three from a reserve pile, one other empty");
    Drag(10, 2, 11);
    EXPECT_EQ(Show(11), "8S 7H");
}

// --- Indian Ruvavevo ---

TEST_F(ReserveRulesTest, IndianLimitsWhileTheStockHasCards) {
    Empty(gnIndianRuvavevo);
    Put(0, {"KC", "QC", "JC", "TC"});
    Put(2, {"#2D", "9S", "8H", "7C"});
    Put(3, {"8D"});
    Put(4, {"#4S", "8S"});
    ExpectRefused([&] { Drag(2, 1, 4); }, "a three-card group");
    ExpectRefused([&] { Drag(2, 3, 3); }, "onto a stack holding a single card");
    // The same 7C is accepted on 8S, because stack 4 holds two cards, the face-down one included.
    Drag(2, 3, 4);
    EXPECT_EQ(Show(4), "#4S 8S 7C");
    Put(5, {"6D"});
    // 6D would fit on 7C, as the 6H from the waste shows further down. It is refused because it
    // lies alone and its stack would be left empty while the stock has cards.
    ExpectRefused([&] { Drag(5, 0, 4); }, "a lone card off its stack onto the tableau");
    ExpectRefused([&] { DoubleClick(5, 0); }, "the same by double click");
    Put(1, {"6H"});
    Drag(1, 0, 4); // the waste's card may leave it empty
    EXPECT_EQ(Show(4), "#4S 8S 7C 6H");
}

TEST_F(ReserveRulesTest, IndianRefillsAnEmptiedStackWithThreeCardsTheFirstFaceDown) {
    // Empty deals and clears anew on each pass, so the drag and the double click start from the
    // same table and must end the same.
    for (const bool ByDrag : {false, true}) {
        Empty(gnIndianRuvavevo);
        Put(0, {"KC", "QC", "JC", "TC"});
        Put(12, {"AH"});
        Put(2, {"2H"});
        const std::string Before = Table();
        if (ByDrag)
            Drag(2, 0, 12);
        else
            DoubleClick(2, 0);
        EXPECT_EQ(Show(12), "AH 2H");
        // Cards leave the stock from the top: TC is laid first and face down, then JC and QC face
        // up, and KC remains in the stock.
        EXPECT_EQ(Show(2), "#TC JC QC") << (ByDrag ? "drag" : "double click");
        EXPECT_EQ(Show(0), "KC");
        EXPECT_EQ(G.Score, 1);
        ExpectUndoRedo(Before);
    }
}

TEST_F(ReserveRulesTest, IndianMovesGroupsOnceTheStockIsEmpty) {
    Empty(gnIndianRuvavevo);
    Put(2, {"9S", "8H", "7C"});
    Put(3, {"TD"});
    Put(4, {"9C"});
    Kings(5, 10); // stack 11 stays empty: two cards may move
    ExpectRefused([&] { Drag(2, 0, 3); }, "three cards with one free column");
    ExpectRefused([&] { Drag(2, 1, 12); }, "a group onto a foundation");
    // With the stock empty, a group may go onto a stack of a single card. The one free column lets
    // two cards move, but not three.
    Drag(2, 1, 4);
    EXPECT_EQ(Show(4), "9C 8H 7C");
}

// --- Seven Devils ---

TEST_F(ReserveRulesTest, SevenDevilsReserveCardsGoHomeButNotToTheTableau) {
    Empty(gnSevenDevils);
    Put(10, {"AH"});
    Put(9, {"5C", "2H"});
    Put(2, {"3S"});
    // 2H would fit on 3S by rank and colour; it is refused because it lies on the reserve.
    ExpectRefused([&] { Drag(9, 1, 2); }, "a devil onto the tableau");
    DoubleClick(9, 1);
    EXPECT_EQ(Show(10), "AH 2H");
    EXPECT_EQ(G.Score, 1);
    Put(5, {"6D"});
    // 5C would fit on 6D too, and with no foundation ready for it the double click must find no
    // place at all.
    ExpectRefused([&] { DoubleClick(9, 0); }, "nowhere but home");
}

TEST_F(ReserveRulesTest, SevenDevilsBuildsOnNoFaceDownCardAndTurnsOnlyATopCard) {
    Empty(gnSevenDevils);
    Put(3, {"#9C", "#7D"});
    Put(4, {"6S"});
    ExpectRefused([&] { Drag(4, 0, 3); }, "onto a face-down card");
    ExpectRefused([&] { Click(3, 0); }, "a covered face-down card");
    // Turning 7D is what lets 6S go there: the drag below is the very one refused above.
    Click(3, 1);
    EXPECT_EQ(Show(3), "#9C 7D");
    Drag(4, 0, 3);
    EXPECT_EQ(Show(3), "#9C 7D 6S");
}

TEST_F(ReserveRulesTest, SevenDevilsRefusesAGroupOfTwoWithNoEmptyColumn) {
    Empty(gnSevenDevils);
    Put(2, {"9S", "8H"});
    Put(3, {"TD"});
    Kings(4, 8);
    ExpectRefused([&] { Drag(2, 0, 3); }, "the reserve is empty, no column is");
    // Column 8 becomes free and can hold one card aside, which is what a group of two needs.
    S(8).Pop();
    Drag(2, 0, 3);
    EXPECT_EQ(Show(3), "TD 9S 8H");
}

// --- Terrace ---

TEST_F(ReserveRulesTest, TerraceChoosesItsBaseCardByClickOrByDragAlike) {
    std::string Chosen[2];
    for (const bool ByDrag : {false, true}) {
        Deal(gnTerrace, 5);
        G.SetAutoMove(false);
        const std::string Before = Table();
        if (ByDrag)
            Drag(4, 0, 15);
        else
            DoubleClick(4, 0);
        Chosen[ByDrag] = Table();
        // Dropped on stack 15 or double-clicked, the card ends on stack 11, the first foundation.
        EXPECT_EQ(S(11).GetCount(), 1);
        EXPECT_EQ(S(0).GetCounter(), 1);
        EXPECT_EQ(G.Score, 1);
        for (int I = 2; I <= 10; ++I) EXPECT_EQ(S(I).GetCount(), 1) << I;
        // Choosing one of four cards leaves three stacks filled, so six more are dealt to fill all
        // nine: 89 - 6 = 83 stay in the stock.
        EXPECT_EQ(S(0).GetCount(), 83);
        while (G.History.Count > 0) G.Undo();
        EXPECT_EQ(Table(), Before);
        // Table leaves the counter out, so its way back from 1 to 0 needs this check; at 1 the
        // game would take the base card as chosen.
        EXPECT_EQ(S(0).GetCounter(), 0);
    }
    EXPECT_EQ(Chosen[0], Chosen[1]);
}

TEST_F(ReserveRulesTest, TerraceRefusesEverythingElseWhileChoosing) {
    Deal(gnTerrace, 5);
    G.SetAutoMove(false);
    ExpectRefused([&] { Click(0, S(0).GetCount() - 1); }, "the stock");
    // The reserve holds eleven cards, so index 10 is its top card.
    ExpectRefused([&] { DoubleClick(19, 10); }, "the reserve");
    ExpectRefused([&] { Drag(19, 10, 12); }, "the reserve onto a foundation");
    ExpectRefused([&] { Drag(3, 0, 6); }, "onto the tableau");
}

TEST_F(ReserveRulesTest, TerraceRedealsOnceAndThenDealsOnlyOntoAnEmptyWaste) {
    Empty(gnTerrace);
    Put(11, {"7C"});
    // A counter of 1 says that the base card has been chosen; at 0 the game would still be waiting
    // for the choice and refuse the stock.
    S(0).SetCounter(1);
    Put(1, {"2D", "3D"});
    ClickEmpty(0);
    EXPECT_EQ(Show(0), "3D 2D");
    EXPECT_EQ(S(0).GetCounter(), 2);
    Click(0, 1);
    ExpectRefused([&] { Click(0, 0); }, "the waste holds a card");
    S(2).Push(S(1).Pop());
    Click(0, 0);
    S(2).Push(S(1).Pop());
    ExpectRefused([&] { ClickEmpty(0); }, "the empty stock after the redeal");
}

TEST_F(ReserveRulesTest, TerraceFoundationsTakeNoFourteenthCard) {
    Empty(gnTerrace);
    S(0).SetCounter(1);
    // The rank wraps after the king: R = 13 gives 13, R = 14 gives 1 and R = 19 gives 6, which
    // makes thirteen cards.
    for (int R = 7; R <= 19; ++R) S(11).Push(Up((R - 1) % 13 + 1, 0)); // 7C .. KC AC .. 6C
    Put(2, {"8S"});
    // 7C is the very rank that would follow the 6C on top, so only the foundation being full keeps
    // it off.
    S(2).Push(Second("7C"));
    ExpectRefused([&] { Drag(2, 1, 11); }, "a full foundation");
    DoubleClick(2, 1); // the second base card of a suit to the foundation paired with it
    EXPECT_EQ(S(15).GetCount(), 1);
    EXPECT_EQ(G.Score, 1);
}

TEST_F(ReserveRulesTest, TerraceReserveCardsGoHomeAndToTheTableauOnlyAtTheEnd) {
    Empty(gnTerrace);
    S(0).SetCounter(1);
    Put(11, {"4C"});
    Put(19, {"9D", "5C", "7H"});
    Put(2, {"8S"});
    Put(0, {"KS"});
    ExpectRefused([&] { Drag(19, 2, 2); }, "while the stock has cards");
    ExpectRefused([&] { DoubleClick(19, 2); }, "by double click only home");
    // Taking the last card off the stock is all that changes, and the drag refused above goes
    // through.
    S(0).Pop();
    Drag(19, 2, 2);
    EXPECT_EQ(Show(2), "8S 7H");
    DoubleClick(19, 1);
    EXPECT_EQ(Show(11), "4C 5C");
}

// --- Heads and Tails ---

TEST_F(ReserveRulesTest, HeadsAndTailsRefillsStackElevenFromPileThreeThenRoundToTheLeft) {
    const std::vector<int> Order = {3, 2, 1, 0, 7, 6, 5, 4};
    for (size_t N = 0; N < Order.size(); ++N) {
        Empty(gnHeadsTails);
        // Piles before this one in Order stay empty and those after it hold diamonds, so 9S
        // appears on stack 11 only if the search takes the first filled pile. For N = 2, piles 3
        // and 2 are empty, 9S is on pile 1, and diamonds lie on 0, 7, 6, 5 and 4.
        S(Order[N]).Push(Up(9, 3));
        for (size_t K = N + 1; K < Order.size(); ++K) S(Order[K]).Push(Up(2 + int(K), 1));
        Put(24, {"AH"});
        Put(11, {"2H"});
        DoubleClick(11, 0);
        EXPECT_EQ(Show(11), "9S") << "pile " << Order[N];
        EXPECT_TRUE(S(Order[N]).IsEmpty());
    }
}

TEST_F(ReserveRulesTest, HeadsAndTailsBuildsBothWaysAndStartsEachSuitOnce) {
    Empty(gnHeadsTails);
    Put(3, {"9S"});
    Put(8, {"KH"});
    Put(9, {"AH"});
    Put(10, {"QH"});
    Put(16, {"2H"});
    Drag(9, 0, 8); // an ace onto a king, round the corner; pile 1 is empty, so is 0, 7 .. 4
    EXPECT_EQ(Show(8), "KH AH");
    EXPECT_EQ(Show(9), "9S");
    Drag(16, 0, 8);
    EXPECT_EQ(Show(8), "KH AH 2H");
    EXPECT_EQ(Show(16), "") << "every pile is empty";
    ExpectRefused([&] { Drag(10, 0, 16); }, "an empty tableau stack");
    ExpectRefused([&] { Drag(10, 0, 1); }, "onto the reserve");
    Put(12, {"KS"});
    DoubleClick(12, 0);
    EXPECT_EQ(Show(28 + 3), "KS");
    EXPECT_EQ(G.Score, 1);
    // Stack 28 is empty and could take a king. It is refused because the descending spades have
    // already been started on stack 31.
    S(13).Push(Second("KS"));
    ExpectRefused([&] { Drag(13, 0, 28); }, "a second descending spades");
    ExpectRefused([&] { DoubleClick(13, 0); }, "by double click neither");
}

TEST_F(ReserveRulesTest, HeadsAndTailsFoundationsTakeNoFourteenthCard) {
    Empty(gnHeadsTails);
    Build(24, 0, 13);
    // In the tableau an ace may follow a king, so the end of a foundation needs a rule of its own:
    // after thirteen cards nothing more goes on.
    S(8).Push(Second("AC"));
    ExpectRefused([&] { Drag(8, 0, 24); }, "an ace onto a full foundation's king");
    ExpectRefused([&] { DoubleClick(8, 0); }, "by double click neither");
}

// --- Random play ---

TEST_P(MonkeyTest, LongRandomPlayOverSeveralDealsKeepsEveryCardAndUndoesToTheDeal) {
    for (uint32_t D : {1u, 7u, 2024u, 31337u}) {
        Play(GetParam(), D, 250);
        // A fatal assertion ends just the function it stands in, so without this check the loop
        // would play on after a failed deal.
        if (HasFatalFailure()) return;
    }
    // Random play that is refused nearly everywhere would pass without testing a rule; this sets a
    // floor for the moves made.
    EXPECT_GE(MostMoves, 3) << "the monkey hardly moved anything in game " << GetParam();
    RecordProperty("actions", Actions);
    RecordProperty("in_flight", InFlight);
}

INSTANTIATE_TEST_SUITE_P(ReserveGames, MonkeyTest,
                         ::testing::Values(gnFortyThievesGrace, gnCorners, gnDemon, gnReno,
                                           gnAgnesI, gnAgnesII, gnClub, gnIndianRuvavevo,
                                           gnSevenDevils, gnSevenDevilsGrace, gnTerrace,
                                           gnHeadsTails));

} // namespace
