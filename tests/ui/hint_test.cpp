// Hint in the window: it plays the solver's first step as the player plays it, waits for
// cards in flight, does nothing once the deal is over, and anything the player does ends it.
#include "tests/ui/ui_fixture.h"

#include "cards/rand.h"
#include "engine/deal_record.h"
#include "rules/rules.h"
#include "solver/actions.h"
#include "solver/position.h"
#include "solver/quiet_game.h"
#include "solver/solver.h"
#include "stacks/stack.h"
#include "tests/support/fresh_picture.h"
#include "ui/hint_command.h"
#include "ui/table_notice.h"
#include "ui/table_view.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QThread>

#include <functional>
#include <vector>

namespace {

constexpr int Patience = 30000; // ms a hint may take on a busy machine

QPoint StockPoint(const TGame& G) {
    const TStack& S = *G.GetStack(G.StockIdx);
    return QPoint(S.X + G.CardWidth / 2, S.Y + G.CardHeight / 2);
}

// What the solver, asked as the window asks it, makes of position From of the deal, and the
// position its first step leads to when played with automatic moves on or off.
struct TExpected {
    TSolveResult R;
    TPosition After;
};

TExpected Expect(int GameNo, uint32_t DealNo, const TPosition& From, const TBudget& Budget,
                 bool AutoMove) {
    TExpected E{TSolver(GameNo, DealNo, From).Solve(Budget), {}};
    TQuietGame Seat(GameNo, DealNo);
    Seat.GetGame().SetAutoMove(AutoMove);
    TPositionCodec Codec(Seat.GetGame());
    Codec.Restore(From);
    for (const TAction& A : E.R.Next) EXPECT_TRUE(PlayAction(Seat.GetGame(), Seat.Canvas(), A));
    E.After = Codec.Save();
    return E;
}

} // namespace

class HintTest : public TFormTest {
protected:
    void StartWith(bool AutoMove) {
        WriteQuietIni({}, AutoMove);
        Start();
        Form->show(); // the notice shows only on a window that does
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }
    void Deal(int GameNo, uint32_t DealNo) {
        Form->Menu.GameMenuItems[size_t(GameNo)]->trigger();
        DealRand->SetSeed(DealNo);
        Form->Menu.NewMItm->trigger();
        ASSERT_EQ(G().GetGameIndex(), GameNo);
        ASSERT_EQ(DealRand->SavedSeed, DealNo);
    }
    TPosition Here() { return THintCommand::Snapshot(G()); }
    THintCommand& Hint() { return Form->Hint(); }
    std::string Notice() { return Form->TableNotice().Shown().toStdString(); }
    bool Settled() { return !Hint().Active() && !G().IsAnimating(); }
    bool WaitSettled() {
        return QTest::qWaitFor([&] { return Settled(); }, Patience);
    }
    // The number of steps undo can take back.
    int UndoSteps() { return G().History.Count; }
};

struct THintCase {
    int GameNo;
    uint32_t DealNo;
    TBudget Budget;
    bool AutoMove;
    TVerdict Verdict;
};

