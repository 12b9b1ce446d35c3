#include "stacks/pile.h"

#include "cards/card.h"

TPile::TPile(TStackTable& Table, int X, int Y) : TStack(Table, X, Y) {
    PickFlags = pfClick;
}

void TPile::Draw(TCanvas& Canvas, bool OnlyIfChanged) {
    if (OnlyIfChanged && !Changed) return;
    Changed = Dirty = false;
    if (!IsVisible()) return;
    TCardRend& Rend = Table.Renderer;
    if (Count == 0) {
        // The number and the card area are cleared once; after that DrawnCount is 0 and
        // nothing more is erased, so lower stacks showing there are left alone.
        if (HasCountLabel() && DrawnCount != 0) Canvas.FillRect(LabelRect, TableGreen);
        if (HasEmptyMark())
            Rend.DrawSpecial(Canvas, X, TCardRend::skMark, Y);
        else if (DrawnCount != 0)
            Rend.DrawSpecial(Canvas, X, TCardRend::skErase, Y);
        // The erased area may have wiped parts of lower stacks.
        if (OnlyIfChanged) Table.MarkDirty(Below);
    } else {
        if (HasCountLabel()) DrawCountLabel(Canvas);
        ShowCard(Canvas, Cards.back(), false, X, Y);
    }
    UpdateBounds();
    DrawnCount = Count;
    Table.MarkDirty(Above);
    Table.PropagateDirty();
    Dirty = false;
}

void TPile::DrawCard(TCanvas& Canvas, TCard* Card, bool Stretch, int, int) {
    if (!IsVisible() || !Card || Count == 0 || Card != Cards.back()) return;
    ShowCard(Canvas, Card, Stretch, X, Y);
}

// Edges excluded: a press must land inside the card.
TCard* TPile::CardAt(int PX, int PY) {
    if (!IsVisible()) return nullptr;
    const TRect Card{X, Y, X + Table.CardWidth, Y + Table.CardHeight};
    if (!StrictlyInside(Card, PX, PY)) return nullptr;
    if (Count > 0) return Cards.back();
    if (!(PickFlags & pfNullWhenEmpty)) return nullptr;
    // The click rule tells by it which empty stack was pressed.
    NullCard()->StackIndex = Index;
    return NullCard();
}

void TPile::CardPos(const TCard*, int& PX, int& PY) {
    PX = X;
    PY = Y;
}

void TPile::IndexPos(int, int& PX, int& PY) {
    PX = X;
    PY = Y;
}

void TPile::IndexEnd(int, int& PX, int& PY) {
    PX = X + Table.CardWidth;
    PY = Y + Table.CardHeight;
}

int TPile::PrepareRunImage(QImage& Bitmap, int DestX, int DestY, TCanvas&, int& PX, int& PY, int,
                           int) {
    return DrawRun(Bitmap, DestX, DestY, PX, PY, 0, 0);
}

int TPile::DrawRun(QImage& Bitmap, int DestX, int DestY, int& PX, int& PY, int, int) {
    PX = X;
    PY = Y;
    if (Count > 0) {
        TCanvas C(&Bitmap);
        Table.Renderer.DrawCard(C, *Cards.back(), DestX, DestY);
    }
    return Table.CardWidth;
}
