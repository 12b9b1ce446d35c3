#pragma once

#include "stacks/stack.h"

// The squared pile: all cards lie exactly on top of each other; only the top one shows.
class TPile : public TStack {
public:
    TPile(TStackTable& Table, int X, int Y);

    void Paint(TCanvas& Canvas) override;
    void DrawCard(TCanvas& Canvas, TCard* Card, bool Stretch, int X, int Y) override;
    TCard* CardAt(int X, int Y) override;
    bool IsHorizontal() const override { return true; }
    void CardPos(const TCard* Card, int& X, int& Y) override;
    void IndexPos(int I, int& X, int& Y) override;
    void IndexEnd(int I, int& X, int& Y) override;
    int DrawRun(QImage& Bitmap, int DestX, int DestY, int& X, int& Y, int From, int To) override;
};
