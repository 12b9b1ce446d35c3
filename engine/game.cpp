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
    InFlight = nullptr;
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
