// Calculation, Sir Tommy, Strategy, Sultan, Scrooge, Flip-Flop, Polyandry and Interregnum:
// games built on their foundations in an order of their own.

#include "cards/card.h"
#include "engine/move.h"
#include "rules/rules.h"

namespace {
constexpr int Spades = 3;
constexpr int Hearts = 2;
constexpr int SultanCentre = 6;

TCard* First() {
    return Game->Deck->First();
}
TCard* Next() {
    return Game->Deck->Next();
}

bool Empty(int I) {
    return !HasStack(I) || Stk(I).IsEmpty();
}

bool RangeEmpty(int Lo, int Hi) {
    for (int I = Lo; HasStack(I) && I <= Hi; ++I)
        if (!Stk(I).IsEmpty()) return false;
    return true;
}

bool FoundationsFull() {
    for (int I = Game->FoundLo; I <= Game->FoundHi; ++I)
        if (Stk(I).GetCount() != 13) return false;
    return true;
}

// Sultan's square: each King's pair of places, by suit.
constexpr int SultanKingPlaces[4][2] = {{8, 10}, {5, 7}, {6, 9}, {2, 4}};

void PushFirstFree(const int (&Places)[2], TCard* C) {
    Stk(Stk(Places[0]).IsEmpty() ? Places[0] : Places[1]).Push(C);
}

// Polyandry's first Queen and first Jack of hearts go to fixed foundations.
struct TPolyandryHearts {
    bool QueenMet = false, JackMet = false;
    bool Divert(TCard* C) {
        if (C->Suit != Hearts || (C->Rank != 12 && C->Rank != 11)) return false;
        bool& Met = C->Rank == 12 ? QueenMet : JackMet;
        if (Met) return false;
        Met = true;
        Stk(C->Rank == 12 ? 4 : 5).Push(C);
        return true;
    }
};

// The stack a clicked card lies on; nullptr for a card on none.
TStack* HomeOf(const TCard* Card) {
    return Game->GetStack(Card->StackIndex);
}

// The clicked card's stack when a click may play the card: an idle stack other than a
// foundation, the card on its top.
TStack* PlayableTop(TCard* Card) {
    TStack* S = HomeOf(Card);
    if (!S || S->IsBusy() || IsFoundation(S->Index) || Card != S->Top()) return nullptr;
    return S;
}

// Puts Step in front of Head: Step was performed after everything in Head.
TMve* Then(TMve* Head, TMve* Step) {
    Step->Next = Head;
    return Step;
}

TMve* Scored(TMve* Placed) {
    return Placed ? ScoreStep(Placed) : nullptr;
}

// A card already on the foundations scores nothing more for moving to another one.
TMve* ScoredUnlessFromFoundation(TMve* Placed, int From) {
    return IsFoundation(From) ? Placed : Scored(Placed);
}

TMve* CounterUp(TStack& S, TMve* Head) {
    S.SetCounter(S.GetCounter() + 1);
    TMve* Step = Then(Head, new TMve(mkCounterUp, nullptr));
    Step->Source = &S;
    return Step;
}

// One stock card onto the waste, which must be idle and empty.
TMve* DealOntoEmptyWaste() {
    const TStack& Waste = Stk(Game->WasteLo);
    if (Waste.IsBusy() || !Waste.IsEmpty()) return nullptr;
    return MoveTopCard(Game->StockIdx, Game->WasteLo);
}

// One stock card onto each stack Lo..Hi in turn, while the stock lasts.
TMve* DealOneEach(int Lo, int Hi) {
    TMve* Head = nullptr;
    for (int I = Lo; I <= Hi; ++I) {
        TMve* Step = MoveTopCard(Game->StockIdx, I);
        if (!Step) break;
        Head = Then(Head, Step);
    }
    return Head;
}

// An Ace first to a foundation of its own, any card then to the best foundation that takes it.
TMve* AceFirstThenBest(TCard* Card) {
    TMve* Placed = IsAce(Card) ? PlaceAce(Card, Game->FoundLo, Game->FoundHi, 0) : nullptr;
    return Placed ? Placed : PlaceOnBest(Card, Game->FoundLo, Game->FoundHi);
}

// Sir Tommy and Strategy: the stock deals onto an idle, empty waste; any other card goes up,
// an Ace first, other cards only when OthersGoUp.
TMve* DealOrSendUp(TCard* Card, bool OthersGoUp) {
    TStack* S = PlayableTop(Card);
    if (!S) return nullptr;
    if (IsStock(S->Index)) return DealOntoEmptyWaste();
    if (!IsAce(Card) && !OthersGoUp) return nullptr;
    return Scored(AceFirstThenBest(Card));
}

// Calculation, Sir Tommy and Strategy: nothing goes onto the stock or the waste; a card fit
// for a foundation goes up and scores; the tableau piles take discards from the waste alone.
template <typename Fits> TMve* FoundationOrDiscard(TMve* Move, Fits FitsFoundation) {
    if (!Move->Dest || Move->Dest->Index < Game->TableauLo) return nullptr;
    if (IsFoundation(Move->Dest->Index))
        return FitsFoundation(Move->FirstCard(), *Move->Dest) ? ScoreStep(Move) : nullptr;
    return IsWaste(Move->Source->Index) ? Move : nullptr;
}

bool StockAndWasteEmpty() {
    return Stk(Game->StockIdx).IsEmpty() && Stk(Game->WasteLo).IsEmpty();
}

// Calculation's foundation number k (1..4) builds in steps of k.
bool CalculationFits(const TCard* Card, const TStack& F) {
    const int Step = F.Index - Game->FoundLo + 1;
    return !F.IsEmpty() && F.GetCount() < 13 && RankBelowBy(Card, F.Top(), Step);
}

// Sir Tommy: up from the Ace, any suit.
bool SirTommyFits(const TCard* Card, const TStack& F) {
    return F.IsEmpty() ? IsAce(Card) : NextDown(Card, F.Top());
}

// Strategy: up from the Ace by suit, and only Aces while stock or waste holds a card.
bool StrategyFits(const TCard* Card, const TStack& F) {
    if (!IsAce(Card) && !StockAndWasteEmpty()) return false;
    return F.IsEmpty() ? IsAce(Card) : SameSuit(Card, F.Top()) && NextUp(F.Top(), Card);
}

// Sultan: the whole waste back onto the stock, counted as one redeal.
TMve* SultanRedeal(TStack& Stock) {
    TMve* Head = nullptr;
    while (TMve* Step = MoveTopCard(Game->WasteLo, Game->StockIdx)) Head = Then(Head, Step);
    return CounterUp(Stock, Head);
}

// Flip-Flop: the top card of every tableau pile turned face down and put under its pile.
TMve* FlipFlopTurnUnder() {
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        if (!Stk(I).IsEmpty() && Stk(I).Top()->FaceDown) return nullptr;
    TMve* Head = nullptr;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        TStack& S = Stk(I);
        if (S.IsEmpty()) continue;
        TCard* C = S.Pop();
        C->FaceDown = true;
        Head = TMve::CreateCard(C, mkFlip, Head);
        Head->Source = &S;
        S.PushBottom(C);
        Head = TMve::CreateTransfer(&S, C, Head, &S);
        Head->Kind = mkTopToBottom;
    }
    return Head;
}

