#include "stacks/h_stack_bckwrd_rev.h"

H_Stack_BckwrdRev::H_Stack_BckwrdRev(TStackTable& Table, int X, int Y)
    : H_Stack_Bckwrd(Table, X, Y) {
    Room = Table.TableWidth - X - Spacing;
    UpdateBounds();
}

bool H_Stack_BckwrdRev::CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) {
    return CopyShiftedToScreen(Screen, Buffer, Removed);
}

void H_Stack_BckwrdRev::UpdateBounds() {
    Bounds = TRect{X, Y, X + Count * Spacing + Table.CardWidth, Y + Table.CardHeight};
}

void H_Stack_BckwrdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X + (Count - 1 - I) * Spacing;
    PY = Y;
}

bool H_Stack_BckwrdRev::RemovalStep(TCanvas& Canvas, int Removed) {
    return ShiftRemaining(Canvas, Removed, true);
}
