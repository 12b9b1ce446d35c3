// The solver: positions come back exactly, every win it finds plays to a win through the
// driver, and every deal it calls not winnable is lost in a plain search of all actions.

#include "engine/game.h"
#include "solver/actions.h"
#include "solver/estimate.h"
#include "solver/position.h"
#include "solver/quiet_game.h"
#include "solver/solver.h"
#include "stacks/stack.h"
#include "tools/cli/cli_window.h"
#include "tools/cli/script.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <algorithm>
#include <climits>
#include <deque>
#include <set>
#include <vector>

namespace {

// Plays the first action that changes the position; false when none does.
bool StepOn(TQuietGame& Seat, TPositionCodec& Codec, const TPosition& From, TAction& Played) {
    TGame& G = Seat.GetGame();
    for (const TAction& A : CandidateActions(G, false)) {
        Codec.Restore(From);
        if (!PlayAction(G, Seat.Canvas(), A) || Codec.Save() == From || G.IsGameOver()) continue;
        Played = A;
        return true;
    }
    Codec.Restore(From);
    return false;
}

// A few steps into a deal of every game, then back to each position and the same step
// again: it must lead where it led before, so the position held everything that matters.
TEST(SolverPosition, RestoredPositionsPlayOnAlike) {
    for (int GameNo = 0; GameNo < GameCount; ++GameNo) {
        SCOPED_TRACE(GameNo);
        TQuietGame Seat(GameNo, 7);
        TPositionCodec Codec(Seat.GetGame());
        std::vector<TPosition> Line{Codec.Save()};
        std::vector<TAction> Steps;
        TAction A;
        while (Steps.size() < 6 && StepOn(Seat, Codec, Line.back(), A)) {
            Steps.push_back(A);
            Line.push_back(Codec.Save());
        }
        for (size_t I = Steps.size(); I-- > 0;) {
            Codec.Restore(Line[I]);
            EXPECT_EQ(Codec.Save(), Line[I]);
            ASSERT_TRUE(PlayAction(Seat.GetGame(), Seat.Canvas(), Steps[I]));
            EXPECT_EQ(Codec.Save(), Line[I + 1]) << ScriptLine(Steps[I]).toStdString();
        }
    }
}

// FreeCell's free cells play alike: the same cards in other cells give the same key.
TEST(SolverPosition, AlikeCellsShareAKey) {
    TQuietGame Seat(gnFreeCell, 3);
    TGame& G = Seat.GetGame();
    TPositionCodec Codec(G);
    const TPosition Start = Codec.Save();
    ASSERT_TRUE(PlayAction(G, Seat.Canvas(), {TAction::Drag, 4, TAction::Top, 0}));
    const TPosition InFirst = Codec.Save();
    Codec.Restore(Start);
    ASSERT_TRUE(PlayAction(G, Seat.Canvas(), {TAction::Drag, 4, TAction::Top, 2}));
    const TPosition InThird = Codec.Save();
    EXPECT_NE(InFirst, InThird);
    EXPECT_EQ(Codec.Key(InFirst), Codec.Key(InThird));
    EXPECT_NE(Codec.Key(InFirst), Codec.Key(Start));
}

TEST(SolverActions, ScriptLinesReadBack) {
    const TAction Cases[] = {{TAction::Click, 0, TAction::Top, 0},
                             {TAction::Click, 12, 3, 0},
                             {TAction::DoubleClick, 5, TAction::Top, 0},
                             {TAction::Drag, 4, 0, 11}};
    for (const TAction& A : Cases) {
        TAction Back;
        ASSERT_TRUE(FromScriptLine(ScriptLine(A), Back)) << ScriptLine(A).toStdString();
        EXPECT_EQ(Back, A);
    }
    TAction Unused;
    for (const char* Bad : {"drag 4 0", "click", "undo", "click 1 2 3", "drag 1 -1 2"})
        EXPECT_FALSE(FromScriptLine(Bad, Unused)) << Bad;
}

struct TDeal {
    int GameNo;
    uint32_t DealNo;
};

// Drags the drop rule is asked about up front, free cells that play alike, and the deal
// numbers of the driver's own window: a line found through all that must still win.
TEST(Solver, WinsReplayThroughTheDriver) {
    const TDeal Cases[] = {
        {gnFreeCell, 1}, {gnSeahavenNarrow, 0}, {gnBakersDozen, 8}, {gnBeleagueredCastle, 0},
        {gnYukon, 2},    {gnShamrocks, 3},      {gnInterregnum, 1}, {gnAgnesI, 2},
        {gnScorpion, 9}, {gnDemon, 2},          {gnGolf, 74},       {gnPyramid, 12}};
    for (const TDeal& D : Cases) {
        SCOPED_TRACE(D.GameNo);
        const TSolveResult R = TSolver(D.GameNo, D.DealNo).Solve({20000, 60, 256});
        ASSERT_EQ(R.Verdict, TVerdict::Winnable);
        ASSERT_FALSE(R.Next.empty());
        EXPECT_TRUE(std::equal(R.Next.begin(), R.Next.end(), R.Line.begin()));
        QString Text;
        for (const TAction& A : R.Line) Text += ScriptLine(A) + "\n";
        TCliWindow W;
        QStringList Printed;
        W.GetHost().Out = [&Printed](const QString& Line) { Printed << Line; };
        W.OpenDeal(D.GameNo, D.DealNo);
        W.RunTimerDown();
        QTextStream In(&Text);
        TScript Script(W);
        ASSERT_TRUE(Script.Run(In)) << Script.Error.toStdString();
        ASSERT_FALSE(Printed.isEmpty());
        EXPECT_TRUE(Printed.last().endsWith("You win.")) << Printed.last().toStdString();
    }
}

// Every click and double click on every card and empty stack, every drag from every card
// to every stack: more than the solver tries, on exact positions, breadth first.
bool PlainSearchWins(int GameNo, uint32_t DealNo, long& Seen) {
    TQuietGame Seat(GameNo, DealNo);
    TGame& G = Seat.GetGame();
    TPositionCodec Codec(G);
    std::set<std::vector<uint8_t>> Known{Codec.Save().Bytes};
    std::deque<TPosition> Waiting{Codec.Save()};
    while (!Waiting.empty()) {
        const TPosition P = Waiting.front();
        Waiting.pop_front();
        Codec.Restore(P);
        std::vector<TAction> All;
        for (int S = 0; S < G.StackCount; ++S) {
            const int Count = G.GetStack(S)->GetCount();
            All.push_back({TAction::Click, uint8_t(S), TAction::Top, 0});
            for (int I = 0; I < Count; ++I) {
                All.push_back({TAction::Click, uint8_t(S), uint8_t(I), 0});
                All.push_back({TAction::DoubleClick, uint8_t(S), uint8_t(I), 0});
                for (int T = 0; T < G.StackCount; ++T)
                    All.push_back({TAction::Drag, uint8_t(S), uint8_t(I), uint8_t(T)});
            }
        }
        for (const TAction& A : All) {
            Codec.Restore(P);
            if (!PlayAction(G, Seat.Canvas(), A)) continue;
            if (G.IsGameOver() && G.CallEndTest() == erWon) return true;
            TPosition Q = Codec.Save();
            if (!G.IsGameOver() && Known.insert(Q.Bytes).second) Waiting.push_back(std::move(Q));
        }
    }
    Seen = long(Known.size());
    return false;
}

TEST(Solver, NotWinnableHoldsInAPlainSearch) {
    const TDeal Cases[] = {
        {gnAuldLangSyne, 3}, {gnTamOShanter, 3}, {gnBeleagueredCastle, 3}, {gnAgnesI, 1}};
    for (const TDeal& D : Cases) {
        SCOPED_TRACE(D.GameNo);
        const TSolveResult R = TSolver(D.GameNo, D.DealNo).Solve({20000, 60, 256});
        ASSERT_EQ(R.Verdict, TVerdict::NotWinnable);
        EXPECT_TRUE(R.Next.empty()); // a lost deal has no move to suggest
        long Seen = 0;
        EXPECT_FALSE(PlainSearchWins(D.GameNo, D.DealNo, Seen));
        EXPECT_GE(Seen, R.Positions);
    }
}

// A search from a position some actions into the deal (as the window would hand over for a
// hint): those actions and the line found from there win the deal.
TEST(Solver, ASearchFromAPositionWinsFromThere) {
    std::vector<TAction> Before;
    TPosition Here;
    {
        TQuietGame Seat(gnFreeCell, 1);
        TPositionCodec Codec(Seat.GetGame());
        Here = Codec.Save();
        TAction A;
        while (Before.size() < 3 && StepOn(Seat, Codec, Here, A)) {
            Before.push_back(A);
            Here = Codec.Save();
        }
    }
    ASSERT_EQ(Before.size(), 3U);
    const TSolveResult R = TSolver(gnFreeCell, 1, Here).Solve({20000, 60, 256});
    ASSERT_EQ(R.Verdict, TVerdict::Winnable);
    QString Text;
    for (const TAction& A : Before) Text += ScriptLine(A) + "\n";
    for (const TAction& A : R.Line) Text += ScriptLine(A) + "\n";
    TCliWindow W;
    QStringList Printed;
    W.GetHost().Out = [&Printed](const QString& Line) { Printed << Line; };
    W.OpenDeal(gnFreeCell, 1);
    W.RunTimerDown();
    QTextStream In(&Text);
    TScript Script(W);
    ASSERT_TRUE(Script.Run(In)) << Script.Error.toStdString();
    EXPECT_EQ(Printed, QStringList{"message: FreeCell: You win."});
}

// A budget spent is unknown, never a verdict.
TEST(Solver, ASpentBudgetIsUnknown) {
    const TSolveResult R = TSolver(gnFreeCell, 2).Solve({50, 60, 256});
    EXPECT_EQ(R.Verdict, TVerdict::Unknown);
    EXPECT_TRUE(R.Line.empty());
}

// The best estimate among the positions one action away from the deal's start (of the
// actions the search tries), and whether A reaches one of that estimate.
bool LeadsToBestChild(int GameNo, uint32_t DealNo, const TAction& A) {
    TQuietGame Seat(GameNo, DealNo);
    TGame& G = Seat.GetGame();
    TPositionCodec Codec(G);
    const TPosition Start = Codec.Save();
    int Best = INT_MIN;
    for (const TAction& C : CandidateActions(G, false)) {
        Codec.Restore(Start);
        if (PlayAction(G, Seat.Canvas(), C) && Codec.Save() != Start && !G.IsGameOver())
            Best = std::max(Best, Estimate(G));
    }
    Codec.Restore(Start);
    return PlayAction(G, Seat.Canvas(), A) && Codec.Save() != Start && Estimate(G) == Best;
}

// A budget of two positions sees the start and its children only: the step it suggests is
// the one to the child of the best estimate, whatever the order the actions were tried in.
TEST(Solver, WithoutAWinTheFirstStepLeadsToTheBestPositionReached) {
    const TDeal Cases[] = {{gnKlondike, 5}, {gnFreeCell, 2}, {gnGolf, 3}, {gnSpider, 1}};
    for (const TDeal& D : Cases) {
        SCOPED_TRACE(D.GameNo);
        const TSolveResult R = TSolver(D.GameNo, D.DealNo).Solve({2, 60, 256});
        ASSERT_EQ(R.Verdict, TVerdict::Unknown);
        ASSERT_EQ(R.Next.size(), 1U);
        EXPECT_TRUE(LeadsToBestChild(D.GameNo, D.DealNo, R.Next[0]))
            << ScriptLine(R.Next[0]).toStdString();
    }
}

std::vector<int> StackCounts(const TGame& G) {
    std::vector<int> Counts;
    for (int S = 0; S < G.StackCount; ++S) Counts.push_back(G.GetStack(S)->GetCount());
    return Counts;
}

// A pairing game's step is a click that picks a card, which moves nothing, and the click
// that pairs it, which does.
TEST(Solver, APairingGamesStepIsThePickAndItsPair) {
    const TSolveResult R = TSolver(gnPyramid, 12).Solve({50, 60, 256});
    ASSERT_EQ(R.Verdict, TVerdict::Unknown);
    ASSERT_EQ(R.Next.size(), 2U);
    TQuietGame Seat(gnPyramid, 12);
    TGame& G = Seat.GetGame();
    TPositionCodec Codec(G);
    const TPosition Start = Codec.Save();
    const std::vector<int> Dealt = StackCounts(G);
    ASSERT_TRUE(PlayAction(G, Seat.Canvas(), R.Next[0]));
    EXPECT_NE(Codec.Save(), Start);
    EXPECT_EQ(StackCounts(G), Dealt);
    ASSERT_TRUE(PlayAction(G, Seat.Canvas(), R.Next[1]));
    EXPECT_NE(StackCounts(G), Dealt);
}

// A search stopped from outside ends at once, as out of budget.
TEST(Solver, AStoppedSearchEndsUnknown) {
    const std::atomic<bool> Stop = true;
    TBudget Budget;
    Budget.Stop = &Stop;
    const TSolveResult R = TSolver(gnFreeCell, 2).Solve(Budget);
    EXPECT_EQ(R.Verdict, TVerdict::Unknown);
    EXPECT_LE(R.Positions, 1);
}

} // namespace
