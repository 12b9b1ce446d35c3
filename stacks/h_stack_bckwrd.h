#pragma once

#include "stacks/h_stack.h"

// A horizontal fan whose newer cards lie to the left; its top card is at the near end.
class H_Stack_Bckwrd : public H_Stack {
public:
    H_Stack_Bckwrd(TStackTable& Table, int X, int Y) : H_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return NearCardAt(X, Y, 0); }
    bool IsBackward() const override { return true; }

protected:
    // For fans whose top card stays at the anchor: everything right of the cards still
    // lifted, where the remaining cards have moved left.
    bool CopyShiftedToScreen(TCanvas& Screen, const QImage& Buffer, int Removed);
};