// Polyandry: the foundation that builds upward and the Jack of hearts' foundation.
constexpr int PolyandryUpward = 4;
constexpr int PolyandryJack = 5;

int NextTableau(int I) {
    return I == Game->TableauHi ? Game->TableauLo : I + 1;
}

// Polyandry: pile P's top card aside onto the stock, the rest of P dealt one at a time onto
// the piles after it (round the row, never back onto P), the card from the stock back on P.
TMve* PolyandrySpread(int P) {
    TMve* Head = MoveTopCard(P, Game->StockIdx);
    for (int T = NextTableau(P); !Stk(P).IsEmpty(); T = NextTableau(T))
        if (T != P) Head = Then(Head, MoveTopCard(P, T));
    return Then(Head, MoveTopCard(Game->StockIdx, P));
}

TMve* PolyandryStock(TStack& Stock) {
    if (Game->RangeBusy(Game->TableauLo, Game->TableauHi)) return nullptr;
    if (!Stock.IsEmpty()) return DealOneEach(Game->TableauLo, Game->TableauHi);
    const int Pile = Game->TableauLo + Stock.GetCounter();
    if (Pile > Game->TableauHi) return nullptr;
    return CounterUp(Stock, Stk(Pile).GetCount() > 1 ? PolyandrySpread(Pile) : nullptr);
}

