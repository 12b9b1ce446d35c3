#pragma once

#include "stacks/fan_directions.h"

// Layout letter K: the top card stays at the anchor; older cards are pushed to the left
// as cards arrive.
class H_Stack_FwdRev : public H_Stack_Fwd {
public:
    H_Stack_FwdRev(TStackTable& Table, int X, int Y);

    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
};
