#include "stacks/v_stack_bckwrd_rev.h"

V_Stack_BckwrdRev::V_Stack_BckwrdRev(TStackTable& Table, int X, int Y)
    : V_Stack_Bckwrd(Table, X, Y) {
    Room = Table.TableHeight - Y;
    UpdateBounds();
}

void V_Stack_BckwrdRev::UpdateBounds() {
    Bounds = TRect{X, Y, X + Table.CardWidth, Y + Count * Spacing + Table.CardHeight};
}

void V_Stack_BckwrdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y + (Count - 1 - I) * Spacing;
}