// A ten tries the Jack of hearts' foundation first and, unless a heart, an empty foundation.
TMve* PolyandryPlace(TCard* Card) {
    if (Card->Rank != 10) return nullptr;
    if (TMve* OnJack = PlaceOnBest(Card, PolyandryJack, PolyandryJack)) return OnJack;
    return Card->Suit != Hearts ? PlaceAce(Card, Game->FoundLo, Game->FoundHi, 0) : nullptr;
}

// Interregnum: foundation F's indicator pile, and the indicator's turn to complete F.
TStack& IndicatorOf(int F) {
    return Stk(F - Game->FoundLo + Game->ReserveLo);
}

bool IndicatorMayJoin(int F) {
    const TStack& Found = Stk(F);
    const TStack& Indicator = IndicatorOf(F);
    return Found.GetCount() == 12 && !Indicator.IsEmpty() && !Found.IsBusy() && !Indicator.IsBusy();
}

// The indicator onto its foundation as the 13th card, scored and turned face down.
TMve* JoinIndicator(int F, TMve* Head) {
    TStack& Found = Stk(F);
    TStack& Indicator = IndicatorOf(F);
    TCard* C = Indicator.Pop();
    Found.Push(C);
    Head = ScoreStep(TMve::CreateTransfer(&Found, C, Head, &Indicator));
    C->FaceDown = true;
    Head = TMve::CreateCard(C, mkFlip, Head);
    Head->Source = &Found;
    return Head;
}

// A foundation that a card one rank above its top (or its indicator's) may start or go on:
// the first empty one, else the one with the fewest cards. The 13th place is the indicator's.
TStack* InterregnumTarget(const TCard* Card) {
    for (int F = Game->FoundLo; F <= Game->FoundHi; ++F) {
        const TStack& Indicator = IndicatorOf(F);
        if (Stk(F).IsEmpty() && !Indicator.IsEmpty() && NextUpWrap(Indicator.Top(), Card))
            return &Stk(F);
    }
    TStack* Best = nullptr;
    for (int F = Game->FoundLo; F <= Game->FoundHi; ++F) {
        TStack& Found = Stk(F);
        if (Found.IsEmpty() || Found.GetCount() >= 12 || !NextUpWrap(Found.Top(), Card)) continue;
        if (!Best || Found.GetCount() < Best->GetCount()) Best = &Found;
    }
    return Best;
}
} // namespace

void CalculationDeal() {
    const int Places[4] = {Game->FoundLo, Game->FoundLo + 1, Game->FoundLo + 2, Game->FoundHi};
    for (TCard* C = First(); C; C = Next())
        if (C->Suit == Spades && C->Rank <= 4)
            Stk(Places[C->Rank - 1]).Push(C);
        else
            Stk(Game->StockIdx).Push(C);
}

void StrategyDeal() {
    StockOnlyDeal();
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 14);
}

