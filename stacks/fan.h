#pragma once

#include "stacks/stack.h"

// What every fanned stack shares: the drawing skeleton, the removal steps, the run images,
// the erasing and the two hit-test shapes. All of it follows from the positions each kind
// gives its cards (IndexPos), its axis and its direction.
class TFan : public TStack {
public:
    TFan(TStackTable& Table, int X, int Y) : TStack(Table, X, Y) {}

    void Draw(TCanvas& Canvas, bool OnlyIfChanged) override;
    void CardPos(const TCard* Card, int& X, int& Y) override;
    void IndexEnd(int I, int& X, int& Y) override;
    int EraseRange(TCanvas& Canvas, int From, int To) override;
    int PrepareRunImage(QImage& Bitmap, int DestX, int DestY, TCanvas& Canvas, int& X, int& Y,
                        int From, int To) override;
    int DrawRun(QImage& Bitmap, int DestX, int DestY, int& X, int& Y, int From, int To) override;

protected:
    // Draws cards First..Count-1, bottom first, after RemovalStep has cleared what cards
    // taken off since the last draw leave behind.
    void DrawFan(TCanvas& Canvas, bool OnlyIfChanged, int First = 0);
    // False when it has redrawn the whole stack itself and the drawing must stop.
    virtual bool RemovalStep(TCanvas& Canvas, int Removed) = 0;
    // Removal for fans whose remaining cards stay where they are: the places the removed
    // cards had are erased.
    void EraseRemovedPlaces(TCanvas& Canvas);
    // Removal for fans whose remaining cards move towards the anchor: the strip they no
    // longer cover is erased and the area they cover cleared for their redraw. EraseFirst
    // erases the strip before the Room test.
    bool ShiftRemaining(TCanvas& Canvas, int Removed, bool EraseFirst);

    // The area cards From..To cover on the table (To may lie below From).
    TRect RunArea(int From, int To);
    // Fills R with the table green; answers its edge nearest the start of the axis.
    int EraseArea(TCanvas& Canvas, const TRect& R);
    // Copies R from Buffer to the same place on Screen.
    static bool CopyArea(TCanvas& Screen, const QImage& Buffer, const TRect& R);

    // Hit tests. Far shape: the top card lies at the far end of the fan; near shape: at
    // the near end. Lowest is the lowest card position the near-shape rectangle reaches.
    TCard* FarCardAt(int PX, int PY);
    TCard* NearCardAt(int PX, int PY, int Lowest);

    // A point's coordinate along the fan's axis, and the card's size along it.
    int Along(int PX, int PY) const { return IsHorizontal() ? PX : PY; }
    int CardLength() const;
};
