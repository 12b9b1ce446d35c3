#pragma once

#include "stacks/fan_directions.h"

// Layout letter M: the top card stays at the anchor; older cards are pushed to the right
// as cards arrive.
class H_Stack_BckwrdRev : public H_Stack_Bckwrd {
public:
    H_Stack_BckwrdRev(TStackTable& Table, int X, int Y);

    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