void SultanDeal() {
    int Pile = 11;
    for (TCard* C = First(); C; C = Next()) {
        if (C->Rank == 1 && C->Suit == Hearts && Stk(3).IsEmpty())
            Stk(3).Push(C);
        else if (C->Rank == 13)
            PushFirstFree(SultanKingPlaces[C->Suit], C);
        else if (Pile <= 18)
            Stk(Pile++).Push(C);
        else
            Stk(Game->StockIdx).Push(C);
    }
}

void ScroogeDeal() {
    TCard* C = DealRows(Game->FoundLo, Game->FoundHi, 1, First());
    C = DealRows(Game->TableauLo, Game->TableauHi, 11, C);
    DealRestToStock(C);
    SetDesignSpacingX(Game->StockIdx, 16);
}

void FlipFlopDeal() {
    Stk(Game->StockIdx).SetCounter(0);
    int Found = 0;
    DealRestToStockDiverting(First(), Found);
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 14);
}

void PolyandryDeal() {
    TPolyandryHearts Hearts_;
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi && C; C = Next())
        if (!Hearts_.Divert(C)) Stk(I++).Push(C);
    for (; C; C = Next())
        if (!Hearts_.Divert(C)) Stk(Game->StockIdx).Push(C);
}

void InterregnumDeal() {
    TCard* C = DealRows(Game->ReserveLo, Game->ReserveHi, 1, First());
    C = DealRows(Game->TableauLo, Game->TableauHi, 1, C);
    DealRestToStock(C);
}

TMve* CalculationClick(TCard* Card) {
    TStack* S = PlayableTop(Card);
    if (!S) return nullptr;
    if (IsStock(S->Index)) return DealOntoEmptyWaste();
    const TStack* Best = nullptr;
    for (int F = Game->FoundLo; F <= Game->FoundHi; ++F) {
        const TStack& Found = Stk(F);
        if (Found.IsBusy() || !CalculationFits(Card, Found)) continue;
        if (!Best || Found.GetCount() < Best->GetCount()) Best = &Found;
    }
    return Best ? Scored(MoveTopCard(S->Index, Best->Index)) : nullptr;
}

TMve* CalculationCheck(TMve* Move) {
    return FoundationOrDiscard(Move, CalculationFits);
}

TMve* SirTommyClick(TCard* Card) {
    return DealOrSendUp(Card, true);
}

TMve* SirTommyCheck(TMve* Move) {
    return FoundationOrDiscard(Move, SirTommyFits);
}

TMve* StrategyClick(TCard* Card) {
    return DealOrSendUp(Card, StockAndWasteEmpty());
}

TMve* StrategyCheck(TMve* Move) {
    return FoundationOrDiscard(Move, StrategyFits);
}

TMve* SultanClick(TCard* Card) {
    TStack* S = HomeOf(Card);
    if (!S || IsFoundation(S->Index)) return nullptr;
    if (!IsStock(S->Index))
        return Card == S->Top() ? Scored(PlaceOnBest(Card, Game->FoundLo, Game->FoundHi)) : nullptr;
    if (Stk(Game->WasteLo).IsBusy()) return nullptr;
    if (!S->IsEmpty()) return MoveTopCard(Game->StockIdx, Game->WasteLo);
    return S->GetCounter() != 2 ? SultanRedeal(*S) : nullptr;
}

TMve* ScroogeClick(TCard* Card) {
    TStack* S = HomeOf(Card);
    if (!S || S->IsBusy() || Card != S->Top()) return nullptr;
    if (IsStock(S->Index) && !Game->RangeBusy(Game->ReserveLo, Game->ReserveHi))
        if (TMve* Dealt = DealOneEach(Game->ReserveLo, Game->ReserveHi)) return Dealt;
    if (TMve* Up = PlaceOnBest(Card, Game->FoundLo, Game->FoundHi))
        return ScoredUnlessFromFoundation(Up, S->Index);
    // A card on the foundations stays there: it was scored when it went up.
    if (IsFoundation(S->Index)) return nullptr;
    return PlaceOnBest(Card, Game->ReserveLo, Game->ReserveHi);
}

