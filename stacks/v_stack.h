#pragma once

#include "stacks/stack.h"

// A fan along the y axis. Its drawing, run images and erasing follow from the positions
// each kind gives its cards.
class V_Stack : public TStack {
public:
    V_Stack(int X, int Y) : TStack(X, Y) {}

    int Draw(TCanvas& Canvas, bool OnlyIfChanged) override;
    bool IsHorizontal() const override { return false; }
    void CardPos(const TCard* Card, int& X, int& Y) override;
    void IndexEnd(int I, int& X, int& Y) override;
    int EraseRange(TCanvas& Canvas, int From, int To) override;
    int PrepareRunImage(QImage& Bitmap, int DestX, int DestY, TCanvas& Canvas, int& X, int& Y,
                        int From, int To) override;
    int DrawRun(QImage& Bitmap, int DestX, int DestY, int& X, int& Y, int From, int To) override;
};
