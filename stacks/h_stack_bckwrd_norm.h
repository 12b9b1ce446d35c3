#pragma once

#include "stacks/fan_directions.h"

// Layout letter L: a fan growing to the left from its bottom card at the anchor.
class H_Stack_BckwrdNorm : public H_Stack_Bckwrd {
public:
    H_Stack_BckwrdNorm(TStackTable& Table, int X, int Y);

    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
