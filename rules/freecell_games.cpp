// FreeCell, both Seahaven Towers, Yukon, Miss Milligan, Scorpion and Curds and Whey: games
// played on an open tableau, most with free cells.

#include "cards/card.h"
#include "engine/move.h"
#include "rules/rules.h"

#include <algorithm>
#include <vector>

namespace {
TCard* First() {
    return Game->Deck->First();
}
TCard* Next() {
    return Game->Deck->Next();
}
} // namespace

void FreeCellDeal() {
    TCard* C = DealRows(Game->TableauLo + 2, Game->TableauLo + 5, 1, First());
    DealRows(Game->TableauLo, Game->TableauHi, 6, C);
}

void SeahavenWideDeal() {
    TCard* C = DealRows(Game->ReserveLo + 1, Game->ReserveLo + 2, 1, First());
    DealRows(Game->TableauLo, Game->TableauHi, 5, C);
}

// One pass over the deck: a second would reset the Aces already on their foundations.
void SeahavenNarrowDeal() {
    std::vector<TCard*> Rest;
    for (TCard* C = First(); C; C = Next())
        if (IsAce(C))
            Stk(Game->FoundLo + C->Suit).Push(C);
        else
            Rest.push_back(C);
    auto C = Rest.begin();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        for (int N = 0; N < 6 && C != Rest.end(); ++N) Stk(I).Push(*C++);
}

void YukonDeal() {
    TCard* C = First();
    for (int K = 0; Game->TableauLo + K <= Game->TableauHi; ++K) {
        const int I = Game->TableauLo + K;
        C = DealRows(I, I, K == 0 ? 1 : K + 5, C);
        for (int P = 0; P < K; ++P) TurnDown(I, P);
    }
}

void MissMilliganDeal() {
    DealTableau(1);
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->ReserveLo, 14);
}

void ScorpionDeal() {
    TCard* C = DealRows(Game->TableauLo, Game->TableauHi, 7, First());
    TurnDownEach(1, 4, {0, 1, 2});
    DealRestToStock(C);
    SetDesignSpacingX(Game->StockIdx, 14);
}

void CurdsWheyDeal() {
    DealTableau(4);
}

int ScorpionScore() {
    int Score = 0;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const TStack& S = Stk(I);
        bool InRun = false;
        for (int P = S.GetCount() - 1; P >= 1; --P) {
            const TCard* Upper = S.Cards[size_t(P)];
            const TCard* Lower = S.Cards[size_t(P - 1)];
            if (Upper->FaceDown) break;
            if (SameSuit(Upper, Lower) && NextUp(Upper, Lower)) {
                Score += InRun ? 1 : 2;
                InRun = true;
            } else {
                InRun = false;
            }
        }
    }
    return Score;
}

int ScorpionEnd() {
    Game->Score = ScorpionScore();
    Game->RefreshTable();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const TStack& S = Stk(I);
        if (S.IsEmpty()) continue;
        if (S.GetCount() != 13 || S.Bottom()->Rank != 13 || S.Top()->Rank != 1 ||
            !IsSuitDownPile(S))
            return erGoesOn;
    }
    return erWon;
}

TMve* FlipIfTop(TMve* Move) {
    return Move->FirstCard() == Move->Source->Top() ? Move : nullptr;
}

int FreeColumns(const TMve* Move) {
    int N = 0;
    for (int I = Game->TableauLo; HasStack(I) && I <= Game->TableauHi; ++I) {
        const TStack* S = &Stk(I);
        if (S->IsEmpty() && S != Move->Source && S != Move->Dest) ++N;
    }
    return std::min(N, 4);
}