TMve* FlipFlopClick(TCard* Card) {
    TStack* S = HomeOf(Card);
    if (!S || S->IsBusy()) return nullptr;
    if (IsStock(S->Index)) {
        if (Card == NullCard() && S->GetCounter() == 0) return FlipFlopTurnUnder();
        return DealOntoEmptyWaste();
    }
    if (Card != S->Top()) return nullptr;
    return ScoredUnlessFromFoundation(AceFirstThenBest(Card), S->Index);
}

TMve* FlipFlopCheck(TMve* Move) {
    if (!Move->Dest) {
        if (Move->FirstCard() != Move->Source->Top()) return nullptr;
        // Turning a card up ends the turning under for the deal; undo must find the counter
        // as the turn-up found it.
        TStack& Stock = Stk(Game->StockIdx);
        return Stock.GetCounter() == 0 ? CounterUp(Stock, Move) : Move;
    }
    if (Move->Dest->IsBusy() || Move->CardCount > 1) return nullptr;
    const int Dest = Move->Dest->Index;
    if (IsFoundation(Dest))
        return RunFitsReversed(Move, Dest) ? ScoredUnlessFromFoundation(Move, Move->Source->Index)
                                           : nullptr;
    return IsTableau(Dest) && IsWaste(Move->Source->Index) ? Move : nullptr;
}

TMve* PolyandryClick(TCard* Card) {
    TStack* S = HomeOf(Card);
    if (!S) return nullptr;
    if (IsStock(S->Index)) return PolyandryStock(*S);
    if (!IsTableau(S->Index) || Card != S->Top()) return nullptr;
    TMve* Placed = PolyandryPlace(Card);
    return Scored(Placed ? Placed : PlaceOnBest(Card, Game->FoundLo, Game->FoundHi));
}

TMve* PolyandryCheck(TMve* Move) {
    if (!Move->Dest) return Move;
    const TStack& F = *Move->Dest;
    if (!IsFoundation(F.Index) || Move->CardCount != 1 || !IsTableau(Move->Source->Index) ||
        F.GetCount() >= 13)
        return nullptr;
    const TCard* C = Move->FirstCard();
    bool Fits = C->Rank == 10 && C->Suit != Hearts;
    if (!F.IsEmpty())
        Fits = SameSuit(C, F.Top()) &&
               (F.Index == PolyandryUpward ? NextDownWrap(C, F.Top()) : NextUpWrap(C, F.Top()));
    return Fits ? ScoreStep(Move) : nullptr;
}

TMve* InterregnumClick(TCard* Card) {
    TStack* S = HomeOf(Card);
    if (!S || IsFoundation(S->Index)) return nullptr;
    if (IsReserve(S->Index)) {
        const int F = S->Index - Game->ReserveLo + Game->FoundLo;
        return IndicatorMayJoin(F) ? JoinIndicator(F, nullptr) : nullptr;
    }
    if (IsStock(S->Index)) {
        if (S->IsEmpty() || Game->RangeBusy(Game->TableauLo, Game->TableauHi)) return nullptr;
        return DealOneEach(Game->TableauLo, Game->TableauHi);
    }
    if (Card != S->Top() || Game->RangeBusy(Game->FoundLo, Game->FoundHi)) return nullptr;
    TStack* Found = InterregnumTarget(Card);
    if (!Found) return nullptr;
    TMve* Head = Scored(MoveTopCard(S->Index, Found->Index));
    return IndicatorMayJoin(Found->Index) ? JoinIndicator(Found->Index, Head) : Head;
}

