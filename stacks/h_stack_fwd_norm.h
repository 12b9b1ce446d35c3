#pragma once

#include "stacks/fan_directions.h"

// Layout letter J: a fan growing to the right from its bottom card at the anchor. With
// MaxLen set it squeezes its middle cards together so that it never reaches past
// X + MaxLen.
class H_Stack_FwdNorm : public H_Stack_Fwd {
public:
    H_Stack_FwdNorm(TStackTable& Table, int X, int Y);

    TCard* CardAt(int X, int Y) override;
    void UpdateBounds() override;
    void IndexPos(int I, int& X, int& Y) override;
    int DrawRun(QImage& Bitmap, int DestX, int DestY, int& X, int& Y, int From, int To) override;

    // Whether a fan of N cards is laid out compressed, and the length it then takes.
    bool Compressed(int N) const;
    int CompressedLength() const;

protected:
    void LayOut() override;

private:
    bool UsesCompressedLayout() const { return MaxLen != 0 && Step >= 0; }
    // Right edge of the stack's bounds with N cards.
    int Reach(int N) const;
};
