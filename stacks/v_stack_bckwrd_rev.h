#pragma once

#include "stacks/fan_directions.h"

// Layout letter Z: the top card stays at the anchor; older cards are pushed downwards as
// cards arrive.
class V_Stack_BckwrdRev : public V_Stack_Bckwrd {
public:
    V_Stack_BckwrdRev(TStackTable& Table, int X, int Y);

    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
