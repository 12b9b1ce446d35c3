// Spider, Will-o-Wisp, Microbe and Mrs. Mop: games whose finished suits leave the table.

#include "cards/card.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {
TCard* First() {
    return Game->Deck->First();
}

// Every tableau stack empty or a whole King-to-Ace run (any suits).
bool TableauCleared() {
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const TStack& S = Stk(I);
        if (S.IsEmpty()) continue;
        if (S.GetCount() != 13 || S.Bottom()->FaceDown || S.Bottom()->Rank != 13 ||
            S.Top()->Rank != 1 || !IsDownPile(S))
            return false;
    }
    return true;
}

// Thirteen cards from an Ace on top to a King at the bottom, forming one run as Run judges
// it, go to the collecting pile, a point for each card.
TMve* CollectRun(TMve* Move, bool (*Run)(const TMve*)) {
    if (Move->CardCount != 13 || !IsAce(Move->FirstCard()) || Move->LastCard()->Rank != 13 ||
        !Run(Move))
        return nullptr;
    TMve* Head = Move;
    for (int I = 0; I < 13; ++I) Head = ScoreStep(Head);
    return Head;
}

// Every card of the group one rank below the card beneath it, any suits.
bool DescendsAnySuit(const TMve* Move) {
    for (int I = 0; I + 1 < Move->CardCount; ++I)
        if (!NextUp(Move->Cards[size_t(I)], Move->Cards[size_t(I + 1)])) return false;
    return true;
}

// How many runs of one suit the group is made of.
int SuitSegments(const TMve* Move) {
    int N = 1;
    for (int I = 0; I + 1 < Move->CardCount; ++I)
        if (!SameSuit(Move->Cards[size_t(I)], Move->Cards[size_t(I + 1)])) ++N;
    return N;
}

bool OntoStock(const TMve* Move) {
    return Move->Dest && IsStock(Move->Dest->Index);
}
} // namespace

void SpiderDeal() {
    TCard* C = DealRows(Game->TableauLo, Game->TableauHi, 3, First());
    C = DealRows(Game->TableauLo + 3, Game->TableauLo + 6, 1, C);
    DealRestToStock(C);
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        TStack& S = Stk(I);
        for (int P = 0; P < S.GetCount() - 1; ++P) TurnDown(I, P);
    }
}

void WillOWispDeal() {
    TCard* C = DealRows(Game->TableauLo, Game->TableauHi, 3, First());
    TurnDownEach(Game->TableauLo, Game->TableauHi, {0, 1});
    DealRestToStock(C);
}

void MicrobeDeal() {
    TCard* C = DealRows(Game->TableauLo, Game->TableauHi, 4, First());
    TurnDownEach(Game->TableauLo, Game->TableauHi, {0, 2});
    DealRestToStock(C);
    SetDesignSpacingX(Game->StockIdx, 20);
    SetDesignSpacingX(Game->FoundLo, 20);
}

void MrsMopDeal() {
    DealTableau(8);
}

int SpiderEnd() {
    if (HasStack(Game->StockIdx) && !Stk(Game->StockIdx).IsEmpty()) return erGoesOn;
    return TableauCleared() ? erWon : erGoesOn;
}

int WillOWispEnd() {
    return SpiderEnd();
}

TMve* SpiderClick(TCard* Card) {
    if (Card->StackIndex == Game->ReserveLo) return nullptr;
    return StdClick(Card);
}

// A card goes onto a face-up card one rank higher, any suit, a group only if it builds as the
// columns do; a whole suit from King to Ace goes to the collecting pile.
TMve* SpiderCheck(TMve* Move) {
    if (!Move->Dest) return FlipIfTop(Move);
    if (OntoStock(Move)) return nullptr;
    const TStack& D = *Move->Dest;
    if (D.Index == Game->ReserveLo) return CollectRun(Move, IsSuitDownRun);
    if (!D.IsEmpty() && (D.Top()->FaceDown || !NextUp(Move->LastCard(), D.Top()))) return nullptr;
    return Move->CardCount == 1 || RunFits(Move, D.Index) ? Move : nullptr;
}

// A whole run from King to Ace in alternating colours goes to the foundation; every other
// move is Klondike's.
TMve* MicrobeCheck(TMve* Move) {
    if (OntoStock(Move)) return nullptr;
    if (Move->Dest && Move->Dest->Index == Game->FoundLo) return CollectRun(Move, IsAltDownRun);
    return KlondikeCheck(Move);
}

// A group must descend, any suits, and has no more runs of one suit than the empty columns
// would let move one by one; a whole suit from King to Ace goes to the collecting pile.
TMve* MrsMopCheck(TMve* Move) {
    if (Move->CardCount >= 2) {
        if (!DescendsAnySuit(Move)) return nullptr;
        if (SuitSegments(Move) > MaxMove[size_t(FreeColumns(Move))]) return nullptr;
        if (Move->Dest->Index == Game->ReserveLo) return CollectRun(Move, IsSuitDownRun);
    }
    return KlondikeCheck(Move);
}