namespace {
bool IsKing(const TCard* C) {
    return C->Rank == 13;
}

// A free cell that can take a card of this move now: empty, no card flying to or from it, and not
// the cell the move came from.
bool FreeCell(const TStack& Cell, const TMve* Move) {
    return Cell.IsEmpty() && !Cell.IsBusy() && &Cell != Move->Source;
}

int FreeCells(const TMve* Move) {
    int N = 0;
    for (int I = Game->ReserveLo; HasStack(I) && I <= Game->ReserveHi; ++I)
        if (FreeCell(Stk(I), Move)) ++N;
    return N;
}

// The first free cell from index From on other than the one dropped on; answers its index.
int NextFreeCell(const TMve* Move, int From) {
    for (int I = From; I <= Game->ReserveHi; ++I)
        if (&Stk(I) != Move->Dest && FreeCell(Stk(I), Move)) return I;
    return NoStack;
}

// A group dropped on an empty free cell goes into the free cells one card each: its bottom card
// into the cell dropped on, the cards above it into the lowest free cells in turn. Performed from
// the head, so undo takes the bottom card back first.
TMve* SplitToCells(TMve* Move) {
    if (Move->CardCount > FreeCells(Move)) return nullptr;
    TChain Chain;
    TStack* Cell = Move->Dest;
    int From = Game->ReserveLo;
    for (int I = Move->CardCount - 1; I >= 0; --I) {
        if (I < Move->CardCount - 1) {
            From = NextFreeCell(Move, From);
            Cell = &Stk(From++);
        }
        Chain.Append(TMve::CreateTransfer(Cell, Move->Cards[size_t(I)], nullptr, Move->Source));
    }
    return Chain.Head;
}

// A group dropped anywhere but on the tableau, in FreeCell and Seahaven Towers: into the cells, or
// card by card onto a foundation.
TMve* GroupOffTableau(TMve* Move) {
    const int D = Move->Dest->Index;
    if (IsReserve(D)) return SplitToCells(Move);
    return RunFitsReversed(Move, D) ? SplitToSingles(Move) : nullptr;
}

// A single card dropped on a foundation scores a point.
TMve* SingleCard(TMve* Move) {
    return IsFoundation(Move->Dest->Index) ? ScoreStep(Move) : Move;
}

// Deals one card from the stock onto each stack WasteLo..WasteHi in turn while it lasts; the last
// card dealt heads the chain.
TMve* DealOneEach() {
    if (Game->RangeBusy(Game->WasteLo, Game->WasteHi)) return nullptr;
    TMve* Head = nullptr;
    for (int W = Game->WasteLo; W <= Game->WasteHi; ++W) {
        TMve* Step = MoveTopCard(Game->StockIdx, W);
        if (!Step) break;
        Step->Next = Head;
        Head = Step;
    }
    return Head;
}
} // namespace

// Cells and columns take cards as they build; a group onto a column may have as many cards as there
// are free cells plus 2 to the power of the empty columns.
TMve* FreeCellCheck(TMve* Move) {
    if (!Move->Dest) return nullptr; // no card lies face down in FreeCell
    const TStack& D = *Move->Dest;
    const TCard* B = Move->LastCard();
    if (!D.IsEmpty()) {
        const TCard* T = D.Top();
        if (IsReserve(D.Index)) return nullptr;
        const bool Fits = IsFoundation(D.Index) ? SameSuit(B, T) && NextUp(T, Move->FirstCard())
                                                : !SameColour(B, T) && NextUp(B, T);
        if (!Fits) return nullptr;
    }
    const int N = Move->CardCount;
    if (N == 1)
        return IsFoundation(D.Index) && D.IsEmpty() && !IsAce(B) ? nullptr : SingleCard(Move);
    if (!IsTableau(D.Index)) return GroupOffTableau(Move);
    if (!RunFits(Move, D.Index)) return nullptr;
    const int F = FreeCells(Move);
    if (N > F + 1 && N - F > MaxMove[size_t(FreeColumns(Move))]) return nullptr;
    return Move;
}

// Columns build down in suit and only a King (or a group headed by one) fills an empty one; a group
// onto a column is no larger than the free cells plus one.
TMve* SeahavenCheck(TMve* Move) {
    if (!Move->Dest) return nullptr; // no card lies face down in Seahaven Towers
    const TStack& D = *Move->Dest;
    const TCard* B = Move->LastCard();
    const bool Foundation = IsFoundation(D.Index);
    if (!D.IsEmpty()) {
        const TCard* T = D.Top();
        if (IsReserve(D.Index) || !SameSuit(B, T)) return nullptr;
        if (!(Foundation ? NextUp(T, Move->FirstCard()) : NextUp(B, T))) return nullptr;
    } else if (Foundation && !IsAce(Move->FirstCard())) {
        return nullptr;
    }
    const bool EmptyColumn = IsTableau(D.Index) && D.IsEmpty();
    if (Move->CardCount == 1) return EmptyColumn && !IsKing(B) ? nullptr : SingleCard(Move);
    if (!IsTableau(D.Index)) return GroupOffTableau(Move);
    if (!RunFits(Move, D.Index) || (EmptyColumn && !IsKing(B))) return nullptr;
    return Move->CardCount <= FreeCells(Move) + 1 ? Move : nullptr;
}

