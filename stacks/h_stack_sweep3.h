#pragma once

#include "stacks/fan_directions.h"

// Layout letter 3: a waste that shows only its three top cards, the top card at the
// anchor and the two below it to its right.
class H_Stack_Sweep3 : public H_Stack_Bckwrd {
public:
    static constexpr int Shown = 3;

    H_Stack_Sweep3(TStackTable& Table, int X, int Y);

    void Draw(TCanvas& Canvas, bool OnlyIfChanged) override;
    bool CopyToScreen(TCanvas& Screen, const QImage& Buffer, int Removed) override;
    TCard* CardAt(int X, int Y) override;
    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;

protected:
    bool RemovalStep(TCanvas& Canvas, int Removed) override;

private:
    int Lowest() const { return Count - Shown; }
    TRect Window() const;
};
