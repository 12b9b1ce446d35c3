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
    for (int F = Game->FoundLo; F <= Game->FoundHi; ++F) {
        TStack& Found = Stk(F);
        TStack& Indicator = Stk(F - 8);
        if (Found.GetCount() != 12 || Indicator.IsEmpty() || Found.IsBusy() || Indicator.IsBusy())
            continue;
        TCard* C = Indicator.Pop();
        Found.Push(C);
        Head = ScoreStep(TMve::CreateTransfer(&Found, C, Head, &Indicator));
        C->FaceDown = true;
        Head = TMve::CreateCard(C, mkFlip, Head);
        Head->Source = &Found;
    }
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
