// Undo, redo and bookmarks: walking the recorded chains back and forth.

#include "engine/game.h"

#include "cards/card.h"
#include "stacks/stack.h"

namespace {

// A turn-over is its own inverse.
void TurnBack(TGame& G, TMve& M) {
    M.FirstCard()->FaceDown = !M.FirstCard()->FaceDown;
    M.Source->SetChanged(true);
    G.RedrawStack(*M.Source);
}

void AddToScore(TGame& G, int By) {
    G.Score += By;
    G.RedrawScore();
}

} // namespace

void TGame::UndoStep(TMve& M, bool& Bookmark) {
    switch (M.Kind) {
    case mkTransfer:
        M.TakeCards(*M.Dest);
        RedrawStack(*M.Dest);
        M.PutBack(*M.Source);
        RedrawStack(*M.Source);
        break;
    case mkTopToBottom:
        M.Source->Push(M.Dest->PopBottom());
        M.Source->Invalidate();
        RedrawStack(*M.Source);
        break;
    case mkFlip: TurnBack(*this, M); break;
    case mkCounterUp: --M.Source->Counter; break;
    case mkCounterReset: M.Source->Counter = 1; break;
    case mkScoreUp: AddToScore(*this, -1); break;
    case mkBookmark: Bookmark = true; break;
    default: break;
    }
}

void TGame::RedoStep(TMve& M) {
    switch (M.Kind) {
    case mkTransfer:
        M.TakeCards(*M.Source);
        RedrawStack(*M.Source);
        M.PutBack(*M.Dest);
        RedrawStack(*M.Dest);
        break;
    case mkTopToBottom:
        M.Dest->PushBottom(M.Source->Pop());
        M.Dest->Invalidate();
        RedrawStack(*M.Dest);
        break;
    case mkFlip: TurnBack(*this, M); break;
    case mkCounterUp: ++M.Source->Counter; break;
    case mkCounterReset: M.Source->Counter = 0; break;
    case mkScoreUp: AddToScore(*this, 1); break;
    default: break;
    }
}

bool TGame::Undo() {
    // Cards in hand are on no stack, and flying cards are on neither list they will end
    // on: walking the history now would take the wrong cards.
    if (GameOver || InHand || Animating) return true;
    TMve* Chain = History.PopUndo();
    if (!Chain) {
        Host->ShowMessage(GameName, QStringLiteral("Nothing Left to Undo."));
        Host->Beep();
        return true;
    }
    bool Bookmark = false;
    for (TMve* M = Chain; M; M = M->Next) UndoStep(*M, Bookmark);
    RecomputeScore();
    RedrawDirty(TableCanvasObject);
    ShowChanges(WindowCanvas());
    return Bookmark;
}

void TGame::Redo() {
    if (GameOver || InHand || Animating) return;
    TMve* Chain = History.PopRedo();
    if (!Chain) {
        Host->Beep();
        return;
    }
    for (TMve* M = TMve::LinkPrev(Chain); M; M = M->Prev) RedoStep(*M);
    RecomputeScore();
    RedrawDirty(TableCanvasObject);
    ShowChanges(WindowCanvas());
}

void TGame::RecomputeScore() {
    if (!ScoreProc) return;
    Score = ScoreProc();
    RedrawScore();
}

void TGame::SetBookmark() {
    if (Animating) return;
    History.Push(new TMve(mkBookmark, nullptr));
}

void TGame::RestoreBookmark() {
    while (!Undo()) {}
}
