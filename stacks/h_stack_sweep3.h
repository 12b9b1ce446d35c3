#pragma once

#include "stacks/fan_directions.h"

// Layout letter 3: a waste that shows only its three top cards, the top card at the
// anchor and the two below it to its right.
class H_Stack_Sweep3 : public H_Stack_Bckwrd {
public:
    static constexpr int Shown = 3;

    H_Stack_Sweep3(TStackTable& Table, int X, int Y);

    TCard* CardAt(int X, int Y) override;
    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;

protected:
    int FirstShown() const override;

private:
    int Lowest() const { return Count - Shown; }
    TRect Window() const;
};
