#pragma once

#include "stacks/fan_directions.h"

// Layout letter W: a column growing downwards from its bottom card at the anchor; the
// only fan that can show its card count.
class V_Stack_FwdNorm : public V_Stack_Fwd {
public:
    V_Stack_FwdNorm(TStackTable& Table, int X, int Y);

    void Paint(TCanvas& Canvas) override;
    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
