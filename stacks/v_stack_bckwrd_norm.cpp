#include "stacks/v_stack_bckwrd_norm.h"

#include "engine/game.h"

V_Stack_BckwrdNorm::V_Stack_BckwrdNorm(int X, int Y) : V_Stack_Bckwrd(X, Y) {
    Room = Y + Game->CardHeight;
    UpdateBounds();
}

void V_Stack_BckwrdNorm::UpdateBounds() {
    Bounds = TRect{X, Y - Count * Spacing, X + Game->CardWidth, Y + Game->CardHeight};
}

void V_Stack_BckwrdNorm::IndexPos(int I, int& PX, int& PY) {
    PX = X;
    PY = Y - I * Spacing;
}

bool V_Stack_BckwrdNorm::RemovalStep(TCanvas& Canvas, int) {
    EraseRemovedPlaces(Canvas);
    return true;
}
