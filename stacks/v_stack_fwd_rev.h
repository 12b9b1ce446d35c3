#pragma once

#include "stacks/fan_directions.h"

// Layout letter X: the top card stays at the anchor; older cards are pushed upwards as
// cards arrive.
class V_Stack_FwdRev : public V_Stack_Fwd {
public:
    V_Stack_FwdRev(TStackTable& Table, int X, int Y);

    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
