#include "engine/move.h"

#include "cards/card.h"
#include "draw/canvas.h"
#include "engine/game.h"
#include "stacks/stack.h"

#include <cstdlib>

TMve::TMve(int Kind, TMve* Next) : Kind(uint8_t(Kind)), Next(Next) {}

TMve* TMve::CreateCard(TCard* Card, int Kind, TMve* Next) {
    TMve* M = new TMve(Kind, Next);
    M->Cards = {Card};
    M->CardCount = 1;
    return M;
}

TMve* TMve::CreateTransfer(TStack* Dest, TCard* Card, TMve* Next, TStack* Source) {
    TMve* M = CreateCard(Card, mkTransfer, Next);
    M->Dest = Dest;
    M->Source = Source;
    return M;
}

void TMve::FreeChain(TMve* Head) {
    while (Head) {
        TMve* Older = Head->Next;
        delete Head;
        Head = Older;
    }
}

void TMve::TakeCards(TStack& Stack) {
    Cards.clear();
    for (int I = 0; I < CardCount; ++I) Cards.push_back(Stack.Pop());
}

void TMve::PutBack(TStack& Stack) {
    for (int I = CardCount - 1; I >= 0; --I) Stack.Push(Cards[size_t(I)]);
}

TMve* TMve::LinkPrev(TMve* Head) {
    TMve* Before = nullptr;
    TMve* Last = Head;
    for (TMve* M = Head; M; M = M->Next) {
        M->Prev = Before;
        Before = M;
        Last = M;
    }
    return Last;
}

void TMve::SetDragPos(int NewX, int NewY) {
    PrevX = X = NewX;
    PrevY = Y = NewY;
}

void TMve::SetPos(int NewX, int NewY) {
    X = NewX;
    Y = NewY;
}

void TMve::Offset(int DX, int DY) {
    PrevX = X;
    PrevY = Y;
    X += DX;
    Y += DY;
    Strip1.translate(DX, DY);
    Strip2.translate(DX, DY);
}

void TMve::ComputeStrips(int W, int H) {
    const int SX = StepX, SY = StepY;
    const int SideX = SX > 0 ? X - SX : X + W;
    if (SY > 0) {
        Strip1 = QRect(X - SX, Y - SY, W, SY);
        Strip2 = QRect(SideX, Y, std::abs(SX), H - SY);
    } else {
        Strip1 = QRect(SideX, Y - SY, std::abs(SX), H + SY);
        Strip2 = QRect(X - SX, Y + H, W, -SY);
    }
}

namespace {

// The two strips a picture uncovers when it moves, worked out along its fan: C is the
// picture's size across the fan, L its length along it; (C0, L0) the old corner and
// (C1, L1) the new one, in those axes. Each strip is (c, l, width across, length along).
struct TAxisStrip {
    int C, L, CW, LH;
};

void UncoveredStrips(int Size, int Len, int C0, int L0, int C1, int L1, TAxisStrip& A,
                     TAxisStrip& B) {
    const int DC = C1 - C0, DL = L1 - L0;
    const bool Right = DC > 0;
    if (Right) {
        A.C = C0, A.CW = DC;
        B.C = C0, B.CW = Size + DC;
    } else {
        A.C = C1, A.CW = Size - DC;
        B.C = C1 + Size, B.CW = -DC;
    }
    if (DL > 0) {
        A.L = L0, A.LH = DL + (Right ? Len : 0);
        B.L = L0, B.LH = DL + (Right ? 0 : Len);
    } else {
        A.L = L1 + (Right ? 0 : Len), A.LH = -DL + (Right ? Len : 0);
        B.L = L1 + (Right ? Len : 0), B.LH = -DL + (Right ? 0 : Len);
    }
}

void RepaintFromTable(TCanvas& Canvas, const QImage& Table, const QRect& R) {
    if (R.width() > 0 && R.height() > 0)
        Canvas.Copy(R.x(), R.y(), Table, R.x(), R.y(), R.width(), R.height());
}

} // namespace

void TMve::DrawDrag(TCanvas& Canvas, const TGame& G) const {
    const int W = G.CardWidth, H = G.CardHeight;
    if (Image) {
        if (Horizontal)
            Canvas.Copy(X, Y, *Image, 0, 0, ImageLen, H);
        else
            Canvas.Copy(X, Y, *Image, 0, 0, W, ImageLen);
    }
    TAxisStrip A, B;
    if (Horizontal) {
        UncoveredStrips(H, ImageLen, PrevY, PrevX, Y, X, A, B);
        RepaintFromTable(Canvas, G.TableBitmap, QRect(A.L, A.C, A.LH, A.CW));
        RepaintFromTable(Canvas, G.TableBitmap, QRect(B.L, B.C, B.LH, B.CW));
    } else {
        UncoveredStrips(W, ImageLen, PrevX, PrevY, X, Y, A, B);
        RepaintFromTable(Canvas, G.TableBitmap, QRect(A.C, A.L, A.CW, A.LH));
        RepaintFromTable(Canvas, G.TableBitmap, QRect(B.C, B.L, B.CW, B.LH));
    }
}

void TMve::DrawMotion(TCanvas& Canvas, const TGame& G) const {
    if (Image) Canvas.Copy(X, Y, *Image, 0, 0, G.CardWidth, G.CardHeight);
    RepaintFromTable(Canvas, G.TableBitmap, Strip1);
    RepaintFromTable(Canvas, G.TableBitmap, Strip2);
}

bool MvQueue::Push(TMve* Chain) {
    if (!Chain) return false;
    while (Undone) {
        TMve* Newer = Undone->QueueNext;
        TMve::FreeChain(Undone);
        Undone = Newer;
    }
    Chain->QueueNext = Done;
    Done = Chain;
    ++Count;
    return true;
}

TMve* MvQueue::PopUndo() {
    if (Count == 0 || !Done) return nullptr;
    --Count;
    TMve* Chain = Done;
    Done = Chain->QueueNext;
    Chain->QueueNext = Undone;
    Undone = Chain;
    return Chain;
}

TMve* MvQueue::PopRedo() {
    if (!Undone) return nullptr;
    TMve* Chain = Undone;
    Undone = Chain->QueueNext;
    Chain->QueueNext = Done;
    Done = Chain;
    ++Count;
    return Chain;
}

void MvQueue::Clear() {
    for (TMve** List : {&Done, &Undone})
        while (*List) {
            TMve* Following = (*List)->QueueNext;
            TMve::FreeChain(*List);
            *List = Following;
        }
    Count = 0;
}