// Any face-up card moves with everything above it onto a card of the other colour one rank higher,
// or a King onto an empty column; foundations take single cards.
TMve* YukonCheck(TMve* Move) {
    if (!Move->Dest) return FlipIfTop(Move);
    const TStack& D = *Move->Dest;
    const TCard* B = Move->LastCard();
    if (IsFoundation(D.Index)) {
        if (Move->CardCount != 1) return nullptr;
        const bool Fits =
            IsAce(B) ? D.IsEmpty() : !D.IsEmpty() && SameSuit(D.Top(), B) && NextUp(D.Top(), B);
        return Fits ? ScoreStep(Move) : nullptr;
    }
    if (D.IsEmpty()) return IsKing(B) ? Move : nullptr;
    const TCard* T = D.Top();
    return !T->FaceDown && !SameColour(B, T) && NextUp(B, T) ? Move : nullptr;
}

// The waiting stack takes a card only once the whole stock is dealt.
TMve* MissMilliganCheck(TMve* Move) {
    if (Move->Dest && Move->Dest->Index == Game->ReserveLo && !Stk(Game->StockIdx).IsEmpty())
        return nullptr;
    return KlondikeCheck(Move);
}

// The stock deals one card onto each of the first columns; a double click sends a top card to the
// best column.
TMve* ScorpionClick(TCard* Card) {
    TStack* S = Game->GetStack(Card->StackIndex);
    if (!S) return nullptr;
    if (IsStock(S->Index)) return DealOneEach();
    if (Card != S->Top()) return nullptr;
    return PlaceOnBest(Card, Game->TableauLo, Game->TableauHi);
}

// Any face-up card moves with everything above it onto the next higher card of its suit, or a King
// onto an empty column. A face-down top card takes nothing: it is turned over first.
TMve* ScorpionCheck(TMve* Move) {
    if (!Move->Dest) return FlipIfTop(Move);
    const TStack& D = *Move->Dest;
    const TCard* B = Move->LastCard();
    if (IsStock(D.Index) || B->FaceDown) return nullptr;
    if (D.IsEmpty()) return IsKing(B) ? Move : nullptr;
    const TCard* T = D.Top();
    return !T->FaceDown && SameSuit(B, T) && NextUp(B, T) ? Move : nullptr;
}

// A double click sends a top card to the best column, else onto a card of its rank.
TMve* CurdsWheyClick(TCard* Card) {
    TStack* S = Game->GetStack(Card->StackIndex);
    if (!S || S->IsBusy() || Card != S->Top()) return nullptr;
    if (TMve* Step = PlaceOnBest(Card, Game->TableauLo, Game->TableauHi)) return Step;
    return PlaceOnSameRank(Card, Game->TableauLo, Game->TableauHi);
}

// A group that builds as the columns do moves at once; otherwise a run of one suit or of one rank
// goes onto a card of its bottom card's rank, or onto the next higher card of its suit, and only
// Kings fill an empty column.
TMve* CurdsWheyCheck(TMve* Move) {
    if (!Move->Dest) return nullptr; // no card lies face down in Curds and Whey
    const TStack& D = *Move->Dest;
    if (RunFits(Move, D.Index)) return Move;
    const TCard* B = Move->LastCard();
    if (!D.IsEmpty()) {
        const TCard* T = D.Top();
        if (!SameRank(B, T) && !(SameSuit(B, T) && NextUp(B, T))) return nullptr;
    } else if (!IsKing(Move->FirstCard())) {
        return nullptr;
    }
    return IsSuitDownRun(Move) || IsSameRankRun(Move) ? Move : nullptr;
}
