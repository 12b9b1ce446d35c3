#include "stacks/h_stack_sweep3.h"

#include <algorithm>

H_Stack_Sweep3::H_Stack_Sweep3(TStackTable& Table, int X, int Y) : H_Stack_Bckwrd(Table, X, Y) {
    Room = Table.TableWidth;
    PickFlags = pfTopCard;
    UpdateBounds();
}

int H_Stack_Sweep3::FirstShown() const {
    return std::max(0, Lowest());
}

TCard* H_Stack_Sweep3::CardAt(int PX, int PY) {
    return NearCardAt(PX, PY, Lowest());
}

// The window of three cards, however many the stack holds.
TRect H_Stack_Sweep3::Window() const {
    return TRect{X, Y, X + (Shown - 1) * Spacing + Table.CardWidth, Y + Table.CardHeight};
}

void H_Stack_Sweep3::UpdateBounds() {
    Bounds = Window();
}

void H_Stack_Sweep3::IndexPos(int I, int& PX, int& PY) {
    PX = X + (Count - 1 - I) * Spacing;
    PY = Y;
}
