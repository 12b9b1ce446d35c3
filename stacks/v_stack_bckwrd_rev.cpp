#include "stacks/v_stack_bckwrd_rev.h"

#include "engine/game.h"

V_Stack_BckwrdRev::V_Stack_BckwrdRev(int X, int Y) : V_Stack_Bckwrd(X, Y) {
    Room = Game->TableHeight - Y;
    UpdateBounds();
}

// Everything below the cards still lifted: the remaining cards have moved up.
bool V_Stack_BckwrdRev::CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) {
    int L, T, R, B;
    IndexEnd(Count - Removed - 1, R, T);
    IndexEnd(-Removed, L, B);
    return CopyArea(Screen, Buffer, TRect{R - Game->CardWidth, T - Spacing, R, B});
}

void V_Stack_BckwrdRev::UpdateBounds() {
    Bounds = TRect{X, Y, X + Game->CardWidth, Y + Count * Spacing + Game->CardHeight};
}

void V_Stack_BckwrdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y + (Count - 1 - I) * Spacing;
}

bool V_Stack_BckwrdRev::RemovalStep(TCanvas& Canvas, int Removed) {
    return ShiftRemaining(Canvas, Removed, false);
}
