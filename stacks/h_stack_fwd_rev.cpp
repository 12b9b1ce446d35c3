#include "stacks/h_stack_fwd_rev.h"

H_Stack_FwdRev::H_Stack_FwdRev(TStackTable& Table, int X, int Y) : H_Stack_Fwd(Table, X, Y) {
    Room = Table.TableWidth - X;
    UpdateBounds();
}

// Everything left of the cards still lifted: the remaining cards have moved right.
bool H_Stack_FwdRev::CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) {
    int L, T, R, B;
    IndexPos(-Removed, L, T);
    IndexPos(Count - Removed - 1, R, B);
    return CopyArea(Screen, Buffer, TRect{L, T, R + Spacing, T + Table.CardHeight});
}

void H_Stack_FwdRev::UpdateBounds() {
    Bounds = TRect{X - Count * Spacing, Y, X + Table.CardWidth, Y + Table.CardHeight};
}

void H_Stack_FwdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X - (Count - 1 - I) * Spacing;
    PY = Y;
}

// Only the visible strips of the cards From..To: card To is covered beyond one spacing.
int H_Stack_FwdRev::EraseRange(TCanvas& Canvas, int From, int To) {
    int L, T, R, B;
    IndexPos(From, L, T);
    IndexPos(To, R, B);
    return EraseArea(Canvas, TRect{L, T, R + Spacing, T + Table.CardHeight});
}

bool H_Stack_FwdRev::RemovalStep(TCanvas& Canvas, int Removed) {
    return ShiftRemaining(Canvas, Removed, false);
}
