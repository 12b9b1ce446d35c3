/*
 * Deals the deck in order onto a range of stacks, then the rest onto the stock, handing on the
 * next undealt card.
 */
#include "engine/game.h"
#include "rules/rules.h"
#include "stacks/stack.h"

TCard* DealRows(int Lo, int Hi, int PerStack, TCard* Card) {
    for (int I = Lo; I <= Hi; ++I) {
        TStack* S = Game->GetStack(I);
        for (int K = 0; K < PerStack && Card; ++K) {
            S->Push(Card);
            Card = Game->Deck->Next();
        }
    }
    // The first undealt card, or null once the deck runs out.
    return Card;
}

void DealRestToStock(TCard* Card) {
    TStack* Stock = Game->GetStack(Game->StockIdx);
    for (; Card; Card = Game->Deck->Next()) Stock->Push(Card);
}

void DealTableau(int PerStack) {
    TCard* Next = DealRows(Game->TableauLo, Game->TableauHi, PerStack, Game->Deck->First());
    if (Game->StockIdx != NoStack) DealRestToStock(Next);
}
