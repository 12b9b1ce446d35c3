#pragma once

#include "stacks/fan.h"

// A fan along the x axis.
class H_Stack : public TFan {
public:
    H_Stack(TStackTable& Table, int X, int Y) : TFan(Table, X, Y) {}

    bool IsHorizontal() const override { return true; }
};
