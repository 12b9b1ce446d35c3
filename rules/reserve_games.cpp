// Corners, Demon, Reno, Agnes I and II, Club, Indian Ruvavevo, Seven Devils, Terrace, Heads
// and Tails and Forty Thieves (w/ grace): games of reserves and chosen base cards.

#include "cards/card.h"
#include "rules/rules.h"

namespace {

TCard* First() {
    return Game->Deck->First();
}

// Demon and Reno: the reserve of twelve face-down cards under one face-up card.
TCard* DealDemonReserve(TCard* C) {
    C = DealRows(Game->ReserveLo, Game->ReserveLo, 13, C);
    for (int P = 0; P < 12; ++P) TurnDown(Game->ReserveLo, P);
    return C;
}

void DemonSpacings() {
    SetDesignSpacingX(Game->StockIdx, 16);
    SetDesignSpacingX(Game->WasteLo, 16);
    SetDesignSpacingY(Game->ReserveLo, 8);
}

int FoundationBaseRank() {
    const TCard* B = Stk(Game->FoundLo).CommittedBottom();
    return B ? B->Rank : 0;
}

bool IdleEmpty(int Lo, int Hi) {
    for (int I = Lo; HasStack(I) && I <= Hi; ++I)
        if (!Stk(I).CommittedEmpty()) return false;
    return true;
}
} // namespace

void CornersDeal() {
    DealTableau(1);
    TStack& First = Stk(Game->FoundLo);
    First.Push(Stk(Game->StockIdx).Pop());
    First.SetCounter(First.Top()->Rank); // the base rank, while the card may be dragged away
}

void DemonDeal() {
    TCard* C = DealDemonReserve(First());
    Stk(Game->FoundLo).Push(C);
    C = DealRows(Game->TableauLo, Game->TableauHi, 1, Game->Deck->Next());
    DealRestToStock(C);
    DemonSpacings();
}

void RenoDeal() {
    TCard* C = DealDemonReserve(First());
    C = DealRows(Game->TableauLo, Game->TableauHi, 1, C);
    DealRestToStock(C);
    DemonSpacings();
}

void AgnesDeal() {
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        C = DealRows(I, I, 7 - (I - Game->TableauLo), C);
    Stk(Game->FoundLo).Push(C);
    C = Game->Deck->Next();
    if (Game->GetGameIndex() == gnAgnesII) C = DealRows(Game->WasteLo, Game->WasteHi, 1, C);
    DealRestToStock(C);
    SetDesignSpacingX(Game->StockIdx, 14);
}

void ClubDeal() {
    TCard* C = DealRows(Game->TableauLo, Game->ReserveHi, 3, First());
    TurnDownEach(Game->TableauLo, Game->ReserveHi, {0});
    DealRestToStock(C);
}

void IndianDeal() {
    DealTableau(3);
    TurnDownEach(Game->TableauLo, Game->TableauHi, {0});
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 14);
}

void SevenDevilsDeal() {
    TCard* C = First();
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const int Count = 7 - (I - Game->TableauLo);
        C = DealRows(I, I, Count, C);
        for (int P = 0; P < Count - 1; ++P) TurnDown(I, P);
    }
    C = DealRows(Game->ReserveLo, Game->ReserveLo, 7, C);
    DealRestToStock(C);
    if (Game->GetGameIndex() != gnSevenDevils) Stk(Game->ReserveLo).SortByRank();
    SetDesignSpacingX(Game->StockIdx, 12);
    SetDesignSpacingX(Game->WasteLo, 12);
}

void TerraceDeal() {
    TCard* C = DealRows(Game->ReserveLo, Game->ReserveLo, 11, First());
    C = DealRows(Game->TableauLo, Game->TableauLo + 3, 1, C);
    Stk(Game->StockIdx).SetCounter(0);
    DealRestToStock(C);
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 14);
    SetDesignSpacingX(Game->ReserveLo, 18);
}

void HeadsTailsDeal() {
    TCard* C = DealRows(Game->ReserveLo, Game->ReserveHi, 11, First());
    DealRows(Game->TableauLo, Game->TableauHi, 1, C);
}

TMve* AgnesAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    const int Base = FoundationBaseRank();
    TChain Chain;
    auto Base_ = [&](int Lo, int Hi) { return BaseCardsUp(Base, Lo, Hi, Chain); };
    auto Safe = [&](int Lo, int Hi) { return SafeAutoToFoundations(Lo, Hi, Chain); };
    while (Base_(Game->WasteLo, Game->WasteHi) || Base_(Game->TableauLo, Game->TableauHi) ||
           Safe(Game->WasteLo, Game->WasteHi) || Safe(Game->TableauLo, Game->TableauHi)) {}
    return Animate(Canvas, Chain);
}

TMve* ClubAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    auto Aces = [&](int Lo, int Hi) { return BaseCardsUp(1, Lo, Hi, Chain); };
    auto Safe = [&](int Lo, int Hi) { return SafeAutoToFoundations(Lo, Hi, Chain); };
    while (Aces(Game->WasteLo, Game->WasteHi) || Aces(Game->ReserveLo, Game->ReserveHi) ||
           Aces(Game->TableauLo, Game->TableauHi) || Safe(Game->WasteLo, Game->WasteHi) ||
           Safe(Game->ReserveLo, Game->ReserveHi) || Safe(Game->TableauLo, Game->TableauHi)) {}
    return Animate(Canvas, Chain);
}

TMve* SevenDevilsAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    while (BaseCardsUp(1, Game->WasteLo, Game->TableauHi, Chain)) {}
    return Animate(Canvas, Chain);
}

TMve* TerraceAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove() || Stk(Game->FoundLo).CommittedEmpty()) return nullptr;
    const int Base = FoundationBaseRank();
    TChain Chain;
    while (BaseCardsUp(Base, Game->WasteLo, Game->TableauHi, Chain) ||
           BaseCardsUp(Base, Game->ReserveLo, Game->ReserveHi, Chain)) {}
    const bool Finishing =
        IdleEmpty(Game->StockIdx, Game->WasteLo) && Stk(Game->ReserveLo).GetCommittedCount() <= 1;
    if (Finishing)
        while (AutoToFoundations(Game->ReserveLo, Game->ReserveHi, Chain) ||
               AutoToFoundations(Game->TableauLo, Game->TableauHi, Chain)) {}
    return Animate(Canvas, Chain);
}
