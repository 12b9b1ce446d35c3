#include "ui/hint_command.h"

#include "cards/rand.h"
#include "engine/card_points.h"
#include "engine/game.h"
#include "ui/table_notice.h"

#include <utility>

THintCommand::THintCommand(TGame& G, TTableNotice& Notice) : G(G), Notice(Notice), Marks(G) {
    connect(&Timer, &QTimer::timeout, this, &THintCommand::Tock);
}

QString THintCommand::LookingText() {
    return QStringLiteral("Looking for a hint...");
}

QString THintCommand::LikelyText() {
    return QStringLiteral("No sure win found; a likely move.");
}

QString THintCommand::LostText() {
    return QStringLiteral("This deal can no longer be won.");
}

QString THintCommand::NoMoveText() {
    return QStringLiteral("No move found.");
}

TPosition THintCommand::Snapshot(TGame& G) {
    return TPositionCodec(G).Save();
}

void THintCommand::Ask() {
    if (Active()) {
        Cancel();
        return;
    }
    if (G.IsGameOver()) {
        G.GetHost().Beep();
        return;
    }
    Notice.Show(LookingText());
    if (CardsMoving())
        Wait(TPhase::Waiting, WaitMs);
    else
        Search();
}

void THintCommand::Cancel() {
    Searcher.Cancel();
    Timer.stop();
    if (Phase == TPhase::Waiting || Phase == TPhase::Searching) Notice.hide();
    Marks.Clear();
    // Dropped where they were lifted, the cards go back to their stack.
    if (Phase == TPhase::Flying && G.InHand) G.Drop(G.WindowCanvas(), Lifted);
    Phase = TPhase::Idle;
}

bool THintCommand::CardsMoving() const {
    return G.IsAnimating() || G.InHand;
}

void THintCommand::Wait(TPhase Next, int Ms) {
    Phase = Next;
    Timer.start(Ms);
}

void THintCommand::Tock() {
    switch (Phase) {
    case TPhase::Waiting:
        if (CardsMoving()) return;
        Timer.stop();
        Search();
        return;
    case TPhase::Marking:
        Timer.stop();
        Marks.Clear();
        PlayOn();
        return;
    case TPhase::Landing:
        if (CardsMoving()) return;
        Timer.stop();
        PlayOn();
        return;
    case TPhase::Flying: FlyStep(); return;
    case TPhase::Idle:
    case TPhase::Searching: return;
    }
}

void THintCommand::Search() {
    if (G.IsGameOver()) { // the cards that landed ended the deal
        Cancel();
        return;
    }
    Phase = TPhase::Searching;
    const TPosition From = Snapshot(G);
    const int GameNo = G.GetGameIndex();
    const uint32_t DealNo = DealRand->SavedSeed;
    const TBudget Spend = Budget;
    Searcher.Start([this, From, GameNo, DealNo, Spend](const std::atomic<bool>& Stop) {
        TBudget B = Spend;
        B.Stop = &Stop;
        TSolveResult R = TSolver(GameNo, DealNo, From).Solve(B);
        return TBackgroundSearch::TAnswer([this, R = std::move(R), From] { Answer(R, From); });
    });
}

// An answer about a position the table has left is dropped (any move cancels the search,
// so this is only a guard).
void THintCommand::Answer(const TSolveResult& R, const TPosition& From) {
    Phase = TPhase::Idle;
    if (Snapshot(G) != From) {
        Notice.hide();
        return;
    }
    Tell(R);
    if (R.Next.empty()) return;
    Step = R.Next;
    Played = 0;
    Marks.Show(Step);
    Wait(TPhase::Marking, MarkMs);
}

void THintCommand::Tell(const TSolveResult& R) {
    if (R.Next.empty())
        Notice.Show(R.Verdict == TVerdict::NotWinnable ? LostText() : NoMoveText(), NoticeMs);
    else if (R.Verdict == TVerdict::Unknown)
        Notice.Show(LikelyText(), NoticeMs);
    else
        Notice.hide();
}

void THintCommand::PlayOn() {
    Phase = TPhase::Idle;
    while (Played < Step.size() && !G.IsGameOver()) {
        if (CardsMoving()) {
            Wait(TPhase::Landing, WaitMs);
            return;
        }
        const TAction A = Step[Played++];
        QPoint P;
        if (!PressPoint(G, A, P)) { // the window shows no part of the card
            G.GetHost().Beep();
            return;
        }
        PlayAction(A, P);
        if (Phase == TPhase::Flying) return;
    }
}

// As the mouse plays it: a double click, a click, or a press that lifts cards and flies
// them to the point where they drop.
void THintCommand::PlayAction(const TAction& A, QPoint P) {
    TCanvas& Window = G.WindowCanvas();
    if (A.Kind == TAction::DoubleClick) {
        G.DoublePress(Window, P);
        G.Release(Window, P);
        return;
    }
    G.PressCard(Window, P);
    if (A.Kind == TAction::Drag && G.InHand) {
        Lifted = Target = P;
        if (!DropPoint(G, A.To, Target)) Target = P;
        Flown = 0;
        Wait(TPhase::Flying, StepMs);
        return;
    }
    G.DragTo(Window, P);
    G.Release(Window, P);
}

void THintCommand::FlyStep() {
    TCanvas& Window = G.WindowCanvas();
    ++Flown;
    G.DragTo(Window, Lifted + (Target - Lifted) * Flown / FlightSteps);
    if (Flown < FlightSteps) return;
    Timer.stop();
    Phase = TPhase::Idle; // the release may end the deal and open a dialog
    G.Release(Window, Target);
    PlayOn();
}
