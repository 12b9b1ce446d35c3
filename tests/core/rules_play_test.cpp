/*
 * Checks the click, drop, automatic-move and end rules on small positions set up by hand. A test
 * deals a game first, which puts its stacks and rules in place, then mostly clears the table and
 * lays out a few cards. It then calls a rule directly or goes through the fixture's drag,
 * double-click and timer helpers. A chain returned by a click rule goes on the history, which is
 * what lets Undo take it back.
 */
#include "tests/core/rules_fixture.h"

namespace {

class ClickTest : public TRulesTest {};

TEST_F(ClickTest, KlondikeStockDealsThreeAndTheEmptyStockRedeals) {
    Deal(gnKlondike, 11);
    // The tableau takes 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24.
    ASSERT_EQ(S(0).GetCount(), 24);
    G.History.Push(StdClick(S(0).Top()));
    EXPECT_EQ(S(1).GetCount(), 3);
    while (!S(0).IsEmpty()) G.History.Push(StdClick(S(0).Top()));
    EXPECT_EQ(S(1).GetCount(), 24);
    const std::string Waste = Show(1);
    // An empty stock has no card to click, so the null card stands in for one, and its StackIndex
    // says which stack was clicked.
    NullCard()->StackIndex = 0;
    ASSERT_TRUE(G.History.Push(StdClick(NullCard())));
    EXPECT_EQ(S(0).GetCount(), 24);
    EXPECT_TRUE(S(1).IsEmpty());
    EXPECT_EQ(S(0).GetCounter(), 24);
    G.Undo();
    EXPECT_EQ(Show(1), Waste);
    EXPECT_TRUE(S(0).IsEmpty());
    EXPECT_EQ(S(0).GetCounter(), 0);
}

TEST_F(ClickTest, ThreePerClickStopsWhenTheStockRunsOut) {
    Deal(gnKlondike, 11);
    while (S(0).GetCount() > 2) S(1).Push(S(0).Pop());
    // The loop moved 24 - 2 = 22 cards, so the click finds two where it would deal three.
    const int Waste = S(1).GetCount();
    TMve* Chain = StdClick(S(0).Top());
    ASSERT_NE(Chain, nullptr);
    G.History.Push(Chain);
    EXPECT_TRUE(S(0).IsEmpty());
    EXPECT_EQ(S(1).GetCount(), Waste + 2);
}

TEST_F(ClickTest, OnlyATopCardIsSentHome) {
    Deal(gnKlondike, 11);
    ClearTable();
    Put(2, {"AH", "5C"});
    EXPECT_EQ(StdClick(Card("AH")), nullptr);
    EXPECT_EQ(Show(2), "AH 5C");
    S(2).Pop();
    TMve* Chain = StdClick(Card("AH"));
    ASSERT_NE(Chain, nullptr);
    // The score step heads the chain. Card and point have already moved when StdClick returns;
    // pushing the chain is what lets Undo take both back.
    EXPECT_EQ(Chain->Kind, mkScoreUp);
    EXPECT_EQ(G.Score, 1);
    EXPECT_EQ(Show(9 + 0), "AH"); // the first foundation that takes it
    G.History.Push(Chain);
    G.Undo();
    EXPECT_EQ(G.Score, 0);
    EXPECT_EQ(Show(2), "AH");
}

TEST_F(ClickTest, GolfSendsATableauCardOntoTheWaste) {
    Deal(gnGolf, 1);
    ClearTable();
    Put(1, {"7H"});
    Put(2, {"8S"});
    Put(3, {"9S"});
    // On the waste's 7 the 9 is two ranks off and refused, while the 8 is next in rank and goes.
    EXPECT_EQ(StdClick(Card("9S")), nullptr);
    TMve* Chain = StdClick(Card("8S"));
    ASSERT_NE(Chain, nullptr);
    G.History.Push(Chain);
    EXPECT_EQ(Show(1), "7H 8S");
    EXPECT_EQ(G.Score, 1);
    EXPECT_EQ(StdClick(Card("8S")), nullptr); // the waste is a foundation
}

// In front of every click rule: a card lying face down off the stock is never clicked away,
// while the stock's own cards are dealt whatever their faces.
TEST_F(ClickTest, AFaceDownCardOffTheStockIsNeverClickedAway) {
    Deal(gnKlondike, 11);
    ClearTable();
    Put(2, {"#AH"});
    Put(0, {"#5C", "#6C"});
    EXPECT_EQ(G.CallClickRule(S(2).Top()), nullptr);
    DoubleClick(2, 0);
    EXPECT_EQ(Show(2), "#AH");
    EXPECT_EQ(G.History.Count, 0);
    TMve* Dealt = G.CallClickRule(S(0).Top());
    ASSERT_NE(Dealt, nullptr);
    G.History.Push(Dealt);
    // The 6 leaves the top of the stock first and so ends up under the 5. Dealing by the bare rule
    // turns neither card over.
    EXPECT_EQ(Show(1), "#6C #5C");
}

class DropTest : public TRulesTest {
protected:
    // A group of the top Count cards of stack I, lifted as a drag lifts it.
    TMve* Lift(int I, int Count, int Dest) {
        auto* M = new TMve(mkTransfer, nullptr);
        M->CardCount = Count;
        M->TakeCards(S(I));
        M->Source = &S(I);
        M->Dest = &S(Dest);
        return M;
    }
};

TEST_F(DropTest, SupermoveCountsEmptyColumnsBesideSourceAndTarget) {
    Deal(gnFortyThieves, 1); // tableau 2..11, same suit down, any card on an empty column
    ClearTable();
    for (int I = 5; I <= 11; ++I) S(I).Push(Up(I, 0)); // no column fits, none is empty
    Put(4, {"TS"});
    Put(2, {"9S", "8S"}); // the whole column moves: the source becomes empty
    // stack 3 empty: one free column besides source and target
    TMve* Move = Lift(2, 2, 4);
    TMve* Chain = SupermoveCheck(Move);
    EXPECT_EQ(Chain, Move);
    Move->PutBack(S(2));
    delete Move;
    Put(2, {"7S"});
    Move = Lift(2, 3, 4);
    // One free column lets two cards through, as above, but not three. The source column is empty
    // too once the group is lifted, and must not be counted as a second one.
    EXPECT_EQ(SupermoveCheck(Move), nullptr);
    Move->PutBack(S(2));
    delete Move;
    EXPECT_EQ(Show(2), "9S 8S 7S");
    EXPECT_EQ(Show(4), "TS");
}

TEST_F(DropTest, ASuitRunOnAFoundationScoresEachCardAndUndoesTogether) {
    Deal(gnKlondike, 3);
    ClearTable();
    Build(9, 2, 4); // hearts up to the 4
    Put(2, {"#KC", "7H", "6H", "5H"});
    // Pressing card 1 lifts 7H 6H 5H. The run lies downward, so it has to land turned round, 5
    // first on the 4, for one point a card.
    Drag(2, 1, 9);
    EXPECT_EQ(S(9).GetCount(), 7);
    EXPECT_EQ(Show(9), "AH 2H 3H 4H 5H 6H 7H");
    EXPECT_EQ(G.Score, 3);
    EXPECT_EQ(Show(2), "#KC");
    G.Undo();
    EXPECT_EQ(Show(2), "#KC 7H 6H 5H");
    EXPECT_EQ(Show(9), "AH 2H 3H 4H");
    EXPECT_EQ(G.Score, 0);
}

TEST_F(DropTest, SingleCardCheckRefusesGroupsEvenOntoAFoundation) {
    Deal(gnBakersDozen, 1);
    ClearTable();
    Build(13, 3, 2);
    Put(0, {"4S", "3S"});
    // The 3 alone would fit on the 2 of spades, so the refusal comes from the group's size.
    TMve* Move = Lift(0, 2, 13);
    EXPECT_EQ(SingleCardCheck(Move), nullptr);
    Move->PutBack(S(0));
    delete Move;
    Move = Lift(0, 1, 13);
    TMve* Chain = SingleCardCheck(Move);
    ASSERT_NE(Chain, nullptr);
    EXPECT_EQ(Chain->Kind, mkScoreUp);
    EXPECT_EQ(Chain->Next, Move);
    EXPECT_EQ(G.Score, 1);
    // Move is now part of the chain and is freed with it, so it gets no delete of its own.
    TMve::FreeChain(Chain);
}

TEST_F(DropTest, ABusyStackTakesNoDrop) {
    Deal(gnKlondike, 3);
    ClearTable();
    Put(2, {"8S"});
    Put(3, {"9H"});
    // The 8 of spades fits the 9 of hearts, as the second drag shows, so Busy alone is what stops
    // this one.
    S(3).Busy = 1;
    Drag(2, 0, 3);
    EXPECT_EQ(Show(2), "8S");
    EXPECT_EQ(Show(3), "9H");
    EXPECT_EQ(G.History.Count, 0);
    S(3).Busy = 0;
    Drag(2, 0, 3);
    EXPECT_EQ(Show(3), "9H 8S");
}

TEST_F(DropTest, TurningACardOverNeedsItOnTop) {
    Deal(gnKlondike, 3);
    ClearTable();
    Put(2, {"#8S", "#9H"});
    TMve Flip(mkFlip, nullptr);
    Flip.Cards = {S(2).Cards[0]};
    Flip.CardCount = 1;
    Flip.Source = &S(2);
    // The 8 lies under the 9 and may not be turned. The same move naming the top card is accepted
    // and handed back.
    EXPECT_EQ(KlondikeCheck(&Flip), nullptr);
    Flip.Cards = {S(2).Top()};
    EXPECT_EQ(KlondikeCheck(&Flip), &Flip);
}

class AutoTest : public TRulesTest {};

TEST_F(AutoTest, KlondikeFinishesItselfAndReportsTheWinAfterTheLastCardLands) {
    Deal(gnKlondike, 5);
    ClearTable();
    for (int Suit = 0; Suit < 4; ++Suit) Build(9 + Suit, Suit, 10);
    Put(2, {"KC", "QD", "JC"});
    Put(3, {"KD", "QC", "JD"});
    Put(4, {"KH", "QS", "JH"});
    Put(5, {"KS", "QH"});
    Put(6, {"JS"});
    G.RefreshTable();
    G.AutoStep(G.WindowCanvas());
    // An end check with cards in flight has to stay silent. The win is then announced from the
    // timer steps in Land, with no further EndCheck call.
    G.EndCheck(G.WindowCanvas());
    EXPECT_TRUE(Events().isEmpty()); // the cards are still in the air
    EXPECT_GT(G.GetMotions().Count, 0);
    Land();
    for (int F = 9; F <= 12; ++F) EXPECT_EQ(S(F).GetCount(), 13);
    EXPECT_EQ(G.Score, 12);
    EXPECT_EQ(Events(), QStringList{"message: Klondike: You win."});
    EXPECT_EQ(T.Host.Wins, 1);
    G.EndCheck(G.WindowCanvas());
    EXPECT_EQ(Events().size(), 1);
}

TEST_F(AutoTest, KlondikeWaitsWhileACardIsFaceDown) {
    Deal(gnKlondike, 5);
    ClearTable();
    for (int Suit = 0; Suit < 4; ++Suit) Build(9 + Suit, Suit, 11);
    Put(2, {"#KC", "QD"});
    Put(3, {"KD", "QC"});
    Put(4, {"KH", "QS"});
    Put(5, {"KS", "QH"});
    // All four queens are on top and fit their foundations, so the King lying face down under one
    // of them is what holds them back.
    G.AutoStep(G.WindowCanvas());
    Land();
    EXPECT_EQ(S(9).GetCount(), 11);
    EXPECT_EQ(S(2).GetCount(), 2);
}

TEST_F(AutoTest, KlondikeSendsAcesUpAtOnce) {
    Deal(gnKlondike, 5);
    ClearTable();
    Put(0, {"5C"});
    Put(1, {"AD"});
    Put(2, {"AS"});
    G.AutoStep(G.WindowCanvas());
    Land();
    EXPECT_EQ(Show(9 + 1), "AD"); // each Ace to the foundation of its suit
    EXPECT_EQ(Show(9 + 3), "AS");
    EXPECT_EQ(G.Score, 2);
    // Both Aces went up as one history entry, so a single Undo brings them back.
    G.Undo();
    EXPECT_EQ(Show(1), "AD");
    EXPECT_EQ(Show(2), "AS");
    EXPECT_EQ(G.Score, 0);
}

TEST_F(AutoTest, YukonMovesARedFiveOnlyWhenItIsSafe) {
    Deal(gnYukon, 5);
    struct TCase {
        int Clubs, Diamonds, Hearts, Spades;
        bool Moves;
    };
    // The 5 of hearts goes up with both black foundations at 4. Blacks at 3 and 3 will do once the
    // Ace of diamonds is up, but 4 and 3 without a diamond, or 3 and 2, hold it back.
    for (const TCase& C : {TCase{4, 0, 4, 3, false}, TCase{4, 0, 4, 4, true},
                           TCase{3, 1, 4, 3, true}, TCase{3, 1, 4, 2, false}}) {
        ClearTable();
        Build(7, 0, C.Clubs);
        Build(8, 1, C.Diamonds);
        Build(9, 2, C.Hearts);
        Build(10, 3, C.Spades);
        Put(0, {"KC", "5H"});
        G.AutoStep(G.WindowCanvas());
        Land();
        EXPECT_EQ(S(9).GetCount(), C.Hearts + (C.Moves ? 1 : 0))
            << C.Clubs << C.Diamonds << C.Hearts << C.Spades;
    }
    ClearTable(); // twos always go up
    Build(9, 2, 1);
    Put(0, {"KC", "2H"});
    G.AutoStep(G.WindowCanvas());
    Land();
    EXPECT_EQ(Show(9), "AH 2H");
}

TEST_F(AutoTest, NothingMovesByItselfWithAutoMoveOff) {
    Deal(gnYukon, 5);
    ClearTable();
    G.SetAutoMove(false);
    Put(0, {"AH"});
    G.AutoStep(G.WindowCanvas());
    EXPECT_EQ(Show(0), "AH");
    Deal(gnInterregnum, 5); // completing a foundation is no automatic move the player chose
    ClearTable();
    // Ace to queen makes twelve cards. The King completes the pile although it is a diamond on
    // clubs, and the top is then turned face down.
    for (int R = 1; R <= 12; ++R) S(9).Push(Up(R, 0));
    Put(1, {"KD"});
    G.AutoStep(G.WindowCanvas());
    EXPECT_EQ(S(9).GetCount(), 13);
    EXPECT_TRUE(S(9).Top()->FaceDown);
    EXPECT_EQ(G.Score, 1);
    G.Undo();
    EXPECT_EQ(Show(1), "KD");
    EXPECT_EQ(G.Score, 0);
}

TEST_F(AutoTest, FreeCellTakesTheCellsBeforeTheTableau) {
    Deal(gnFreeCell, 5);
    ClearTable();
    Build(12, 0, 2);
    Put(4, {"3C"});
    Put(0, {"4C"}); // a cell would give the 4 only after the 3
    Put(1, {"AD"});
    // The 4 of clubs does not fit on the 2 yet, so the Ace leaves the cells first, then the
    // tableau's 3 goes, and the 4 can follow.
    G.AutoStep(G.WindowCanvas());
    Land();
    EXPECT_EQ(Show(12), "AC 2C 3C 4C");
    EXPECT_EQ(Show(13), "AD");
    EXPECT_EQ(G.Score, 3);
    // The cells went first: the diamond Ace flew before the tableau's 3.
    std::vector<TCard*> Flown;
    // Done starts with the newest step, so inserting at the front lists the cards in the order
    // they flew.
    for (TMve* M = G.History.Done; M; M = M->Next)
        if (M->Kind == mkTransfer) Flown.insert(Flown.begin(), M->FirstCard());
    EXPECT_EQ(Flown, (std::vector<TCard*>{Card("AD"), Card("3C"), Card("4C")}));
}

TEST_F(AutoTest, SpiderCollectsAWholeSuitAndLeavesAMixedRun) {
    Deal(gnSpider, 5);
    ClearTable();
    for (int R = 13; R >= 1; --R) S(2).Push(Up(R, 3));
    // This column also runs from King to Ace, but its 7 is a heart among diamonds. It stays, and
    // the 13 points come from the spades.
    for (int R = 13; R >= 1; --R) S(3).Push(Up(R, R == 7 ? 2 : 1));
    G.AutoStep(G.WindowCanvas());
    Land();
    EXPECT_EQ(S(1).GetCount(), 13);
    EXPECT_TRUE(S(2).IsEmpty());
    EXPECT_EQ(S(3).GetCount(), 13);
    EXPECT_EQ(G.Score, 13);
}

TEST_F(AutoTest, ASecondAceGoesFourFoundationsAway) {
    Deal(gnSevenDevils, 5); // two packs, foundations 10..17
    ClearTable();
    TCard* Second = nullptr;
    for (TCard* C : G.Deck->Master)
        if (C && C->Rank == 1 && C->Suit == 1 && C != Card("AD")) Second = C;
    Put(2, {"AD"});
    Second->FaceDown = false;
    S(3).Push(Second);
    G.AutoStep(G.WindowCanvas());
    Land();
    // The first Ace takes 10 + suit 1 = 11; the second finds that taken and goes to 11 + 4 = 15.
    EXPECT_EQ(Show(11), "AD");
    EXPECT_EQ(S(15).Top(), Second);
}

class EndTest : public TRulesTest {};

TEST_F(EndTest, GolfIsLostOnlyWhenNoTableauCardFitsTheWaste) {
    Deal(gnGolf, 1);
    struct TCase {
        const char* Waste;
        std::vector<const char*> Tops;
        // -1 for a lost game, 0 for one that goes on, 1 for a win.
        int Result;
    };
    // Either neighbour of the 7 keeps the game alive. On a King the queen fits but the Ace does
    // not, as ranks do not wrap here.
    for (const TCase& C :
         {TCase{"7H", {"2S", "9S", "KS"}, -1}, TCase{"7H", {"2S", "8S", "KS"}, 0},
          TCase{"7H", {"6S"}, 0}, TCase{"KH", {"QS"}, 0}, TCase{"KH", {"AS", "2C"}, -1}}) {
        ClearTable();
        Put(1, {C.Waste});
        for (size_t I = 0; I < C.Tops.size(); ++I) Put(2 + int(I), {C.Tops[I]});
        EXPECT_EQ(GolfEnd(), C.Result) << C.Waste;
    }
    ClearTable();
    Put(1, {"7H"});
    EXPECT_EQ(GolfEnd(), 1); // an empty tableau wins
    ClearTable();
    Put(0, {"3D"});
    Put(1, {"7H"});
    Put(2, {"KS"});
    EXPECT_EQ(GolfEnd(), 0); // the stock still deals
}

TEST_F(EndTest, GolfLossIsAnnouncedOnce) {
    Deal(gnGolf, 1);
    ClearTable();
    Put(1, {"7H"});
    Put(2, {"2S"});
    G.EndCheck(G.WindowCanvas());
    // The second check finds the same lost position and must not repeat the message.
    G.EndCheck(G.WindowCanvas());
    EXPECT_EQ(Events(), QStringList{"message: Golf: You lose."});
    EXPECT_EQ(T.Host.Wins, 0);
}

TEST_F(EndTest, IdiotWinsWithTheAcesAloneAndLosesOnFourSuits) {
    Deal(gnIdiot, 1);
    ClearTable();
    Put(2, {"AC"});
    Put(3, {"AD"});
    Put(4, {"AH"});
    Put(5, {"AS"});
    EXPECT_EQ(IdiotEnd(), 1);
    ClearTable();
    Put(2, {"5C"});
    Put(3, {"AD"});
    Put(4, {"KH"});
    // The 3 covers the 2, so the four tops show four suits and no card can be discarded.
    Put(5, {"2S", "3S"});
    EXPECT_EQ(IdiotEnd(), -1);
    G.EndCheck(G.WindowCanvas());
    EXPECT_EQ(Events(), QStringList{"message: Idiot: You are dumb."});
    Deal(gnIdiot, 1);
    ClearTable();
    Put(2, {"5C"});
    Put(3, {"AD"});
    Put(4, {"KC"});
    Put(5, {"2S"});
    EXPECT_EQ(IdiotEnd(), 0); // two clubs: the 5 can go
    // Without the King the tops are three different suits, so it is the empty column that keeps
    // the game going.
    S(4).Pop();
    EXPECT_EQ(IdiotEnd(), 0); // an empty column
}

TEST_F(EndTest, GapsBlockedBehindKingsGoesOnWhileABlankCardIsLeft) {
    Deal(18, 1);
    ClearTable();
    // Each row: a King in front, the gap behind it, then two to queen.
    for (int Row = 0; Row < 4; ++Row) {
        S(13 * Row + 1).Push(Up(13, Row));
        // A row is stacks 13 * Row + 1 to 13 * Row + 13. The King takes the first, the second
        // stays empty and the 2 to queen fill the rest. No card follows a King, so all four gaps
        // are dead.
        for (int R = 2; R <= 12; ++R) S(13 * Row + R + 1).Push(Up(R, Row));
    }
    EXPECT_EQ(GapsEnd(), -1);
    EXPECT_EQ(G.Score, 0);
    S(0).Push(BlankCard());
    EXPECT_EQ(GapsEnd(), 0);
    // A row with its two in front and the King behind it: one card in place, still blocked.
    S(0).Pop();
    S(13 * 1 + 1).Pop();
    S(13 * 1 + 3).Pop();
    // The 2 moves from stack 16 to 14 and the King from 14 to 15. The gap is now 16, again right
    // behind the King.
    S(13 * 1 + 1).Push(Up(2, 1));
    S(13 * 1 + 2).Push(Up(13, 1));
    EXPECT_EQ(GapsEnd(), -1);
    EXPECT_EQ(G.Score, 1);
}

TEST_F(EndTest, PyramidNeedsStockAndWasteCleared) {
    Deal(29, 1);
    ClearTable();
    EXPECT_EQ(PyramidEnd(), 1);
    // A single card left on stack 2 turns the win back into a game that goes on.
    Put(2, {"5C"});
    EXPECT_EQ(PyramidEnd(), 0);
}

TEST_F(EndTest, SultanIsWonWithQueensAroundTheCentre) {
    Deal(44, 1);
    ClearTable();
    // Stack 6 is the centre and is left out. Up finds the first pack's card, so each of the four
    // queens lies on two of these eight stacks.
    for (int F = 2; F <= 10; ++F)
        if (F != 6) S(F).Push(Up(12, F % 4));
    EXPECT_EQ(SultanEnd(), 1);
    S(6).Push(Card("KH"));
    EXPECT_EQ(SultanEnd(), 1);
    Put(1, {"3C"});
    EXPECT_EQ(SultanEnd(), 0);
}

TEST_F(EndTest, SirTommyGoesOnWhileACardFitsAFoundation) {
    Deal(42, 1); // stock 0, waste 1, discard piles 2..5, foundations 6..9
    ClearTable();
    Build(6, 0, 4);
    Put(1, {"9D"});
    Put(2, {"6H"});
    // Foundation 6 waits for a 5 and the other three for an Ace, so neither the 9 nor the 6 fits,
    // and the stock is empty.
    EXPECT_EQ(SirTommyEnd(), -1);
    Put(3, {"5C"});
    EXPECT_EQ(SirTommyEnd(), 0);
    S(3).Pop();
    Put(1, {"AH"}); // an Ace on its way to an empty foundation is no loss
    EXPECT_EQ(SirTommyEnd(), 0);
    Put(0, {"KS"});
    // Taking the Ace away restores the lost position, so the 0 below is owed to the King in the
    // stock.
    S(1).Pop();
    EXPECT_EQ(SirTommyEnd(), 0); // the stock still deals
}

TEST_F(EndTest, StackTestAreaNeverEnds) {
    Deal(46, 1);
    // The game has no automatic rule and no end action, and asking for its end must still give 0.
    EXPECT_EQ(G.CallEndTest(), 0);
    EXPECT_EQ(G.AutoRule, nullptr);
    EXPECT_EQ(G.EndAction, nullptr);
}

} // namespace
