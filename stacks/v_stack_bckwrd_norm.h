#pragma once

#include "stacks/fan_directions.h"

// Layout letter Y: a column growing upwards from its bottom card at the anchor.
class V_Stack_BckwrdNorm : public V_Stack_Bckwrd {
public:
    V_Stack_BckwrdNorm(TStackTable& Table, int X, int Y);

    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
