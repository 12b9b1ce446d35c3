#include "stacks/h_stack_bckwrd_norm.h"

#include "engine/game.h"

H_Stack_BckwrdNorm::H_Stack_BckwrdNorm(int X, int Y) : H_Stack_Bckwrd(X, Y) {
    Room = Game->TableWidth - X;
    UpdateBounds();
}

void H_Stack_BckwrdNorm::UpdateBounds() {
    Bounds = TRect{X - Count * Spacing, Y, X + Game->CardWidth, Y + Game->CardHeight};
}

void H_Stack_BckwrdNorm::IndexPos(int I, int& PX, int& PY) {
    PX = X - I * Spacing;
    PY = Y;
}

bool H_Stack_BckwrdNorm::RemovalStep(TCanvas& Canvas, int) {
    EraseRemovedPlaces(Canvas);
    return true;
}
