#include "stacks/v_stack_bckwrd_rev.h"

V_Stack_BckwrdRev::V_Stack_BckwrdRev(TStackTable& Table, int X, int Y)
    : V_Stack_Bckwrd(Table, X, Y) {
    Room = Table.TableHeight - Y;
    UpdateBounds();
}

// Everything below the cards still lifted: the remaining cards have moved up.
bool V_Stack_BckwrdRev::CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) {
    int L, T, R, B;
    IndexEnd(Count - Removed - 1, R, T);
    IndexEnd(-Removed, L, B);
    return CopyArea(Screen, Buffer, TRect{R - Table.CardWidth, T - Spacing, R, B});
}

void V_Stack_BckwrdRev::UpdateBounds() {
    Bounds = TRect{X, Y, X + Table.CardWidth, Y + Count * Spacing + Table.CardHeight};
}

void V_Stack_BckwrdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y + (Count - 1 - I) * Spacing;
}

bool V_Stack_BckwrdRev::RemovalStep(TCanvas& Canvas, int Removed) {
    return ShiftRemaining(Canvas, Removed, false);
}
