#include "stacks/v_stack_fwd_rev.h"

V_Stack_FwdRev::V_Stack_FwdRev(TStackTable& Table, int X, int Y) : V_Stack_Fwd(Table, X, Y) {
    Room = Y + Table.CardHeight;
    UpdateBounds();
}

void V_Stack_FwdRev::UpdateBounds() {
    Bounds = TRect{X, Y - Count * Spacing, X + Table.CardWidth, Y + Table.CardHeight};
}

void V_Stack_FwdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y - (Count - 1 - I) * Spacing;
}
