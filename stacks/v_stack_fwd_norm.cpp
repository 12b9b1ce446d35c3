#include "stacks/v_stack_fwd_norm.h"

V_Stack_FwdNorm::V_Stack_FwdNorm(TStackTable& Table, int X, int Y) : V_Stack_Fwd(Table, X, Y) {
    Room = Table.TableHeight - Y;
    UpdateBounds();
}

// The label lies above the cards, outside the bounds, so it is written after them.
void V_Stack_FwdNorm::Paint(TCanvas& Canvas) {
    V_Stack_Fwd::Paint(Canvas);
    if (IsVisible() && HasCountLabel()) DrawCountLabel(Canvas);
}

void V_Stack_FwdNorm::UpdateBounds() {
    Bounds = TRect{X, Y, X + Table.CardWidth, Y + Count * Spacing + Table.CardHeight};
}

void V_Stack_FwdNorm::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y + I * Spacing;
}
