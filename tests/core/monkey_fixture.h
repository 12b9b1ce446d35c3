#pragma once

#include "tests/core/rules_fixture.h"
#include "tools/soak/soak_checks.h"

#include <algorithm>
#include <random>
#include <string>

// Random play on one game: presses, double clicks and drags of random cards onto random
// stacks, half of the time while the cards of the automatic moves before are still in
// flight. No action may lose or duplicate a card; a settled table keeps its drawn and
// committed lists alike; undoing everything gives back the deal, or the table as a redeal
// that cleared the history left it, and redoing everything the table before. The checks are
// the soak's (tools/soak). A game family's test file instantiates it with its games.
class MonkeyTest : public TRulesTest, public ::testing::WithParamInterface<int> {
protected:
    // Every card the deal put out on exactly one committed list, at the place it records,
    // and the score in its range.
    void ExpectCommitted(const char* After) {
        ASSERT_EQ(CommittedBreak(G, Dealt).toStdString(), "") << After;
        ASSERT_EQ(ScoreBreak(G).toStdString(), "") << After;
    }
    // A marker under the first move, which only a rule that clears the history can take away.
    void MarkHistoryStart() {
        G.SetBookmark();
        Start = G.History.Done;
    }
    bool HistoryCleared() const {
        const TMve* Oldest = G.History.Done;
        while (Oldest && Oldest->QueueNext) Oldest = Oldest->QueueNext;
        return !(Oldest && Oldest == Start && Oldest->Kind == mkBookmark);
    }
    // A settled table: nothing in flight, the drawn lists as the committed ones.
    void ExpectSettled(const char* After) {
        ExpectCommitted(After);
        ASSERT_EQ(SettledBreak(G, Dealt).toStdString(), "") << After;
    }
    void RandomAction(std::mt19937& Rng) {
        const int I = int(Rng() % uint32_t(G.StackCount));
        const int Count = S(I).GetCount();
        const int Kind = int(Rng() % 4);
        if (Count == 0) {
            if (Kind != 0 || !(S(I).PickFlags & pfNullWhenEmpty)) return;
            int X = 0, Y = 0; // the empty stock: a redeal where the game has one
            S(I).IndexPos(0, X, Y);
            G.PressCard(G.WindowCanvas(), {X + 3, Y + 3});
            G.Release(G.WindowCanvas(), {X + 3, Y + 3});
        } else if (Kind == 0) {
            Click(I, Count - 1);
        } else if (Kind == 1) {
            DoubleClick(I, Count - 1);
        } else {
            Drag(I, int(Rng() % uint32_t(Count)), int(Rng() % uint32_t(G.StackCount)));
        }
    }
    // Half of the time every card lands; otherwise a few timer steps pass, or none.
    void LetTimePass(std::mt19937& Rng) {
        if (Rng() % 2 == 0) {
            Land();
            return;
        }
        for (int Ticks = int(Rng() % 4); Ticks > 0; --Ticks) G.TimerStep(G.WindowCanvas());
    }
    void Play(int GameNo, uint32_t DealNo, int Steps) {
        Deal(GameNo, DealNo);
        Dealt = CardsOut(G);
        QString Opening = TableText(G);
        MarkHistoryStart();
        std::mt19937 Rng(DealNo * 47 + uint32_t(GameNo));
        for (int Step = 0; Step < Steps && !G.IsGameOver(); ++Step) {
            for (int Try = 0, Done = G.History.Count; Try < Tries && G.History.Count == Done; ++Try)
                RandomAction(Rng);
            ++Actions;
            LetTimePass(Rng);
            if (HistoryCleared()) { // a redeal: undoing everything goes back to here
                ++Redeals;
                Land();
                Opening = TableText(G);
                G.History.Clear();
                MarkHistoryStart();
            }
            if (G.GetMotions().Count > 0) {
                ++InFlight;
                ExpectCommitted("an action with cards in flight");
            } else {
                ExpectSettled("an action");
            }
            if (HasFatalFailure()) return;
            MostMoves = std::max(MostMoves, G.History.Count - 1);
        }
        Land();
        if (G.IsGameOver()) return;
        EXPECT_EQ(UndoBreak(G, Opening).toStdString(), "")
            << "game " << GameNo << " deal " << DealNo;
        ExpectSettled("undoing and redoing everything");
    }

    // Random actions tried in one step until one of them is recorded: above 1, play that
    // gets somewhere in games where most random drags are refused.
    int Tries = 1;
    int Dealt = 0;
    const TMve* Start = nullptr;
    int Redeals = 0;
    int MostMoves = 0;
    int Actions = 0;
    int InFlight = 0; // actions after which cards were still in flight
};
