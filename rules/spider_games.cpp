// Spider, Will-o-Wisp, Microbe and Mrs. Mop: games whose finished suits leave the table.

#include "cards/card.h"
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
