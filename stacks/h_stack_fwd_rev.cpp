#include "stacks/h_stack_fwd_rev.h"

H_Stack_FwdRev::H_Stack_FwdRev(TStackTable& Table, int X, int Y) : H_Stack_Fwd(Table, X, Y) {
    Room = Table.TableWidth - X;
    UpdateBounds();
}

void H_Stack_FwdRev::UpdateBounds() {
    Bounds = TRect{X - Count * Spacing, Y, X + Table.CardWidth, Y + Table.CardHeight};
}

void H_Stack_FwdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X - (Count - 1 - I) * Spacing;
    PY = Y;
}
