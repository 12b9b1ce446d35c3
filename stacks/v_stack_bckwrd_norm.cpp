#include "stacks/v_stack_bckwrd_norm.h"

V_Stack_BckwrdNorm::V_Stack_BckwrdNorm(TStackTable& Table, int X, int Y)
    : V_Stack_Bckwrd(Table, X, Y) {
    Room = Y + Table.CardHeight;
    UpdateBounds();
}

void V_Stack_BckwrdNorm::UpdateBounds() {
    Bounds = TRect{X, Y - Count * Spacing, X + Table.CardWidth, Y + Table.CardHeight};
}

void V_Stack_BckwrdNorm::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y - I * Spacing;
}