// A winnable Klondike deal, a Golf deal beyond the budget, and Pyramid, whose step is a
// pick and the click that pairs it: Hint plays the step the solver names from the table's
// position, tells whether it is sure, and Undo takes the step back.
TEST_F(HintTest, PlaysTheSolversFirstStepAsThePlayersOwn) {
    const THintCase Cases[] = {
        {gnKlondike, 7, {20000, 60, 256}, false, TVerdict::Winnable},
        {gnKlondike, 7, {20000, 60, 256}, true, TVerdict::Winnable},
        {gnFreeCell, 1, {20000, 60, 256}, false, TVerdict::Winnable},
        {gnGolf, 1, {2000, 60, 256}, false, TVerdict::Unknown},
        {gnPyramid, 12, {50, 60, 256}, false, TVerdict::Unknown},
    };
    for (const THintCase& C : Cases) {
        SCOPED_TRACE(C.GameNo);
        StartWith(C.AutoMove);
        Hint().Budget = C.Budget;
        Deal(C.GameNo, C.DealNo);
        const TPosition Start = Here();
        const TExpected E = Expect(C.GameNo, C.DealNo, Start, C.Budget, C.AutoMove);
        ASSERT_EQ(E.R.Verdict, C.Verdict);
        ASSERT_FALSE(E.R.Next.empty());
        const int Steps = UndoSteps();
        Form->Menu.HintMItm->trigger();
        EXPECT_TRUE(Hint().Searching());
        EXPECT_EQ(Notice(), THintCommand::LookingText().toStdString());
        ASSERT_TRUE(WaitSettled());
        EXPECT_EQ(Here(), E.After);
        EXPECT_EQ(Notice(),
                  C.Verdict == TVerdict::Unknown ? THintCommand::LikelyText().toStdString() : "");
        EXPECT_TRUE(G().IsPlayed());
        // One step of the history, as the mouse's would be; automatic moves add their own.
        if (C.AutoMove)
            EXPECT_GT(UndoSteps(), Steps);
        else
            EXPECT_EQ(UndoSteps(), Steps + 1);
        while (UndoSteps() > Steps) Form->Menu.UndoMItm->trigger();
        EXPECT_EQ(Here(), Start);
        Form.reset();
    }
}

// Every game, those played by clicks alone too: at the window's own size and points, the
// hint plays the step the solver names (or, with none, moves nothing).
TEST_F(HintTest, WorksInEveryGame) {
    const TBudget Budget{300, 60, 256};
    StartWith(false);
    Hint().Budget = Budget;
    Hint().MarkMs = Hint().StepMs = 1;
    for (int GameNo = 0; GameNo < GameCount; ++GameNo) {
        SCOPED_TRACE(GameNo);
        Deal(GameNo, 1);
        const TPosition Start = Here();
        const TExpected E = Expect(GameNo, 1, Start, Budget, false);
        Form->Menu.HintMItm->trigger();
        ASSERT_TRUE(WaitSettled());
        EXPECT_EQ(Here(), E.After)
            << (E.R.Next.empty() ? "" : ScriptLine(E.R.Next[0]).toStdString());
    }
}

// The cards are ringed on the window alone, the table picture untouched, and once played
// the window shows the table as a full redraw does.
TEST_F(HintTest, TheCardsAreRingedOnTheWindowBeforeTheyMove) {
    StartWith(false);
    Hint().Budget = {20000, 60, 256};
    Deal(gnKlondike, 7);
    const TPosition Start = Here();
    Form->Menu.HintMItm->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Hint().GetMarks().Shown(); }, Patience));
    EXPECT_EQ(Here(), Start);
    EXPECT_TRUE(SamePixels(G().TableBitmap, FreshTable(G())));
    const QRect Ring = Hint().GetMarks().Areas().front().ToQRect();
    const QImage Window = Form->Table().Image();
    EXPECT_NE(Window.copy(Ring), FreshWindow(G()).copy(Ring));
    EXPECT_EQ(Window.pixel(Ring.center().x(), Ring.top() + 1), 0xFFFFD400);
    ASSERT_TRUE(WaitSettled());
    EXPECT_NE(Here(), Start);
    EXPECT_TRUE(SamePixels(Form->Table().Image(), FreshWindow(G())));
}

// A deal that is over, lost or won, gets no hint: no search, nothing moves, nothing told.
TEST_F(HintTest, AfterTheDealIsOverHintDoesNothing) {
    StartWith(false);
    Deal(gnGolf, 3);
    G().SetGameOver(true);
    const TPosition Start = Here();
    Form->Menu.HintMItm->trigger();
    EXPECT_FALSE(Hint().Active());
    QTest::qWait(200);
    EXPECT_EQ(Here(), Start);
    EXPECT_EQ(Notice(), "");
}

// A position from which no win is left is told so, and nothing moves.
TEST_F(HintTest, ALostPositionIsToldAndNothingMoves) {
    StartWith(false);
    Hint().Budget = {20000, 60, 256};
    Deal(gnGolf, 3);
    const TPosition Start = Here();
    Form->Menu.HintMItm->trigger();
    ASSERT_TRUE(WaitSettled());
    EXPECT_EQ(Notice(), THintCommand::LostText().toStdString());
    EXPECT_EQ(Here(), Start);
}

