#pragma once

#include "solver/actions.h"
#include "solver/position.h"
#include "solver/solver.h"
#include "ui/background_search.h"
#include "ui/hint_marks.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <vector>

class TGame;
class TTableNotice;

// The Hint command. The solver looks, on a thread beside the table, for a win from the
// position on the table, taken once no card flies or lies in hand; the cards of the first
// step it finds are marked for a moment, then flown where they go, and the step is played
// as the player plays it, through the game's press, drag and release, so that it is a step
// of the history like any other, with its automatic moves and end check.
class THintCommand : public QObject {
public:
    static constexpr int WaitMs = 50;     // how often it looks whether the cards have landed
    static constexpr int FlightSteps = 8; // the drag's steps to where the cards go
    static constexpr int NoticeMs = 4000;

    THintCommand(TGame& G, TTableNotice& Notice);

    // A hint, or the end of the one under way.
    void Ask();
    // Ends the hint under way: the search stops and its answer is dropped, the marks go and
    // cards the hint lifted go back where they were.
    void Cancel();
    bool Active() const { return Phase != TPhase::Idle; }
    bool Searching() const { return Phase == TPhase::Searching; }
    // The cards are marked or flying: what is shown belongs to the table's present layout.
    bool Showing() const { return Phase == TPhase::Marking || Phase == TPhase::Flying; }
    // The hint holds cards in hand, flying them: the mouse leaves them alone.
    bool HoldsCards() const { return Phase == TPhase::Flying; }
    const THintMarks& GetMarks() const { return Marks; }

    // The position on the table, for the solver; taking it changes nothing in the game.
    static TPosition Snapshot(TGame& G);

    // What one search may spend.
    TBudget Budget{1000000, 3, 512};
    int MarkMs = 650; // how long the cards are marked before they move
    int StepMs = 30;  // between the drag's steps

    static QString LookingText();
    static QString LikelyText();
    static QString LostText();
    static QString NoMoveText();

private:
    enum class TPhase { Idle, Waiting, Searching, Marking, Landing, Flying };

    void Tock();
    bool CardsMoving() const;
    void Search();
    void Answer(const TSolveResult& R, const TPosition& From);
    void Tell(const TSolveResult& R);
    // Plays the step's actions left, one after the other; a drag flies first.
    void PlayOn();
    void PlayAction(const TAction& A, QPoint P);
    void FlyStep();
    void Wait(TPhase Next, int Ms);

    TGame& G;
    TTableNotice& Notice;
    TBackgroundSearch Searcher;
    THintMarks Marks;
    QTimer Timer;
    TPhase Phase = TPhase::Idle;
    std::vector<TAction> Step;
    size_t Played = 0; // actions of the step played
    QPoint Lifted, Target;
    int Flown = 0;
};
