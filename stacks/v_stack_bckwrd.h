#pragma once

#include "stacks/v_stack.h"

// A vertical fan whose newer cards lie higher up; its top card is at the near end.
class V_Stack_Bckwrd : public V_Stack {
public:
    V_Stack_Bckwrd(TStackTable& Table, int X, int Y) : V_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return NearCardAt(X, Y, 0); }
    bool IsBackward() const override { return true; }
};