// A stock click whose card flies home by itself: the hint waits for it to land and then
// plays the step found from the landed position.
TEST_F(HintTest, WhileCardsFlyTheHintWaitsAndThenPlays) {
    StartWith(true);
    const TBudget Budget{2000, 60, 256};
    Hint().Budget = Budget;
    uint32_t Flying = 0;
    for (uint32_t DealNo = 1; DealNo < 200 && !Flying; ++DealNo) {
        Deal(gnKlondike, DealNo);
        QTest::mouseClick(&Form->Table(), Qt::LeftButton, {}, StockPoint(G()));
        if (G().IsAnimating()) Flying = DealNo;
    }
    ASSERT_NE(Flying, 0U);
    Form->Menu.HintMItm->trigger();
    EXPECT_TRUE(Hint().Active());
    EXPECT_FALSE(Hint().Searching());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !G().IsAnimating(); }, Patience));
    const TPosition Landed = Here();
    const TExpected E = Expect(gnKlondike, Flying, Landed, Budget, true);
    ASSERT_FALSE(E.R.Next.empty());
    ASSERT_TRUE(WaitSettled());
    EXPECT_EQ(Here(), E.After);
}

// Whatever the player does while a hint is under way ends it, and the search's answer,
// even one already on its way, never plays.
TEST_F(HintTest, AnythingThePlayerDoesEndsTheHint) {
    struct TCase {
        const char* Name;
        TBudget Budget;
        std::function<void(TPatForm&)> Act;
    };
    const TCase Cases[] = {
        {"a click",
         {1000000, 60, 512},
         [](TPatForm& F) {
             QTest::mouseClick(&F.Table(), Qt::LeftButton, {}, StockPoint(F.GetGame()));
         }},
        {"a quick answer, then a click",
         {200, 60, 256},
         [](TPatForm& F) {
             QThread::msleep(300); // the answer is queued by now
             QTest::mouseClick(&F.Table(), Qt::LeftButton, {}, StockPoint(F.GetGame()));
         }},
        {"a second Hint", {1000000, 60, 512}, [](TPatForm& F) { F.Menu.HintMItm->trigger(); }},
        {"a key", {1000000, 60, 512}, [](TPatForm& F) { F.FormKeyDown(Qt::Key_Right); }},
        {"a menu command",
         {1000000, 60, 512},
         [](TPatForm& F) { F.Menu.ThisStatsMItm->trigger(); }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        StartWith(false);
        Hint().Budget = C.Budget;
        Deal(gnKlondike, 5);
        Form->Menu.HintMItm->trigger();
        ASSERT_TRUE(Hint().Searching());
        C.Act(*Form);
        EXPECT_FALSE(Hint().Active());
        EXPECT_EQ(Notice(), "");
        const TPosition After = Here();
        QTest::qWait(Hint().MarkMs + 400);
        EXPECT_EQ(Here(), After);
        EXPECT_FALSE(Hint().GetMarks().Shown());
        Form.reset();
    }
}

// The menu's items, submenus opened, separators left out.
void MenuItems(const QMenu& Menu, QList<QAction*>& Out) {
    for (QAction* A : Menu.actions()) {
        if (A->menu())
            MenuItems(*A->menu(), Out);
        else if (!A->isSeparator())
            Out << A;
    }
}

// Every command of the menu bar but Hint and Quit, one after another on a hint under way.
TEST_F(HintTest, EveryMenuCommandEndsTheHint) {
    StartWith(false);
    Hint().Budget = {1000000, 60, 512};
    QList<QAction*> Items;
    for (QAction* A : Form->menuBar()->actions()) MenuItems(*A->menu(), Items);
    ASSERT_GT(Items.size(), GameCount);
    for (QAction* A : Items) {
        if (A == Form->Menu.HintMItm || A == Form->Menu.QuitMItm) continue;
        SCOPED_TRACE(A->text().toStdString());
        Form->Menu.HintMItm->trigger();
        ASSERT_TRUE(Hint().Searching());
        A->trigger();
        EXPECT_FALSE(Hint().Active());
    }
}

// A press while the hint flies cards puts them back where they were, and the press plays.
TEST_F(HintTest, APressWhileTheHintFliesPutsTheCardsBack) {
    StartWith(false);
    Hint().Budget = {20000, 60, 256};
    Deal(gnFreeCell, 1);
    const TPosition Start = Here();
    Form->Menu.HintMItm->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Hint().HoldsCards(); }, Patience));
    ASSERT_NE(G().InHand, nullptr);
    Form->FormMouseMove(QPoint(1, 1)); // the mouse leaves the hint's cards alone
    Form->FormMouseUp(Qt::LeftButton, QPoint(1, 1));
    EXPECT_TRUE(Hint().HoldsCards());
    Form->FormMouseDown(Qt::RightButton, {}, QPoint(1, 1), false);
    EXPECT_FALSE(Hint().Active());
    EXPECT_EQ(G().InHand, nullptr);
    EXPECT_EQ(Here(), Start);
    EXPECT_TRUE(SamePixels(Form->Table().Image(), FreshWindow(G())));
}

