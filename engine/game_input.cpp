// Play input: clicks, picking cards up, dragging and dropping them, double clicks, undo by
// the right button, peeking at covered cards, and the end of the deal.

#include "engine/game.h"

#include "cards/card.h"
#include "stacks/stack.h"

namespace {

bool ChainHolds(const TMve* Chain, const TMve* Step) {
    for (const TMve* M = Chain; M; M = M->Next)
        if (M == Step) return true;
    return false;
}

} // namespace

void TGame::Release(TCanvas& Canvas, QPoint Point) {
    Drop(Canvas, Point);
    SetPlayed(true);
    AutoStep(Canvas);
    EndCheck(Canvas);
}

void TGame::DoublePress(TCanvas& Canvas, QPoint Point) {
    if (InHand) return;
    SetPlayed(true);
    DoubleClick(Canvas, Point);
    AutoStep(Canvas);
    EndCheck(Canvas);
}

TCard* TGame::CardAt(int X, int Y) const {
    TCard* Best = nullptr;
    int BestLayer = 0;
    TStack* Owner = nullptr;
    // Asked from the last stack down, so that on equal layers the lower index wins.
    for (int I = StackCount - 1; I >= 0; --I) {
        TStack* S = Stacks[size_t(I)].get();
        TCard* C = S->CardAt(X, Y);
        if (C && S->Layer >= BestLayer) {
            Best = C;
            BestLayer = S->Layer;
            Owner = S;
        }
    }
    // Every empty stack that answered the null card named itself on it; keep the winner's.
    if (Best == NullCard()) NullCard()->StackIndex = Owner->Index;
    return Best;
}

TStack* TGame::StackAt(int X, int Y, int From) const {
    TStack* Best = nullptr;
    for (int I = std::max(From, 0); I < StackCount; ++I) {
        TStack* S = Stacks[size_t(I)].get();
        if (S->Contains(X, Y) && (!Best || S->Layer >= Best->Layer)) Best = S;
    }
    return Best;
}

void TGame::PressCard(TCanvas& Canvas, QPoint Point) {
    if (InHand) return;
    TCard* Card = CardAt(Point.x(), Point.y());
    if (!Card) return;
    TStack* S = GetStack(Card->StackIndex);
    if (!S || S->Busy > 0) return;
    const int Mode = S->GetPickMode();
    if (Mode == 0) {
        if (History.Push(CallClickRule(Card))) RefreshTable();
        return;
    }
    // The null card of an empty stack is only ever clicked, never lifted or turned.
    if (Card == NullCard() || (Mode == 1 && Card != S->Top())) return;
    if (Card->FaceDown) {
        TurnOver(*S, Card);
        S->SetChanged(true);
        RefreshTable();
    } else if (Mode == 1) {
        PickUpCard(Canvas, Point, Card, *S);
    } else {
        PickUpRun(Canvas, Point, Card, *S);
    }
}

void TGame::TurnOver(TStack& S, TCard* Card) {
    InHand = TMve::CreateCard(Card, mkFlip, nullptr);
    InHand->Source = &S;
    Card->StackIndex = S.Index;
    TMve* Chain = CallDropRule(InHand);
    if (!Chain) {
        delete InHand;
    } else {
        Card->FaceDown = false;
        RedrawStack(S);
        RedrawDirty(TableCanvasObject);
        if (!ChainHolds(Chain, InHand)) delete InHand;
        History.Push(Chain);
    }
    InHand = nullptr;
}

void TGame::PickUpCard(TCanvas& Canvas, QPoint Point, TCard* Card, TStack& S) {
    InHand = new TMve(mkTransfer, nullptr);
    InHand->CardCount = 1;
    int X = 0, Y = 0;
    S.CardPos(Card, X, Y);
    Card = S.Pop();
    InHand->Cards = {Card};
    Card->StackIndex = S.Index; // the card remembers where it came from
    InHand->Source = &S;
    InHand->Horizontal = false;
    InHand->SetDragPos(X, Y);
    InHand->GrabDX = Point.x() - X;
    InHand->GrabDY = Point.y() - Y;
    InHand->ImageLen = CardHeight;
    if (Drawing) DrawCardPicture(*Card);
    RedrawStack(S);
    RedrawDirty(TableCanvasObject);
    ShowChanges(Canvas);
    if (Drawing) InHand->DrawDrag(Canvas, *this);
}

