#pragma once

#include "stacks/fan.h"

// A fan along the y axis.
class V_Stack : public TFan {
public:
    V_Stack(TStackTable& Table, int X, int Y) : TFan(Table, X, Y) {}

    bool IsHorizontal() const override { return false; }
};
