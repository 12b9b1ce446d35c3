#include "stacks/fan.h"

#include "cards/card.h"

#include <algorithm>

void TFan::Draw(TCanvas& Canvas, bool OnlyIfChanged) {
    DrawFan(Canvas, OnlyIfChanged);
}

void TFan::CardPos(const TCard* Card, int& PX, int& PY) {
    IndexPos(Card->StackPos, PX, PY);
}

void TFan::IndexEnd(int I, int& PX, int& PY) {
    IndexPos(I, PX, PY);
    PX += Table.CardWidth;
    PY += Table.CardHeight;
}

// The places of cards From..To; kinds whose cards show only a strip erase less.
int TFan::EraseRange(TCanvas& Canvas, int From, int To) {
    return EraseArea(Canvas, RunArea(From, To));
}

void TFan::DrawFan(TCanvas& Canvas, bool OnlyIfChanged, int First) {
    if (OnlyIfChanged && !Changed) return;
    Changed = Dirty = false;
    if (!IsVisible()) return;
    if (Count < DrawnCount) {
        if (!RemovalStep(Canvas, DrawnCount - Count)) return;
        UpdateBounds();
        // The erased area may have wiped parts of lower stacks.
        if (OnlyIfChanged) Table.MarkDirty(Below);
    }
    if (Count == 0) {
        if (HasEmptyMark())
            Table.Renderer.DrawSpecial(Canvas, X, TCardRend::skMark, Y);
        else if (DrawnCount != 0)
            Table.Renderer.DrawSpecial(Canvas, X, TCardRend::skErase, Y);
    }
    for (int I = First; I < Count; ++I) {
        int PX, PY;
        IndexPos(I, PX, PY);
        DrawCard(Canvas, Cards[size_t(I)], false, PX, PY);
    }
    UpdateBounds();
    DrawnCount = Count;
    if (OnlyIfChanged) {
        // The fan may have grown over other stacks.
        Table.AddOverlaps(*this);
        Table.MarkDirty(Above);
        Table.PropagateDirty();
    }
}

void TFan::EraseRemovedPlaces(TCanvas& Canvas) {
    EraseRange(Canvas, Count, DrawnCount - 1);
}

bool TFan::ShiftRemaining(TCanvas& Canvas, int Removed, bool EraseFirst) {
    if (Count == 0) {
        EraseRange(Canvas, -Removed, -1);
        return true;
    }
    if (EraseFirst) EraseRange(Canvas, -Removed, -1);
    QImage& Scratch = IsHorizontal() ? Table.HScratch : Table.VScratch;
    int RX, RY;
    const int Length =
        PrepareRunImage(Scratch, 0, 0, Canvas, RX, RY, -Removed, Count - 1 - Removed);
    if (Length > Room) {
        Invalidate();
        Draw(Canvas, true);
        return false;
    }
    if (!EraseFirst) EraseRange(Canvas, -Removed, -1);
    // A clean ground under the remaining cards, so that their corners show no old card.
    const TRect Area = RunArea(0, Count - 1);
    Canvas.Copy(Area.Left, Area.Top, Scratch);
    return true;
}

TRect TFan::RunArea(int From, int To) {
    if (IsBackward()) std::swap(From, To);
    TRect R;
    IndexPos(From, R.Left, R.Top);
    IndexEnd(To, R.Right, R.Bottom);
    return R;
}

int TFan::EraseArea(TCanvas& Canvas, const TRect& R) {
    Canvas.FillRect(R, TableGreen);
    return Along(R.Left, R.Top);
}

int TFan::PrepareRunImage(QImage& Bitmap, int, int, TCanvas&, int& PX, int& PY, int From, int To) {
    const TRect Area = RunArea(From, To);
    ResizeImage(Bitmap, Area.Width(), Area.Height());
    TCanvas(&Bitmap).Rectangle(TRect{0, 0, Area.Width(), Area.Height()}, TableGreen, Black);
    PX = Area.Left;
    PY = Area.Top;
    return Along(Area.Width(), Area.Height());
}

// The run is drawn from its first card on, each card one spacing further right or down,
// whichever way the fan grows on the table.
int TFan::DrawRun(QImage& Bitmap, int DestX, int DestY, int& PX, int& PY, int From, int To) {
    const TRect Area = RunArea(From, To);
    ResizeImage(Bitmap, Area.Width(), Area.Height());
    TCanvas C(&Bitmap);
    const int DX = IsHorizontal() ? Spacing : 0, DY = IsHorizontal() ? 0 : Spacing;
    for (int I = std::max(From, 0), K = I - From; I <= To && I < Count; ++I, ++K)
        ShowCard(C, Cards[size_t(I)], false, DestX + K * DX, DestY + K * DY);
    PX = Area.Left;
    PY = Area.Top;
    return Along(Area.Width(), Area.Height());
}

bool TFan::CopyArea(TCanvas& Screen, const QImage& Buffer, const TRect& R) {
    Screen.Copy(R.Left, R.Top, Buffer, R.Left, R.Top, R.Width(), R.Height());
    return true;
}

// A point selects the card whose visible strip contains it.
TCard* TFan::FarCardAt(int PX, int PY) {
    if (!IsVisible() || Count == 0) return nullptr;
    const TRect Fan = RunArea(0, Count - 1);
    if (!StrictlyInside(Fan, PX, PY)) return nullptr;
    const int A = Along(PX, PY);
    if (A > Along(Fan.Right, Fan.Bottom) - CardLength() || Spacing <= 0) return Cards.back();
    const int K = (A - Along(Fan.Left, Fan.Top)) / Spacing;
    return Cards[size_t(std::min(K, Count - 1))];
}

TCard* TFan::NearCardAt(int PX, int PY, int Lowest) {
    if (!IsVisible() || Count == 0) return nullptr;
    const TRect Fan = RunArea(Lowest, Count - 1);
    if (!StrictlyInside(Fan, PX, PY)) return nullptr;
    const int D = Along(PX, PY) - Along(Fan.Left, Fan.Top) - CardLength();
    if (D < 0 || Spacing <= 0) return Cards.back();
    // Only a fan rectangle wider than the cards (a short three-card window) runs past
    // the bottom card; a point there is beside every card.
    const int I = Count - 2 - D / Spacing;
    return I < 0 ? nullptr : Cards[size_t(I)];
}

int TFan::CardLength() const {
    return IsHorizontal() ? Table.CardWidth : Table.CardHeight;
}
