/*
 * Checks that a game's history can take user actions back and repeat them. Some tests change the
 * table by hand and record the matching chain of TMve steps through Record; others make real moves
 * with the fixture's drags. Both then compare snapshots from PositionOf around Undo, Redo and
 * RestoreBookmark. A recorded step describes a change already made, so a builder must alter cards,
 * counters or score itself. Undo returns false when it took an action back and true when it did
 * not.
 */
#include "rules/game_table.h"
#include "tests/core/area_fixture.h"

namespace {

using GameHistory = AreaTest;

// Performs and records one user action made of the steps Build adds (each new step at the
// head), as a rule would.
template <typename F> void Record(TGame& G, F Build) {
    TMve* Head = nullptr;
    Build(Head);
    // A failing assertion leaves only this helper, which must return void for that; the calling
    // test then runs on.
    ASSERT_TRUE(G.History.Push(Head));
}

// Moves the cards through the step itself: TakeCards lifts them off From into M and PutBack lays
// them on To. CardCount is set first because TakeCards is given only the stack.
TMve* Transfer(TStack& From, TStack& To, int Count, TMve* Next) {
    TMve* M = new TMve(mkTransfer, Next);
    M->CardCount = Count;
    M->Source = &From;
    M->Dest = &To;
    M->TakeCards(From);
    M->PutBack(To);
    return M;
}

TEST_F(GameHistory, TransferTurnOverAndScoreAreUndoneInReverseOrder) {
    // The rule moved two cards, turned the newly exposed card over and scored.
    TCard* Exposed = S(6).Cards[1];
    // Stack 6 is dealt four cards, so with two moved off, index 1 becomes the top. It is turned
    // down before the snapshot, as that is the state undo has to bring back.
    Exposed->FaceDown = true;
    const TPosition Before = PositionOf(G);
    const int Score = G.Score;
    Record(G, [&](TMve*& Head) {
        Head = Transfer(S(6), S(9), 2, Head);
        Exposed->FaceDown = false;
        Head = TMve::CreateCard(Exposed, mkFlip, Head);
        Head->Source = &S(6);
        ++G.Score;
        Head = new TMve(mkScoreUp, Head);
    });
    const TPosition After = PositionOf(G);
    EXPECT_FALSE(G.Undo());
    EXPECT_EQ(PositionOf(G), Before);
    EXPECT_TRUE(Exposed->FaceDown);
    EXPECT_EQ(G.Score, Score);
    G.Redo();
    EXPECT_EQ(PositionOf(G), After);
    EXPECT_FALSE(Exposed->FaceDown);
    EXPECT_EQ(G.Score, Score + 1);
}

TEST_F(GameHistory, RotationUndonePutsTheBottomCardBackOnTop) {
    TStack& Stock = S(9);
    const TPosition Before = PositionOf(G);
    TCard* Top = Stock.Top();
    Record(G, [&](TMve*& Head) {
        Stock.PushBottom(Stock.Pop());
        Head = TMve::CreateTransfer(&Stock, Top, Head, &Stock);
        // Kind is changed afterwards, since CreateTransfer is given none; it tells the history
        // that the card went underneath instead of on top.
        Head->Kind = mkTopToBottom;
    });
    EXPECT_EQ(Stock.Bottom(), Top);
    G.Undo();
    EXPECT_EQ(PositionOf(G), Before);
    G.Redo();
    EXPECT_EQ(Stock.Bottom(), Top);
    EXPECT_EQ(Stock.GetCount(), 16);
}

TEST_F(GameHistory, TopToBottomBetweenTwoStacks) {
    const TPosition Before = PositionOf(G);
    TCard* Top = S(0).Top();
    Record(G, [&](TMve*& Head) {
        S(3).PushBottom(S(0).Pop());
        // The receiving stack comes first and the giving stack last, an order the rotation test
        // cannot show because both are the same there.
        Head = TMve::CreateTransfer(&S(3), Top, Head, &S(0));
        Head->Kind = mkTopToBottom;
    });
    const TPosition After = PositionOf(G);
    G.Undo();
    EXPECT_EQ(PositionOf(G), Before);
    G.Redo();
    EXPECT_EQ(PositionOf(G), After);
    EXPECT_EQ(S(3).Bottom(), Top);
}

TEST_F(GameHistory, CountersGoBackAndForth) {
    TStack& Stock = S(9);
    Record(G, [&](TMve*& Head) {
        // Both steps form one action, so one undo takes the counter from 2 to 0 and one redo from
        // 0 to 2.
        Stock.SetCounter(Stock.GetCounter() + 1);
        Head = new TMve(mkCounterUp, Head);
        Head->Source = &Stock;
        Stock.SetCounter(Stock.GetCounter() + 1);
        Head = new TMve(mkCounterUp, Head);
        Head->Source = &Stock;
    });
    Record(G, [&](TMve*& Head) {
        S(10).SetCounter(1);
        S(10).SetCounter(0);
        Head = new TMve(mkCounterReset, Head);
        Head->Source = &S(10);
    });
    S(10).SetCounter(0);
    G.Undo();
    EXPECT_EQ(S(10).GetCounter(), 1);
    G.Undo();
    EXPECT_EQ(Stock.GetCounter(), 0);
    G.Redo();
    EXPECT_EQ(Stock.GetCounter(), 2);
    G.Redo();
    EXPECT_EQ(S(10).GetCounter(), 0);
}

TEST_F(GameHistory, ScoreBoxFollowsUndo) {
    Record(G, [&](TMve*& Head) {
        G.Score = 10;
        Head = new TMve(mkScoreUp, Head);
    });
    G.DrawScore(G.TableCanvas());
    const QImage Ten = G.TableBitmap.copy(G.ScoreRect.ToQRect());
    G.Undo();
    EXPECT_EQ(G.Score, 9);
    // Redrawn on green: the shorter number leaves nothing of the longer one.
    const QImage Nine = G.TableBitmap.copy(G.ScoreRect.ToQRect());
    EXPECT_NE(Nine, Ten);
    // The score is 9 already. Drawing it once more must change no pixel, which shows that undo had
    // redrawn the box itself.
    G.Score = 9;
    G.DrawScore(G.TableCanvas());
    EXPECT_EQ(G.TableBitmap.copy(G.ScoreRect.ToQRect()), Nine);
}

// A game whose score comes from its position has the score recomputed after undo and redo,
// from the position restored; the score steps of its chains count for nothing then.
int FoundationCardsTimesTen() {
    int N = 0;
    for (int I = Game->FoundLo; I <= Game->FoundHi; ++I) N += Game->GetStack(I)->GetCount();
    return 10 * N;
}

TEST(ScoreProcedure, UndoAndRedoShowTheScoreOfThePositionTheyRestore) {
    TGameRows Rows = GameTable;
    Rows[gnKlondike].ScoreProc = FoundationCardsTimesTen;
    TTestGame T(640, 480, 1, Rows);
    TGame& G = *T.G;
    ASSERT_TRUE(G.SelectGame(gnKlondike));
    G.StartDeal();
    TStack& Column = *G.GetStack(2);
    TStack& Foundation = *G.GetStack(9);
    Record(G, [&](TMve*& Head) {
        Head = Transfer(Column, Foundation, 1, Head);
        ++G.Score;
        Head = new TMve(mkScoreUp, Head);
    });
    ASSERT_EQ(G.Score, 1);
    G.Undo();
    EXPECT_EQ(G.Score, 0);
    G.Redo();
    // One card on the foundations gives 10 * 1 = 10, where the mkScoreUp step alone would give 0 +
    // 1 = 1. The undo below must then reach 0, not 10 - 1 = 9.
    EXPECT_EQ(G.Score, 10);
    G.Undo();
    EXPECT_EQ(G.Score, 0);
}

TEST_F(GameHistory, NothingToUndoSaysSoAndBeeps) {
    const TPosition Before = PositionOf(G);
    EXPECT_TRUE(G.Undo());
    EXPECT_EQ(T.Host.Events,
              (QStringList{"message: Stack Test Area: Nothing Left to Undo.", "beep"}));
    EXPECT_EQ(PositionOf(G), Before);
}

TEST_F(GameHistory, NothingToRedoOnlyBeeps) {
    G.Redo();
    EXPECT_EQ(T.Host.Events, QStringList{"beep"});
}

TEST_F(GameHistory, ANewMoveAfterUndoDiscardsWhatWasUndone) {
    ASSERT_TRUE(DragTop(0, 9));
    G.Undo();
    ASSERT_TRUE(DragTop(1, 9));
    const TPosition After = PositionOf(G);
    G.Redo();
    EXPECT_EQ(T.Host.Events, QStringList{"beep"});
    EXPECT_EQ(PositionOf(G), After);
}

TEST_F(GameHistory, BookmarkRestoredAndReplayed) {
    ASSERT_TRUE(DragTop(0, 9));
    G.SetBookmark();
    const TPosition AtMark = PositionOf(G);
    ASSERT_TRUE(DragTop(1, 10));
    ASSERT_TRUE(Drag(S(2).Cards[1], S(3)));
    ASSERT_TRUE(DragTop(9, 4));
    const TPosition AtEnd = PositionOf(G);
    G.RestoreBookmark();
    EXPECT_EQ(PositionOf(G), AtMark);
    EXPECT_EQ(G.History.Count, 1);
    // Three drags followed the mark, yet four redos must pass without a beep; only a fifth finds
    // nothing left.
    for (int K = 0; K < 4; ++K) G.Redo();
    EXPECT_EQ(PositionOf(G), AtEnd);
    EXPECT_TRUE(T.Host.Events.isEmpty());
    G.Redo();
    EXPECT_EQ(T.Host.Events, QStringList{"beep"});
}

TEST_F(GameHistory, RestoreWithoutABookmarkGoesBackToTheDealAndSaysSoOnce) {
    const TPosition Dealt = PositionOf(G);
    ASSERT_TRUE(DragTop(0, 9));
    ASSERT_TRUE(DragTop(5, 6));
    // With no mark set, both drags are taken back, and running out of history is reported just as
    // a single undo would report it.
    G.RestoreBookmark();
    EXPECT_EQ(PositionOf(G), Dealt);
    EXPECT_EQ(T.Host.Events,
              (QStringList{"message: Stack Test Area: Nothing Left to Undo.", "beep"}));
}

TEST_F(GameHistory, AfterTheEndNothingIsUndoneOrRedone) {
    ASSERT_TRUE(DragTop(0, 9));
    ASSERT_TRUE(DragTop(1, 9));
    // Leaves one action to undo and one to redo, so both calls below would have work to do if the
    // game were not over.
    G.Undo();
    G.SetGameOver(true);
    const TPosition Over = PositionOf(G);
    EXPECT_TRUE(G.Undo());
    G.Redo();
    G.RestoreBookmark();
    EXPECT_EQ(PositionOf(G), Over);
    EXPECT_TRUE(T.Host.Events.isEmpty());
}

TEST_F(GameHistory, NothingIsUndoneWhileCardsAreInHand) {
    ASSERT_TRUE(DragTop(0, 9));
    const TPosition Moved = PositionOf(G);
    const std::optional<QPoint> At = PointOf(S(9).Top());
    ASSERT_TRUE(At);
    G.PressCard(Screen(), *At);
    ASSERT_NE(G.InHand, nullptr);
    EXPECT_TRUE(G.Undo());
    G.RestoreBookmark();
    G.Redo();
    EXPECT_TRUE(T.Host.Events.isEmpty());
    G.Drop(Screen(), *At); // back where it came from
    EXPECT_EQ(PositionOf(G), Moved);
    // The refusal lasts only while cards are in hand: the drag recorded at the start is still
    // there and now goes back.
    G.Undo();
    EXPECT_EQ(S(0).GetCount(), 4);
}

TEST_F(GameHistory, ANewDealClearsTheHistory) {
    ASSERT_TRUE(DragTop(0, 9));
    Deal(2);
    EXPECT_EQ(G.History.Count, 0);
    EXPECT_EQ(G.History.Done, nullptr);
    EXPECT_TRUE(G.Undo());
}

} // namespace
