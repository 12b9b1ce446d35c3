#pragma once

#include "stacks/v_stack.h"

// A vertical fan whose newer cards lie lower down; its top card is at the far end.
class V_Stack_Fwd : public V_Stack {
public:
    V_Stack_Fwd(TStackTable& Table, int X, int Y) : V_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return FarCardAt(X, Y); }
};
