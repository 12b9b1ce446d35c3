#include "cards/card.h"
#include "engine/move.h"
#include "rules/rules.h"

#include <algorithm>

const std::array<int, 5> MaxMove = {1, 2, 4, 8, 16};

TMve* ScoreStep(TMve* Next) {
    ++Game->Score;
    return new TMve(mkScoreUp, Next);
}

namespace {
bool HasStockAndWaste() {
    return HasStack(Game->StockIdx) && HasStack(Game->WasteLo);
}

// Turns the whole waste back onto the stock, one card at a time, counting each on the stock.
TMve* Redeal() {
    TMve* Head = nullptr;
    TStack& Stock = Stk(Game->StockIdx);
    while (TMve* Step = MoveTopCard(Game->WasteLo, Game->StockIdx)) {
        Step->Next = Head;
        Stock.SetCounter(Stock.GetCounter() + 1);
        Head = new TMve(mkCounterUp, Step);
        Head->Source = &Stock;
    }
    return Head;
}

// DealCount cards from the stock onto each waste stack in turn, while the stock lasts.
TMve* DealToWaste() {
    if (Stk(Game->StockIdx).IsEmpty() || Game->RangeBusy(Game->WasteLo, Game->WasteHi))
        return nullptr;
    TMve* Head = nullptr;
    for (int W = Game->WasteLo; W <= Game->WasteHi; ++W)
        for (int N = 0; N < Game->DealCount; ++N) {
            TMve* Step = MoveTopCard(Game->StockIdx, W);
            if (!Step) return Head;
            Step->Next = Head;
            Head = Step;
        }
    return Head;
}

// The flip request every drop rule here accepts: the pressed card is its stack's top.
TMve* AcceptFlip(TMve* Move) {
    return Move->FirstCard() == Move->Source->Top() ? Move : nullptr;
}

int EmptyTableauBesides(const TStack* A, const TStack* B) {
    int N = 0;
    for (int I = Game->TableauLo; HasStack(I) && I <= Game->TableauHi; ++I)
        if (Stk(I).IsEmpty() && &Stk(I) != A && &Stk(I) != B) ++N;
    return N;
}

// The common tail of the group drop rules: a fitting group goes to a foundation card by
// card, elsewhere in one piece (limited to MaxCards).
TMve* GroupDrop(TMve* Move, int MaxCards) {
    if (IsFoundation(Move->Dest->Index))
        return RunFitsReversed(Move, Move->Dest->Index) ? SplitToSingles(Move) : nullptr;
    if (Move->CardCount > MaxCards) return nullptr;
    return RunFits(Move, Move->Dest->Index) ? Move : nullptr;
}
} // namespace

TMve* StdClick(TCard* Card) {
    TStack* S = Game->GetStack(Card->StackIndex);
    if (!S || S->IsBusy() || IsFoundation(S->Index)) return nullptr;
    const bool OnStock = IsStock(S->Index);
    if (Card == NullCard()) return OnStock && HasStockAndWaste() ? Redeal() : nullptr;
    if (Card != S->Top()) return nullptr;
    if (OnStock && HasStockAndWaste()) return DealToWaste();
    if (HasStack(Game->FoundLo))
        if (TMve* Home = PlaceOnBest(Card, Game->FoundLo, Game->FoundHi)) return ScoreStep(Home);
    return HasStack(Game->TableauLo) ? PlaceOnBest(Card, Game->TableauLo, Game->TableauHi)
                                     : nullptr;
}

TMve* SingleCardCheck(TMve* Move) {
    if (!Move->Dest) return AcceptFlip(Move);
    if (Move->Dest->IsBusy() || Move->CardCount > 1) return nullptr;
    const bool FromFoundation = IsFoundation(Move->Source->Index);
    const bool ToFoundation = IsFoundation(Move->Dest->Index);
    if (FromFoundation && !ToFoundation) return nullptr;
    if (ToFoundation) {
        if (!RunFitsReversed(Move, Move->Dest->Index)) return nullptr;
        return FromFoundation ? Move : ScoreStep(Move);
    }
    return RunFits(Move, Move->Dest->Index) ? Move : nullptr;
}

TMve* KlondikeCheck(TMve* Move) {
    if (!Move->Dest) return AcceptFlip(Move);
    if (Move->Dest->IsBusy()) return nullptr;
    return GroupDrop(Move, Move->CardCount);
}

TMve* SupermoveCheck(TMve* Move) {
    if (!Move->Dest) return AcceptFlip(Move);
    if (Move->Dest->IsBusy()) return nullptr;
    const int Empty = std::min(4, EmptyTableauBesides(Move->Source, Move->Dest));
    return GroupDrop(Move, MaxMove[size_t(Empty)]);
}

int BaseRank() {
    const TStack& First = Stk(Game->FoundLo);
    return First.IsEmpty() ? First.GetCounter() : First.Bottom()->Rank;
}

TMve* CornersCheck(TMve* Move) {
    if (!Move->Dest) return AcceptFlip(Move);
    if (Move->Dest->IsBusy()) return nullptr;
    if (IsFoundation(Move->Dest->Index) && Move->Dest->IsEmpty()) {
        if (Move->CardCount != 1 || Move->FirstCard()->Rank != BaseRank()) return nullptr;
        // A base card moving on from another foundation was scored when it first went up.
        return IsFoundation(Move->Source->Index) ? Move : ScoreStep(Move);
    }
    return GroupDrop(Move, Move->CardCount);
}

TMve* SplitToSingles(TMve* Move) {
    TMve* Head = nullptr;
    for (int I = Move->CardCount - 1; I >= 0; --I) {
        Head = TMve::CreateTransfer(Move->Dest, Move->Cards[size_t(I)], Head, Move->Source);
        Head = ScoreStep(Head);
    }
    // The dragged record itself stays with the game object, which releases it once the
    // chain has been carried out, since the chain no longer holds it.
    return Head;
}
