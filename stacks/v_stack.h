#pragma once

#include "stacks/fan.h"

// A fan along the y axis.
class V_Stack : public TFan {
public:
    V_Stack(int X, int Y) : TFan(X, Y) {}

    bool IsHorizontal() const override { return false; }
};
