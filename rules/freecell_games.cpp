// FreeCell, both Seahaven Towers, Yukon, Miss Milligan, Scorpion and Curds and Whey: games
// played on an open tableau, most with free cells.

#include "cards/card.h"
#include "rules/rules.h"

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
