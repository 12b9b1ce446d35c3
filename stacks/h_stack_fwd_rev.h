#pragma once

#include "stacks/fan_directions.h"

// Layout letter K: the top card stays at the anchor; older cards are pushed to the left
// as cards arrive.
class H_Stack_FwdRev : public H_Stack_Fwd {
public:
    H_Stack_FwdRev(TStackTable& Table, int X, int Y);

    bool CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) override;
    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
    int EraseRange(TCanvas& Canvas, int From, int To) override;

protected:
    bool RemovalStep(TCanvas& Canvas, int Removed) override;
};
