#include "engine/motion.h"

#include "cards/card.h"
#include "engine/game.h"
#include "engine/move.h"
#include "stacks/stack.h"

#include <algorithm>
#include <cstdlib>

MotionMve::MotionMve(TStack* Dest, TStack* Source, uint8_t Kind)
    : Dest(Dest), Source(Source), Kind(Kind) {}

void MotionMve::Start(const TStackTable& Table, int SX, int SY, int TX, int TY) {
    Starting = false;
    const int W = Table.CardWidth, H = Table.CardHeight;
    Move->Image = &Table.Renderer.GetFace(TCard::FaceIndex(Card->Rank, Card->Suit));
    Move->ImageLen = H;
    Move->Horizontal = false;
    Move->SetDragPos(SX, SY);
    TargetX = TX;
    TargetY = TY;
    const int DX = TX - SX, DY = TY - SY;
    const int Longest = std::max(std::abs(DX), std::abs(DY));
    if (W != 0 && H != 0 && W < Longest) {
        const int NX = (std::abs(DX) + W - 1) / W;
        const int NY = (std::abs(DY) + H - 1) / H;
        StepsLeft = std::max(NX, NY);
        Move->StepX = DX / StepsLeft;
        Move->StepY = DY / StepsLeft;
    } else {
        StepsLeft = 0;
        Move->StepX = Move->StepY = 0;
    }
    Move->ComputeStrips(W, H);
}

Motion_Q::~Motion_Q() {
    Free();
}

bool Motion_Q::Add(TCanvas& Canvas, TMve* Step) {
    if (Step->Kind == mkFlip) {
        // Turning a card changes no list, so the stack is told; it is drawn into the table
        // picture, which the caller's refresh then shows.
        Step->Source->SetChanged(true);
        Owner.RedrawStack(*Step->Source);
        return true;
    }
    if (Step->Kind != mkTransfer) return true;
    // A full queue lands its oldest motion at once to make room, so the motions stay in
    // order and every queued motion keeps its Busy counts.
    while (Count == Capacity) Owner.TimerStep(Canvas);
    if (Count == 0) {
        Owner.SetAnimating(true);
        Owner.GetHost().SetTimerEnabled(true);
    }
    auto* M = new MotionMve(Step->Dest, Step->Source, Step->Kind);
    ++M->Dest->Busy;
    ++M->Source->Busy;
    M->Move = Step;
    Slots[size_t((Head + Count) % Capacity)] = M;
    ++Count;
    return true;
}

TMve* Motion_Q::AddChain(TCanvas& Canvas, TMve* ChainHead) {
    TMve* Before = nullptr;
    for (TMve* M = ChainHead; M;) {
        TMve* Following = M->Next;
        Add(Canvas, M);
        M->Next = Before;
        Before = M;
        M = Following;
    }
    return Before;
}

MotionMve* Motion_Q::Current() const {
    return Count == 0 ? nullptr : Slots[size_t(Head)];
}

void Motion_Q::Next(TCanvas& Canvas) {
    if (Count == 0) return;
    delete Slots[size_t(Head)];
    Slots[size_t(Head)] = nullptr;
    Head = (Head + 1) % Capacity;
    --Count;
    if (Count != 0) return;
    Owner.SetAnimating(false);
    Owner.GetHost().SetTimerEnabled(false);
    Owner.ReportEnd(Canvas, Owner.CallEndTest());
}

void Motion_Q::Free() {
    for (MotionMve*& M : Slots) {
        delete M;
        M = nullptr;
    }
    Count = 0;
    Head = 0;
}

void Motion_Q::Clear() {
    Free();
    Owner.SetAnimating(false);
    Owner.GetHost().SetTimerEnabled(false);
}
