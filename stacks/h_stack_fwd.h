#pragma once

#include "stacks/h_stack.h"

// A horizontal fan whose newer cards lie to the right; its top card is at the far end.
class H_Stack_Fwd : public H_Stack {
public:
    H_Stack_Fwd(TStackTable& Table, int X, int Y) : H_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return FarCardAt(X, Y); }
};
