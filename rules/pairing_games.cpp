// Accordion, Idiot, Pyramid, Golf, Gaps and Cat's Cradle: games of pairing, discarding and
// sliding cards in a grid.

#include "cards/card.h"
#include "engine/move.h"
#include "rules/rules.h"

thread_local constinit int PyramidPick = 0;

namespace {
constexpr int GapsRows = 4, GapsColumns = 13;

bool Empty(int I) {
    return !HasStack(I) || Stk(I).IsEmpty();
}

int GapsPlace(int Row, int Column) {
    return GapsColumns * Row + Column;
} // Column 1..13
} // namespace

void IdiotDeal() {
    DealTableau(1);
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->FoundLo, 14);
}

void PyramidDeal() {
    PyramidPick = 0;
    DealTableau(1);
}

void GolfDeal() {
    DealTableau(5);
    Stk(Game->WasteLo).Push(Stk(Game->StockIdx).Pop());
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->WasteLo, 4);
}

void GapsDeal() {
    TCard* C = Game->Deck->First();
    for (int Place = Game->TableauLo; Place <= Game->TableauHi && C; ++Place) {
        if (!IsAce(C)) Stk(Place).Push(C);
        C = Game->Deck->Next();
    }
    for (int N = 0; N < 3; ++N) Stk(Game->StockIdx).Push(BlankCard());
}

void CatsCradleDeal() {
    DealTableau(1);
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) Stk(I).MaxLen = DesignX(125);
}

TMve* AccordionAuto(TCanvas&) {
    const int Lo = Game->TableauLo, Hi = Game->TableauHi;
    if (!Stk(Hi - 1).IsEmpty() || Stk(Game->ReserveLo).IsEmpty()) return nullptr;
    TMve* Head = nullptr;
    for (int S = Hi - 1; S >= Lo; --S) {
        const int From = S == Lo ? Game->ReserveLo : S - 1;
        if (TMve* Step = MoveTopCard(From, S)) {
            Step->Next = Head;
            Head = Step;
        }
    }
    return Head;
}

int AccordionEnd() {
    if (!Empty(Game->StockIdx)) return erGoesOn;
    return Stk(Game->FoundLo).GetCount() == 51 ? erWon : erGoesOn;
}

int CatsCradleEnd() {
    return Empty(Game->StockIdx) && Empty(Game->WasteLo) ? erWon : erGoesOn;
}

int GapsCollect(std::array<TGap, 52>& Gaps) {
    int N = 0;
    for (int Row = 0; Row < GapsRows; ++Row)
        for (int Column = 1; Column <= GapsColumns; ++Column) {
            const int Place = GapsPlace(Row, Column);
            if (Stk(Place).IsEmpty())
                Gaps[size_t(N++)] = TGap{Place, Column == 1 ? NoStack : Place - 1};
        }
    return N;
}

int GapsInPlace(int Row) {
    const TStack& Lead = Stk(GapsPlace(Row, 1));
    if (Lead.IsEmpty() || Lead.Top()->Rank != 2) return 0;
    int Count = 1;
    for (int Column = 2; Column <= 12; ++Column) {
        const TStack& S = Stk(GapsPlace(Row, Column));
        if (S.IsEmpty() || S.Top()->Rank != Column + 1 || !SameSuit(S.Top(), Lead.Top())) break;
        ++Count;
    }
    return Count;
}

int GapsScore() {
    int Score = 0;
    for (int Row = 0; Row < GapsRows; ++Row) Score += GapsInPlace(Row);
    return Score;
}

int GapsEnd() {
    std::array<TGap, 52> Gaps{};
    const int N = GapsCollect(Gaps);
    int Answer = erLost;
    for (int G = 0; G < N && Answer != erGoesOn; ++G) {
        const int Left = Gaps[size_t(G)].Left;
        if (Left == NoStack || (!Stk(Left).IsEmpty() && Stk(Left).Top()->Rank != 13))
            Answer = erGoesOn;
    }
    Game->Score = GapsScore();
    if (Game->Score == 48) return erWon;
    if (!Stk(Game->StockIdx).IsEmpty()) return erGoesOn;
    return Answer;
}

int GolfEnd() {
    bool Cleared = true;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) Cleared = Cleared && Empty(I);
    if (Cleared) return erWon;
    if (!Empty(Game->StockIdx)) return erGoesOn;
    if (Stk(Game->WasteLo).IsEmpty()) return erGoesOn;
    const int W = Stk(Game->WasteLo).Top()->Rank;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        if (Stk(I).IsEmpty()) continue;
        const int R = Stk(I).Top()->Rank;
        if (R == W + 1 || R == W - 1) return erGoesOn;
    }
    return erLost;
}

int IdiotEnd() {
    if (!Empty(Game->StockIdx)) return erGoesOn;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        if (Stk(I).IsEmpty()) return erGoesOn;
    bool AcesAlone = true;
    int Suits = 0;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const TStack& S = Stk(I);
        AcesAlone = AcesAlone && S.GetCount() == 1 && IsAce(S.Top());
        Suits |= 1 << S.Top()->Suit;
    }
    if (AcesAlone) return erWon;
    return Suits == 0xF ? erLost : erGoesOn;
}

int PyramidEnd() {
    for (int I = 0; I <= Game->TableauHi; ++I)
        if (!Stk(I).IsEmpty()) return erGoesOn;
    return erWon;
}
