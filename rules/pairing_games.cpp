// Accordion, Idiot, Pyramid, Golf, Gaps and Cat's Cradle: games of pairing, discarding and
// sliding cards in a grid.

#include "cards/card.h"
#include "cards/deck.h"
#include "cards/rand.h"
#include "engine/move.h"
#include "rules/rules.h"

#include <algorithm>
#include <vector>

thread_local constinit int PyramidPick = 0;

// Cell c of Cat's Cradle's grid (stack TableauLo + c) and the stacks on either diagonal
// through it, ended by 0.
const std::array<std::array<int, 6>, 16> Diagonals = {{
    {7, 12, 17},
    {6, 8, 13},
    {9, 7, 10},
    {8, 11, 14},
    {3, 11, 16},
    {2, 4, 10, 12, 17},
    {3, 5, 11, 13, 14},
    {4, 12, 15},
    {4, 7, 15},
    {5, 6, 8, 14, 16},
    {2, 7, 9, 15, 17},
    {3, 8, 16},
    {5, 8, 11},
    {9, 10, 12},
    {6, 11, 13},
    {2, 7, 12},
}};

namespace {
constexpr int GapsRows = 4, GapsColumns = 13;

bool Empty(int I) {
    return !HasStack(I) || Stk(I).IsEmpty();
}

int GapsPlace(int Row, int Column) {
    return GapsColumns * Row + Column;
} // Column 1..13

// Pops the top card of From and pushes it on To: a performed one-card transfer, linked in
// front of Next. Nothing (Next as it was) when From is empty.
TMve* Shift(int From, int To, TMve* Next) {
    TStack& Source = Stk(From);
    TStack& Dest = Stk(To);
    TCard* Card = Source.Pop();
    if (!Card) return Next;
    Dest.Push(Card);
    return TMve::CreateTransfer(&Dest, Card, Next, &Source);
}

// A step of Kind acting on the stock, linked in front of Next.
TMve* StockStep(int Kind, TMve* Next) {
    TMve* Step = new TMve(Kind, Next);
    Step->Source = &Stk(Game->StockIdx);
    return Step;
}

bool SuitOrRank(const TCard* A, const TCard* B) {
    return SameSuit(A, B) || SameRank(A, B);
}
} // namespace

void IdiotDeal() {
    DealTableau(1);
    SetDesignSpacingX(Game->StockIdx, 14);
    SetDesignSpacingX(Game->FoundLo, 14);
}

void PyramidDeal() {
    for (int I = 0; I < Game->StackCount; ++I) Stk(I).ShowFlags &= ~sfSelected;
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

// --- Accordion ---

namespace {
// Deals the stock's top card onto the first empty place of the row; with the row full, every
// card of it first moves one place left, the first onto the overflow pile.
TMve* AccordionDeal() {
    const int Lo = Game->TableauLo, Hi = Game->TableauHi;
    if (Stk(Game->StockIdx).IsEmpty()) return nullptr;
    TMve* Head = nullptr;
    int Place = Lo;
    if (!Stk(Hi).IsEmpty()) {
        for (int S = Lo; S <= Hi; ++S) Head = Shift(S, S == Lo ? Game->ReserveLo : S - 1, Head);
        Place = Hi;
    }
    while (!Stk(Place).IsEmpty()) ++Place;
    return Shift(Game->StockIdx, Place, Head);
}

// The rightmost card of the row at place I covers the card one or three places to its left.
TMve* AccordionCover(int I) {
    const int Lo = Game->TableauLo, Hi = Game->TableauHi;
    if (I == Lo || (I < Hi && !Stk(I + 1).IsEmpty()) || Stk(I).IsEmpty()) return nullptr;
    for (int Left : {I - 1, I - 3}) {
        if (Left < Lo || Stk(Left).IsEmpty() || !SuitOrRank(Stk(Left).Top(), Stk(I).Top()))
            continue;
        TMve* Head = Shift(Left, Game->FoundLo, nullptr);
        return ScoreStep(Shift(I, Left, Head));
    }
    return nullptr;
}
} // namespace

TMve* AccordionClick(TCard* Card) {
    const int I = Card->StackIndex;
    if (IsStock(I)) return AccordionDeal();
    return IsTableau(I) ? AccordionCover(I) : nullptr;
}

TMve* AccordionCheck(TMve* Move) {
    if (!Move->Dest) return nullptr;
    const int From = Move->Source->Index, To = Move->Dest->Index;
    if (!IsTableau(From) || !IsTableau(To)) return nullptr;
    if (From < Game->TableauHi && !Stk(From + 1).IsEmpty()) return nullptr;
    if (From - To != 1 && From - To != 3) return nullptr;
    TStack& Dest = *Move->Dest;
    if (Dest.IsEmpty() || !SuitOrRank(Move->LastCard(), Dest.Bottom())) return nullptr;
    // The covered card goes to the discard pile before the move lands; the game pushes it.
    TCard* Covered = Dest.Pop();
    Move->Next = TMve::CreateTransfer(&Stk(Game->FoundLo), Covered, Move->Next, &Dest);
    return ScoreStep(Move);
}

// --- Idiot ---

namespace {
// Could Card be discarded: another tableau stack shows a higher card of its suit (aces high)?
bool IdiotBeaten(const TCard* Card) {
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        const TStack& S = Stk(I);
        if (I == Card->StackIndex || S.IsEmpty() || !SameSuit(S.Top(), Card)) continue;
        if (IsAce(S.Top()) || S.Top()->Rank > Card->Rank) return true;
    }
    return false;
}
} // namespace

