#include "stacks/h_stack.h"

#include "cards/card.h"
#include "engine/game.h"

int H_Stack::Draw(TCanvas& Canvas, bool OnlyIfChanged) {
    return DrawFan(Canvas, OnlyIfChanged);
}

void H_Stack::CardPos(const TCard* Card, int& PX, int& PY) {
    IndexPos(Card->StackPos, PX, PY);
}

void H_Stack::IndexEnd(int I, int& PX, int& PY) {
    IndexPos(I, PX, PY);
    PX += Game->CardWidth;
    PY += Game->CardHeight;
}

int H_Stack::EraseRange(TCanvas& Canvas, int From, int To) {
    return EraseArea(Canvas, RunArea(From, To));
}

int H_Stack::PrepareRunImage(QImage& Bitmap, int, int, TCanvas&, int& PX, int& PY, int From,
                             int To) {
    return FanPrepareRunImage(Bitmap, PX, PY, From, To);
}

int H_Stack::DrawRun(QImage& Bitmap, int DestX, int DestY, int& PX, int& PY, int From, int To) {
    return FanDrawRun(Bitmap, DestX, DestY, PX, PY, From, To);
}
