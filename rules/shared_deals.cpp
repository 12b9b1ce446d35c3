#include "cards/card.h"
#include "rules/rules.h"

#include <array>
#include <initializer_list>
#include <utility>

void StockOnlyDeal() {
    DealRestToStock(Game->Deck->First());
}

TCard* DivertAces(TCard* Card, int& Found) {
    while (Card && IsAce(Card)) {
        Stk(Game->FoundLo + Found++).Push(Card);
        Card = Game->Deck->Next();
    }
    return Card;
}

void DealRestToStockDiverting(TCard* Card, int& Found) {
    for (Card = DivertAces(Card, Found); Card; Card = DivertAces(Game->Deck->Next(), Found))
        Stk(Game->StockIdx).Push(Card);
}

TCard* DealKingsToBottom(int I, int K, TCard* Card) {
    std::array<TCard*, 13> Buffer{};
    int Got = 0;
    for (; Got < K && Card; ++Got) {
        Buffer[size_t(Got)] = Card;
        Card = Game->Deck->Next();
    }
    int M = 0;
    for (int J = 0; J < Got; ++J)
        if (Buffer[size_t(J)]->Rank == 13) std::swap(Buffer[size_t(J)], Buffer[size_t(M++)]);
    for (int J = 0; J < Got; ++J) Stk(I).Push(Buffer[size_t(J)]);
    return Card;
}

void TurnDown(int I, int Pos) {
    Stk(I).Cards[size_t(Pos)]->FaceDown = true;
}

void SetDesignSpacingX(int I, int V) {
    Stk(I).SetSpacing(DesignX(V));
}
void SetDesignSpacingY(int I, int V) {
    Stk(I).SetSpacing(DesignY(V));
}

void TurnDownEach(int Lo, int Hi, std::initializer_list<int> Positions) {
    for (int I = Lo; I <= Hi; ++I)
        for (int Pos : Positions) TurnDown(I, Pos);
}
