#include "stacks/v_stack_fwd_rev.h"

V_Stack_FwdRev::V_Stack_FwdRev(TStackTable& Table, int X, int Y) : V_Stack_Fwd(Table, X, Y) {
    Room = Y + Table.CardHeight;
    UpdateBounds();
}

// Everything above the cards still lifted: the remaining cards have moved down.
bool V_Stack_FwdRev::CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) {
    int L, T, R, B;
    IndexPos(-Removed, L, T);
    IndexPos(Count - Removed - 1, R, B);
    return CopyArea(Screen, Buffer, TRect{L, T, L + Table.CardWidth, B + Spacing});
}

void V_Stack_FwdRev::UpdateBounds() {
    Bounds = TRect{X, Y - Count * Spacing, X + Table.CardWidth, Y + Table.CardHeight};
}

void V_Stack_FwdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y - (Count - 1 - I) * Spacing;
}

bool V_Stack_FwdRev::RemovalStep(TCanvas& Canvas, int Removed) {
    return ShiftRemaining(Canvas, Removed, false);
}
