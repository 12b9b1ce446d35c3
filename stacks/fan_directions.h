#pragma once

#include "stacks/fan.h"

// The axes a fan lies along and the directions it grows in; the nine kinds of fan derive
// from these.

// A fan along the x axis.
class H_Stack : public TFan {
public:
    H_Stack(TStackTable& Table, int X, int Y) : TFan(Table, X, Y) {}

    bool IsHorizontal() const override { return true; }
};

// A horizontal fan whose newer cards lie to the right; its top card is at the far end.
class H_Stack_Fwd : public H_Stack {
public:
    H_Stack_Fwd(TStackTable& Table, int X, int Y) : H_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return FarCardAt(X, Y); }
};

// A horizontal fan whose newer cards lie to the left; its top card is at the near end.
class H_Stack_Bckwrd : public H_Stack {
public:
    H_Stack_Bckwrd(TStackTable& Table, int X, int Y) : H_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return NearCardAt(X, Y, 0); }
    bool IsBackward() const override { return true; }
};

// A fan along the y axis.
class V_Stack : public TFan {
public:
    V_Stack(TStackTable& Table, int X, int Y) : TFan(Table, X, Y) {}

    bool IsHorizontal() const override { return false; }
};

// A vertical fan whose newer cards lie lower down; its top card is at the far end.
class V_Stack_Fwd : public V_Stack {
public:
    V_Stack_Fwd(TStackTable& Table, int X, int Y) : V_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return FarCardAt(X, Y); }
};

// A vertical fan whose newer cards lie higher up; its top card is at the near end.
class V_Stack_Bckwrd : public V_Stack {
public:
    V_Stack_Bckwrd(TStackTable& Table, int X, int Y) : V_Stack(Table, X, Y) {}

    TCard* CardAt(int X, int Y) override { return NearCardAt(X, Y, 0); }
    bool IsBackward() const override { return true; }
};