TMve* InterregnumCheck(TMve* Move) {
    if (!Move->Dest || Move->CardCount > 1 || !IsFoundation(Move->Dest->Index)) return nullptr;
    const TStack& F = *Move->Dest;
    const TStack& Indicator = IndicatorOf(F.Index);
    const TCard* C = Move->FirstCard();
    bool Fits = false;
    if (F.IsEmpty())
        Fits = !Indicator.IsEmpty() && NextUpWrap(Indicator.Top(), C);
    else if (IsReserve(Move->Source->Index))
        Fits = Move->Source == &Indicator && NextUpWrap(F.Top(), C);
    else
        Fits = F.GetCount() <= 11 && NextUpWrap(F.Top(), C);
    return Fits ? ScoreStep(Move) : nullptr;
}

TMve* StrategyAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    while (BaseCardsUp(1, Game->WasteLo, Game->WasteLo, Chain)) {}
    if (Stk(Game->StockIdx).CommittedEmpty() && Stk(Game->WasteLo).CommittedEmpty())
        while (AutoToFoundations(Game->TableauLo, Game->TableauHi, Chain)) {}
    return Animate(Canvas, Chain);
}

TMve* SirTommyAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TCard* Top = Stk(Game->WasteLo).CommittedTop();
    if (!Top || Top->Rank != 1) return nullptr;
    TMve* Step = PlaceAceCommitted(Top, Game->FoundLo, Game->FoundHi, 0);
    if (!Step) return nullptr;
    TChain Chain;
    AppendScored(Chain, Step);
    return Animate(Canvas, Chain);
}

TMve* PolyandryAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    bool Moved = true;
    while (Moved) {
        Moved = false;
        for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
            TCard* Top = Stk(I).CommittedTop();
            if (!Top || Top->Rank != 10 || Top->Suit == Hearts) continue;
            TMve* Step = PlaceAceCommitted(Top, Game->FoundLo, Game->FoundHi, 0);
            if (!Step) continue;
            AppendScored(Chain, Step);
            Moved = true;
        }
    }
    return Animate(Canvas, Chain);
}

TMve* InterregnumAuto(TCanvas&) {
    TMve* Head = nullptr;
    for (int F = Game->FoundLo; F <= Game->FoundHi; ++F)
        if (IndicatorMayJoin(F)) Head = JoinIndicator(F, Head);
    return Head;
}

int StrategyEnd() {
    if (!Empty(Game->StockIdx) || !Empty(Game->WasteLo)) return erGoesOn;
    if (FoundationsFull()) return erWon;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        if (!Stk(I).IsEmpty() && CanGoUpOnSuit(Stk(I).Top(), Game->FoundLo, Game->FoundHi))
            return erGoesOn;
    return erLost;
}

int SirTommyEnd() {
    if (!Empty(Game->StockIdx)) return erGoesOn;
    if (FoundationsFull()) return erWon;
    for (int I = Game->WasteLo; I <= Game->TableauHi; ++I) {
        if (Stk(I).IsEmpty()) continue;
        const TCard* Top = Stk(I).Top();
        for (int F = Game->FoundLo; F <= Game->FoundHi; ++F) {
            // An Ace still starts an empty foundation (it may be on its way there).
            const bool Fits = Stk(F).IsEmpty() ? Top->Rank == 1 : NextUp(Stk(F).Top(), Top);
            if (Fits) return erGoesOn;
        }
    }
    return erLost;
}

int SultanEnd() {
    if (!Empty(Game->StockIdx) || !Empty(Game->WasteLo)) return erGoesOn;
    for (int F = Game->FoundLo; F <= Game->FoundHi; ++F)
        if (F != SultanCentre && (Stk(F).IsEmpty() || Stk(F).Top()->Rank != 12)) return erGoesOn;
    return erWon;
}

int ScroogeEnd() {
    const bool Cleared = RangeEmpty(Game->TableauLo, Game->TableauHi) && Empty(Game->StockIdx) &&
                         RangeEmpty(Game->ReserveLo, Game->ReserveHi);
    return Cleared ? erWon : erGoesOn;
}