TMve* IdiotClick(TCard* Card) {
    TStack* S = Game->GetStack(Card->StackIndex);
    if (!S || IsFoundation(S->Index) || S->IsBusy() || Card != S->Top()) return nullptr;
    const bool TableauBusy = Game->RangeBusy(Game->TableauLo, Game->TableauHi);
    if (IsStock(S->Index)) {
        if (S->IsEmpty() || TableauBusy) return nullptr;
        TMve* Head = nullptr;
        for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) Head = Shift(S->Index, I, Head);
        return Head;
    }
    if (!IsTableau(S->Index) || TableauBusy || IsAce(Card) || !IdiotBeaten(Card)) return nullptr;
    return ScoreStep(Shift(S->Index, Game->FoundLo, nullptr));
}

// --- Pyramid ---

namespace {
void ShowPick(int I, bool On) {
    if (I == 0) return;
    TStack& S = Stk(I);
    S.ShowFlags = On ? S.ShowFlags | sfSelected : S.ShowFlags & ~sfSelected;
    S.SetChanged(true);
}

// Moves the pick to stack I (0: none), outlining the card it names; answers whether it moved.
bool SetPick(int I) {
    if (I == PyramidPick) return false;
    ShowPick(PyramidPick, false);
    PyramidPick = I;
    ShowPick(I, true);
    return true;
}

// A click that moves no card but the pick: the table shows the new pick at once.
TMve* PickOnly(int I) {
    if (SetPick(I)) Game->RefreshTable();
    return nullptr;
}

// Neither card of the next row lies over the card at stack I, or only the picked one does.
bool PyramidFree(int I) {
    const int Row = Stk(I).Layer;
    const int A = I + Row + 1, B = A + 1;
    if (A >= 30) return true; // the bottom row, which nothing covers
    const bool EmptyA = Stk(A).IsEmpty(), EmptyB = Stk(B).IsEmpty();
    return (EmptyA && EmptyB) || (A == PyramidPick && EmptyB) || (B == PyramidPick && EmptyA);
}

// The stock's top card becomes the turned card, the turned card going onto the waste.
TMve* PyramidTurn() {
    TStack& Stock = Stk(Game->StockIdx);
    TMve* Head = nullptr;
    if (!Stock.IsEmpty() && !Stk(Game->ReserveLo).IsBusy() && !Stk(Game->WasteLo).IsBusy()) {
        Head = MoveTopCard(Game->ReserveLo, Game->WasteLo);
        TMve* Turn = MoveTopCard(Game->StockIdx, Game->ReserveLo);
        Turn->Next = Head;
        Head = Turn;
    }
    SetPick(0);
    return Head;
}

// The top card of stack I onto the discard pile, scored.
TMve* PyramidDiscard(int I, TMve* Next) {
    return ScoreStep(Shift(I, Game->FoundLo, Next));
}
} // namespace

TMve* PyramidClick(TCard* Card) {
    const int I = Card->StackIndex;
    if (IsStock(I)) return PyramidTurn();
    if (IsFoundation(I) || Card != Stk(I).Top()) return PickOnly(0);
    if (IsTableau(I) && !PyramidFree(I)) return PickOnly(0);
    if (Stk(Game->FoundLo).IsBusy()) return nullptr;
    if (Card->Rank == 13) {
        TMve* King = PyramidDiscard(I, nullptr);
        SetPick(0);
        return King;
    }
    const int Pick = PyramidPick;
    // Undo leaves the pick as it is: a picked stack it emptied pairs with nothing, and a
    // picked card it covered again is no longer free to go.
    if (Pick == 0 || Stk(Pick).IsEmpty() || (IsTableau(Pick) && !PyramidFree(Pick)) ||
        Card->Rank + Stk(Pick).Top()->Rank != 13)
        return PickOnly(I);
    TMve* Pair = PyramidDiscard(Pick, PyramidDiscard(I, nullptr));
    SetPick(0);
    return Pair;
}

// --- Gaps ---

