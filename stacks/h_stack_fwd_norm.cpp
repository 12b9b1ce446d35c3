#include "stacks/h_stack_fwd_norm.h"

#include <algorithm>

H_Stack_FwdNorm::H_Stack_FwdNorm(TStackTable& Table, int X, int Y) : H_Stack_Fwd(Table, X, Y) {
    Room = Table.CardWidth;
    UpdateBounds();
}

// One spacing before the cards would reach MaxLen the fan starts to squeeze. Fewer than
// three cards have no middle to squeeze: they keep their spacing even when MaxLen has
// become too short for them (it is set for the window size of the deal).
bool H_Stack_FwdNorm::Compressed(int N) const {
    return MaxLen != 0 && N >= 3 && MaxLen < Table.CardWidth + N * Spacing;
}

// Never shorter than card 0 and one spacing of card 1, so the top card never slides
// back over them.
int H_Stack_FwdNorm::CompressedLength() const {
    return std::max(MaxLen, Table.CardWidth + Spacing);
}

// Step is the offset between the middle cards; the rounding remainder falls into the
// last gap, so the fan ends exactly at its compressed length.
void H_Stack_FwdNorm::LayOut() {
    if (Compressed(Count))
        Step = (CompressedLength() - Table.CardWidth - Spacing) / (Count - 2);
    else
        Step = -1;
}

int H_Stack_FwdNorm::Reach(int N) const {
    return Compressed(N) ? X + CompressedLength() : X + N * Spacing + Table.CardWidth;
}

void H_Stack_FwdNorm::UpdateBounds() {
    Bounds = TRect{X, Y, Reach(Count), Y + Table.CardHeight};
}

void H_Stack_FwdNorm::IndexPos(int I, int& PX, int& PY) {
    PY = Y;
    if (!UsesCompressedLayout())
        PX = X + I * Spacing;
    else if (I == 0)
        PX = X;
    else if (I == Count - 1)
        PX = X + CompressedLength() - Table.CardWidth;
    else
        PX = X + Spacing + (I - 1) * Step;
}

TCard* H_Stack_FwdNorm::CardAt(int PX, int PY) {
    if (!IsVisible() || Count == 0) return nullptr;
    const TRect Fan = RunArea(0, Count - 1);
    if (!StrictlyInside(Fan, PX, PY)) return nullptr;
    if (PX > Fan.Right - Table.CardWidth || Spacing <= 0) return Cards.back();
    const int D = PX - X;
    if (D <= Spacing) return Cards.front();
    int K;
    if (UsesCompressedLayout()) {
        if (Step == 0) return Cards.back();
        K = (D - Spacing) / Step + 1;
    } else {
        K = D / Spacing;
    }
    return Cards[size_t(std::min(K, Count - 1))];
}

// A run lifted from a squeezed fan is shown at the squeeze's pitch when that is wider
// than the spacing.
int H_Stack_FwdNorm::DrawRun(QImage& Bitmap, int DestX, int DestY, int& PX, int& PY, int From,
                             int To) {
    const int W = Table.CardWidth;
    int Pitch = MaxLen != 0 && Step > Spacing ? Step : Spacing;
    int Width = W + (To - From) * Pitch;
    if (MaxLen != 0 && Step > 0 && MaxLen > Width) {
        ++Pitch;
        Width = W + (To - From) * Pitch;
    }
    int EX, EY;
    IndexPos(From, PX, PY);
    IndexEnd(To, EX, EY);
    ResizeImage(Bitmap, Width, EY - PY);
    TCanvas C(&Bitmap);
    for (int I = std::max(From, 0), K = I - From; I <= To && I < Count; ++I, ++K)
        ShowCard(C, Cards[size_t(I)], false, DestX + K * Pitch, DestY);
    Changed = true;
    return Width;
}
