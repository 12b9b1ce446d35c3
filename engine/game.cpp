#include "engine/game.h"

#include "cards/card.h"
#include "cards/rand.h"
#include "stacks/design_grid.h"
#include "stacks/stack.h"

#include <algorithm>

thread_local constinit TGame* Game = nullptr;

TGame::TGame(const TGameRows& Rows, TGameHost& Host, int Width, int Height)
    : Rows(&Rows), Host(&Host), TableCanvasObject(&TableBitmap) {
    TableWidth = Width;
    TableHeight = Height;
    FitTableSize();
    TableCanvasObject.Font = LabelFont();
    TableCanvasObject.FontColour = Black;
    ResizeImage(TableBitmap, TableWidth, TableHeight - CaptionAllowance);
    Reset();
    Deck = std::make_unique<TDeck>(DeckCount, *DealRand);
}

TGame::~TGame() {
    delete InHand;
}

int TGame::AddStack(TStack* Stack) {
    Stack->Index = StackCount;
    Stacks.emplace_back(Stack);
    DrawOrder.push_back(Stack);
    ++StackCount;
    // Insertion sort by layer, stable for equal layers.
    for (size_t I = DrawOrder.size() - 1; I > 0 && DrawOrder[I - 1]->Layer > Stack->Layer; --I)
        std::swap(DrawOrder[I - 1], DrawOrder[I]);
    return Stack->Index;
}

TStack* TGame::GetStack(int I) const {
    return I >= 0 && I < StackCount ? Stacks[size_t(I)].get() : nullptr;
}

bool TGame::RangeIdle(int Lo, int Hi) const {
    return !RangeBusy(Lo, Hi);
}

bool TGame::RangeBusy(int Lo, int Hi) const {
    for (int I = Lo; I <= Hi; ++I)
        if (const TStack* S = GetStack(I); S && S->IsBusy()) return true;
    return false;
}

void TGame::UpdateCaption() {
    Host->SetCaption(GameName + " - deal: " + QString::number(DealRand->SavedSeed));
}

void TGame::Reset() {
    GameOver = false;
    Played = false;
    Animating = false;
    delete InHand;
    InHand = nullptr;
    History.Clear();
    Motions.Clear();
    for (auto& S : Stacks) S->Reset();
    DealCount = 1;
}

void TGame::Deal() {
    for (auto& S : Stacks) {
        S->Clear();
        S->Reset();
    }
    if (DealProc) DealProc();
    if (EndTest) EndTest();
}

void TGame::ComputeOverlaps() {
    for (auto& S : Stacks) S->UpdateBounds();
    for (int I = 0; I < StackCount; ++I)
        for (int J = I + 1; J < StackCount; ++J) {
            TStack& A = *Stacks[size_t(I)];
            TStack& B = *Stacks[size_t(J)];
            if (A.Layer == B.Layer || !A.Overlaps(B)) continue;
            TStack& Lower = A.Layer < B.Layer ? A : B;
            TStack& Upper = A.Layer < B.Layer ? B : A;
            Lower.Above.Push(Upper.Index);
            Upper.Below.Push(Lower.Index);
        }
}

void TGame::AddOverlaps(TStack& S) {
    for (auto& T : Stacks) {
        if (T.get() == &S || T->Layer == S.Layer || !S.Overlaps(*T)) continue;
        if (S.Layer < T->Layer) {
            if (!S.Above.Contains(T->Index)) {
                S.Above.Push(T->Index);
                T->Below.Push(S.Index);
            }
        } else if (!S.Below.Contains(T->Index)) {
            S.Below.Push(T->Index);
            T->Above.Push(S.Index);
        }
    }
}

bool TGame::MarkDirty(const TIntStk& List) {
    bool Newly = false;
    for (int I = 0; I < List.GetCount(); ++I)
        if (TStack* S = GetStack(List.Get(I)); S && !S->Dirty) {
            S->Dirty = true;
            Newly = true;
        }
    return Newly;
}

void TGame::PropagateDirty() {
    bool Again = true;
    while (Again) {
        Again = false;
        for (TStack* S : DrawOrder)
            if (S->Dirty && MarkDirty(S->Above)) {
                Again = true;
                break;
            }
    }
}

void TGame::RedrawDirty(TCanvas& Canvas) {
    for (TStack* S : DrawOrder)
        if (S->Dirty) S->Draw(Canvas, false);
}

void TGame::RedrawStack(TStack& Stack) {
    Stack.Draw(TableCanvasObject, true);
}

void TGame::ClearTable(TCanvas& Canvas) {
    Canvas.FillRect(TRect{-1, -1, TableWidth + 1, TableHeight + 1}, TableGreen);
}

// A card lying face down outside the stock is turned over by a press, never sent anywhere
// by a click, whatever the game's click rule would make of it.
TMve* TGame::CallClickRule(TCard* Card) {
    if (!ClickRule || (Card->FaceDown && Card->StackIndex != StockIdx)) return nullptr;
    return ClickRule(Card);
}
TMve* TGame::CallDropRule(TMve* Move) {
    return DropRule ? DropRule(Move) : nullptr;
}
TMve* TGame::CallAutoRule(TCanvas& Canvas) {
    return AutoRule ? AutoRule(Canvas) : nullptr;
}
int TGame::CallEndTest() {
    return EndTest ? EndTest() : erGoesOn;
}
void TGame::CallEndAction(TCanvas& Canvas, int Result) {
    if (EndAction) EndAction(Canvas, Result);
}

void TGame::ReportEnd(TCanvas& Canvas, int Result) {
    if (Result == erGoesOn || GameOver) return;
    if (Result == erWon) Host->CountWin();
    GameOver = true;
    CallEndAction(Canvas, Result);
}