namespace {
// The first gap, in index order, that takes Card: a two in the first column, elsewhere the
// card one rank above its left neighbour in that suit.
int GapsTarget(const TCard* Card) {
    std::array<TGap, 52> Gaps{};
    const int N = GapsCollect(Gaps);
    for (int G = 0; G < N; ++G) {
        const TGap& Gap = Gaps[size_t(G)];
        if (Gap.Left == NoStack) {
            if (Card->Rank == 2) return Gap.Place;
            continue;
        }
        const TStack& Left = Stk(Gap.Left);
        if (!Left.IsEmpty() && SameSuit(Left.Top(), Card) && NextUp(Left.Top(), Card))
            return Gap.Place;
    }
    return NoStack;
}

// Every card but the runs in place is collected, shuffled once and dealt again, each row
// keeping one gap right after its run. The history starts again from here.
TMve* GapsReshuffle() {
    Game->History.Clear();
    TStack& Stock = Stk(Game->StockIdx);
    Stock.Pop();
    std::array<int, GapsRows> Runs{};
    TDeck Pool(0, *DealRand);
    int Kept = 0, Collected = 0;
    for (int Row = 0; Row < GapsRows; ++Row) {
        Runs[size_t(Row)] = GapsInPlace(Row);
        Kept += Runs[size_t(Row)];
        for (int Column = Runs[size_t(Row)] + 1; Column <= GapsColumns; ++Column)
            if (TCard* C = Stk(GapsPlace(Row, Column)).Pop()) Pool.Cards[size_t(Collected++)] = C;
    }
    Game->Score = Kept;
    Pool.CardCount = Collected;
    Pool.ShufflePass(*DealRand);
    TCard* C = Pool.First();
    for (int Row = 0; Row < GapsRows; ++Row)
        for (int Column = Runs[size_t(Row)] + 2; Column <= GapsColumns && C; ++Column) {
            Stk(GapsPlace(Row, Column)).Push(C);
            C = Pool.Next();
        }
    Stock.SetCounter(Stock.GetCounter() + 1);
    return StockStep(mkCounterUp, nullptr);
}
} // namespace

TMve* GapsClick(TCard* Card) {
    const int I = Card->StackIndex;
    if (IsStock(I)) return GapsReshuffle();
    if (!IsTableau(I)) return nullptr;
    const int Target = GapsTarget(Card);
    TMve* Step = Target == NoStack ? nullptr : Shift(I, Target, nullptr);
    Game->Score = GapsScore();
    return Step;
}

// --- Cat's Cradle ---

namespace {
bool Filling() {
    return Stk(Game->StockIdx).GetCounter() != 0;
}

int EmptyCells(int Besides) {
    int N = 0;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I)
        if (I != Besides && Stk(I).IsEmpty()) ++N;
    return N;
}

// One card from the stock onto the empty waste while a cell is empty; the grid is then
// being filled.
TMve* CatsCradleStock() {
    TStack& Stock = Stk(Game->StockIdx);
    TStack& Waste = Stk(Game->WasteLo);
    if (!Waste.IsEmpty() || Stock.IsEmpty() || Waste.IsBusy() || EmptyCells(NoStack) == 0)
        return nullptr;
    TMve* Deal = MoveTopCard(Game->StockIdx, Game->WasteLo);
    if (Deal && Stock.GetCounter() == 0) {
        Stock.SetCounter(1);
        Deal->Next = StockStep(mkCounterUp, Deal->Next);
    }
    return Deal;
}

// The cells the card in cell C reaches: its row, its column, then its diagonals.
std::vector<int> CatsCradleReach(int C) {
    std::vector<int> Cells;
    for (int K = 0; K < 4; ++K)
        if (4 * (C / 4) + K != C) Cells.push_back(Game->TableauLo + 4 * (C / 4) + K);
    for (int K = 0; K < 4; ++K)
        if (4 * K + C % 4 != C) Cells.push_back(Game->TableauLo + 4 * K + C % 4);
    for (int D : Diagonals[size_t(C)]) {
        if (D == 0) break;
        Cells.push_back(D);
    }
    return Cells;
}
} // namespace

TMve* CatsCradleClick(TCard* Card) {
    const int I = Card->StackIndex;
    if (IsStock(I)) return CatsCradleStock();
    if (Filling() || !IsTableau(I)) return nullptr;
    TStack& S = Stk(I);
    if (S.IsBusy() || Card != S.Top()) return nullptr;
    for (int T : CatsCradleReach(I - Game->TableauLo))
        if (TMve* Move = PlaceOnBest(Card, T, T)) return Move;
    return nullptr;
}

TMve* CatsCradleCheck(TMve* Move) {
    if (!Move->Dest) return nullptr;
    const int From = Move->Source->Index, To = Move->Dest->Index;
    if (IsStock(To) || IsWaste(To)) return nullptr;
    if (Filling() && !IsWaste(From)) return nullptr;
    if (IsWaste(From)) {
        if (!IsTableau(To) || !Move->Dest->IsEmpty()) return nullptr;
        if (EmptyCells(To) == 0) {
            Stk(Game->StockIdx).SetCounter(0);
            Move->Next = StockStep(mkCounterReset, Move->Next);
        }
        return ScoreStep(Move);
    }
    if (!IsTableau(From) || !IsTableau(To) || Move->Dest->IsEmpty() || !RunFits(Move, To))
        return nullptr;
    const TCard* Top = Move->Dest->Top();
    if (SameColour(Move->LastCard(), Top) || !NextUpWrap(Move->LastCard(), Top)) return nullptr;
    const std::vector<int> Reach = CatsCradleReach(From - Game->TableauLo);
    return std::find(Reach.begin(), Reach.end(), To) != Reach.end() ? Move : nullptr;
}