void TGame::PickUpRun(TCanvas& Canvas, QPoint Point, TCard* Card, TStack& S) {
    InHand = new TMve(mkTransfer, nullptr);
    InHand->CardCount = S.GetCount() - Card->StackPos;
    InHand->Source = &S;
    InHand->Horizontal = S.IsHorizontal();
    int X = 0, Y = 0;
    // The run's corner nearest the origin: its top card's place on a backward fan.
    if (Drawing)
        DrawRunPicture(S, Card->StackPos, X, Y);
    else
        S.CardPos(S.IsBackward() ? S.Top() : Card, X, Y);
    InHand->TakeCards(S);
    InHand->SetDragPos(X, Y);
    InHand->GrabDX = Point.x() - X;
    InHand->GrabDY = Point.y() - Y;
    RedrawStack(S);
    RedrawDirty(TableCanvasObject);
    ShowChanges(Canvas);
    if (Drawing) InHand->DrawDrag(Canvas, *this);
}

void TGame::DragTo(TCanvas& Canvas, QPoint Point) {
    if (!InHand) return;
    InHand->PrevX = InHand->X;
    InHand->PrevY = InHand->Y;
    InHand->X = Point.x() - InHand->GrabDX;
    InHand->Y = Point.y() - InHand->GrabDY;
    if (Drawing) InHand->DrawDrag(Canvas, *this);
}

void TGame::Drop(TCanvas& Canvas, QPoint Point) {
    if (!InHand) return;
    DropPicture(*InHand);
    InHand->PrevX = InHand->X;
    InHand->PrevY = InHand->Y;
    InHand->X = Point.x() - InHand->GrabDX;
    InHand->Y = Point.y() - InHand->GrabDY;
    TStack& Source = *InHand->Source;
    // The hot spot is the centre of the picture's last card.
    int CX = InHand->X + CardWidth / 2, CY = InHand->Y + CardHeight / 2;
    if (Source.IsBackward()) {
        const int Along = (InHand->CardCount - 1) * Source.Spacing;
        (Source.IsHorizontal() ? CX : CY) += Along;
    }
    TStack* Target = StackAt(CX, CY, 0);
    const int W = CardWidth / 4, H = CardHeight / 4, H2 = CardHeight / 2;
    const QPoint Corners[] = {
        {CX - W, CY - H}, {CX + W, CY - H}, {CX - W, CY - H + H2}, {CX + W, CY - H + H2}};
    for (const QPoint& C : Corners) {
        if (Target) break;
        Target = StackAt(C.x(), C.y(), 0);
    }
    InHand->Dest = Target;
    TMve* Chain = nullptr;
    // A stack with cards in flight takes no drop: its drawn and committed lists would part.
    if (Target && Target->Index != Source.Index && !Target->IsBusy()) Chain = CallDropRule(InHand);
    if (Chain)
        PerformDrop(Chain);
    else
        PutBackInHand();
    RedrawDirty(TableCanvasObject);
    ShowChanges(Canvas);
}

void TGame::PutBackInHand() {
    InHand->PutBack(*InHand->Source);
    RedrawStack(*InHand->Source);
    delete InHand;
    InHand = nullptr;
}

void TGame::PerformDrop(TMve* Chain) {
    for (TMve* M = Chain; M; M = M->Next) {
        if (M->Kind == mkTransfer) {
            M->PutBack(*M->Dest);
            RedrawStack(*M->Dest);
            RedrawStack(*M->Source);
            RedrawScore();
        } else if (M->Kind == mkFlip) {
            M->Source->SetChanged(true);
            RedrawStack(*M->Source);
        }
    }
    if (!ChainHolds(Chain, InHand)) delete InHand;
    History.Push(Chain);
    InHand = nullptr;
}

void TGame::DoubleClick(TCanvas& /*Canvas*/, QPoint Point) {
    TCard* Card = CardAt(Point.x(), Point.y());
    if (Card && History.Push(CallClickRule(Card))) RefreshTable();
}

void TGame::RightPress(TCanvas& Canvas, QPoint Point) {
    if (Host->IsShiftDown())
        Peek(Canvas, Point);
    else
        Undo();
}

void TGame::Peek(TCanvas& Canvas, QPoint Point) {
    if (!Drawing) return;
    EnsureRenderer();
    TCard* Card = CardAt(Point.x(), Point.y());
    if (!Card || Card == NullCard()) return; // an empty stack has nothing to show
    if (TStack* S = GetStack(Card->StackIndex)) S->DrawCard(Canvas, Card, true, 0, 0);
}

void TGame::AutoStep(TCanvas& Canvas) {
    if (History.Push(CallAutoRule(Canvas))) RefreshTable();
}

void TGame::EndCheck(TCanvas& Canvas) {
    const int Result = CallEndTest();
    if (Result == erGoesOn) return;
    RefreshTable();
    ReportEnd(Canvas, Result);
}
