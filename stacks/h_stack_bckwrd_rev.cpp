#include "stacks/h_stack_bckwrd_rev.h"

H_Stack_BckwrdRev::H_Stack_BckwrdRev(TStackTable& Table, int X, int Y)
    : H_Stack_Bckwrd(Table, X, Y) {
    Room = Table.TableWidth - X - Spacing;
    UpdateBounds();
}

void H_Stack_BckwrdRev::UpdateBounds() {
    Bounds = TRect{X, Y, X + Count * Spacing + Table.CardWidth, Y + Table.CardHeight};
}

void H_Stack_BckwrdRev::IndexPos(int I, int& PX, int& PY) {
    PX = X + (Count - 1 - I) * Spacing;
    PY = Y;
}
