#include "stacks/h_stack_bckwrd_norm.h"

H_Stack_BckwrdNorm::H_Stack_BckwrdNorm(TStackTable& Table, int X, int Y)
    : H_Stack_Bckwrd(Table, X, Y) {
    Room = Table.TableWidth - X;
    UpdateBounds();
}

void H_Stack_BckwrdNorm::UpdateBounds() {
    Bounds = TRect{X - Count * Spacing, Y, X + Table.CardWidth, Y + Table.CardHeight};
}

void H_Stack_BckwrdNorm::IndexPos(int I, int& PX, int& PY) {
    PX = X - I * Spacing;
    PY = Y;
}