// Taking the position for the solver changes nothing: not the cards, faces, counters,
// score, pick or history, nor the pictures.
TEST_F(HintTest, TakingThePositionChangesNothing) {
    StartWith(false);
    Deal(gnPyramid, 12);
    // A pick: the first top card of the pyramid that is no king stays selected.
    for (int S = 0; S < G().StackCount && PyramidPick == 0; ++S) {
        const TStack& St = *G().GetStack(S);
        if (St.IsEmpty() || St.Top()->Rank == 13) continue;
        QPoint P;
        if (PressPoint(G(), {TAction::Click, uint8_t(S), TAction::Top, 0}, P))
            QTest::mouseClick(&Form->Table(), Qt::LeftButton, {}, P);
    }
    ASSERT_NE(PyramidPick, 0);
    const QByteArray Before = DealRecord(G(), *DealRand);
    const QImage Window = Form->Table().Image(), Table = G().TableBitmap;
    const int Steps = UndoSteps(), Score = G().Score, Pick = PyramidPick;
    const uint32_t Seed = DealRand->Seed;
    std::vector<int> Flags;
    for (int S = 0; S < G().StackCount; ++S) Flags.push_back(G().GetStack(S)->ShowFlags);
    const TPosition P = Here();
    EXPECT_EQ(DealRecord(G(), *DealRand), Before);
    EXPECT_TRUE(SamePixels(Form->Table().Image(), Window));
    EXPECT_TRUE(SamePixels(G().TableBitmap, Table));
    EXPECT_EQ(UndoSteps(), Steps);
    EXPECT_EQ(G().Score, Score);
    EXPECT_EQ(PyramidPick, Pick);
    EXPECT_EQ(DealRand->Seed, Seed);
    for (int S = 0; S < G().StackCount; ++S)
        EXPECT_EQ(G().GetStack(S)->ShowFlags, Flags[size_t(S)]);
    EXPECT_EQ(P.Bytes[8], Pick);
}

// Hint comes just before Quit, which stays the Game menu's last item, and H is no other
// command's key.
TEST_F(HintTest, HintIsInTheGameMenuBeforeQuitOnH) {
    StartWith(false);
    EXPECT_EQ(Form->Menu.HintMItm->text(), "&Hint");
    EXPECT_EQ(Form->Menu.HintMItm->shortcut().toString(), "H");
    const QList<QAction*> Items = Form->menuBar()->actions().front()->menu()->actions();
    ASSERT_GE(Items.size(), 2);
    EXPECT_EQ(Items.back(), Form->Menu.QuitMItm);
    EXPECT_EQ(Items[Items.size() - 2], Form->Menu.HintMItm);
    int OnH = 0;
    for (const QAction* A : Form->findChildren<QAction*>())
        OnH += A->shortcut() == QKeySequence(Qt::Key_H) ? 1 : 0;
    EXPECT_EQ(OnH, 1);
}
