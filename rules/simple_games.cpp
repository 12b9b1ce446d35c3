// Auld Lang Syne, Tam O'Shanter, Baker's Dozen, Beleaguered Castle, Bouquet, Forty Thieves,
// Klondike, Red and Black and Shamrocks: games whose play the shared rules cover.

#include "cards/card.h"
#include "rules/rules.h"

namespace {

TCard* First() {
    return Game->Deck->First();
}
TCard* Next() {
    return Game->Deck->Next();
}

// One card on each tableau stack, then the rest to the stock, Aces going up throughout.
void OneEachThenStockDiverting() {
    int Found = 0;
    TCard* C = DivertAces(First(), Found);
    for (int I = Game->TableauLo; I <= Game->TableauHi && C; ++I) {
        Stk(I).Push(C);
        C = DivertAces(Next(), Found);
    }
    DealRestToStockDiverting(C, Found);
}
} // namespace

void AuldLangSyneDeal() {
    if (Game->GetGameIndex() == gnAuldLangSyne)
        OneEachThenStockDiverting();
    else
        DealTableau(1);
}

void BakersDozenDeal() {
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) C = DealKingsToBottom(I, 4, C);
}

void CastleDeal() {
    int Found = 0;
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        for (int N = 0; N < 6 && C; ++N) {
            C = DivertAces(C, Found);
            if (!C) break;
            Stk(I).Push(C);
            C = Next();
        }
    DivertAces(C, Found); // the last column's Aces, when the deck ends with them
}

void BouquetDeal() {
    TCard* C = DealRows(Game->TableauLo, Game->TableauHi, 6, First());
    DealRows(Game->ReserveLo, Game->ReserveHi, 1, C);
}

void FortyThievesDeal() {
    DealTableau(4);
    Stk(Game->StockIdx).SetCounter(0);
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 14);
}

void KlondikeDeal() {
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const int Count = I - Game->TableauLo + 1;
        C = DealRows(I, I, Count, C);
        for (int P = 0; P < Count - 1; ++P) TurnDown(I, P);
    }
    DealRestToStock(C);
    Game->DealCount = 3;
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 14);
}

void RedBlackDeal() {
    OneEachThenStockDiverting();
}

void ShamrocksDeal() {
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        Stk(I).SetLimit(3);
        C = DealKingsToBottom(I, 3, C);
    }
}

TMve* KlondikeAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    while (BaseCardsUp(1, Game->WasteLo, Game->TableauHi, Chain)) {}
    bool PlayedOut = Stk(Game->StockIdx).CommittedEmpty() && Stk(Game->WasteLo).CommittedEmpty();
    for (int I = Game->TableauLo; I <= Game->TableauHi && PlayedOut; ++I)
        if (const TCard* B = Stk(I).CommittedBottom(); B && B->FaceDown) PlayedOut = false;
    if (PlayedOut)
        while (AutoToFoundations(Game->TableauLo, Game->TableauHi, Chain)) {}
    return Animate(Canvas, Chain);
}
