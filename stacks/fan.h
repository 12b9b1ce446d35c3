#pragma once

#include "stacks/stack.h"

// What every fanned stack shares: the drawing, the run images and the two hit-test shapes.
// All of it follows from the positions each kind gives its cards (IndexPos), its axis and
// its direction.
class TFan : public TStack {
public:
    TFan(TStackTable& Table, int X, int Y) : TStack(Table, X, Y) {}

    // The cards from the first one shown, bottom first, each at its place.
    void Paint(TCanvas& Canvas) override;
    void CardPos(const TCard* Card, int& X, int& Y) override;
    void IndexEnd(int I, int& X, int& Y) override;
    int DrawRun(QImage& Bitmap, int DestX, int DestY, int& X, int& Y, int From, int To) override;

protected:
    // The lowest card drawn; the others lie hidden under it.
    virtual int FirstShown() const { return 0; }
    // The part of card I's picture, at Place, that card I + 1 does not hide.
    TRect Uncovered(TRect Place, int I);
    // The area cards From..To cover on the table (To may lie below From).
    TRect RunArea(int From, int To);

    // Hit tests. Far shape: the top card lies at the far end of the fan; near shape: at
    // the near end. Lowest is the lowest card position the near-shape rectangle reaches.
    TCard* FarCardAt(int PX, int PY);
    TCard* NearCardAt(int PX, int PY, int Lowest);

    // A point's coordinate along the fan's axis, and the card's size along it.
    int Along(int PX, int PY) const { return IsHorizontal() ? PX : PY; }
    int CardLength() const;
};
