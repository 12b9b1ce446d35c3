#include "tools/solve/pairing_candidates.h"

#include "cards/card.h"
#include "engine/game.h"
#include "rules/rules.h"
#include "stacks/stack.h"

#include <algorithm>
#include <array>

namespace {

TStack& S(TGame& G, int I) {
    return *G.GetStack(I);
}

QString Click(int I) {
    return QString("click %1").arg(I);
}

QString DragCmd(int From, int Pos, int To) {
    return QString("drag %1 %2 %3").arg(From).arg(Pos).arg(To);
}

bool SuitOrRank(const TCard* A, const TCard* B) {
    return SameSuit(A, B) || SameRank(A, B);
}

// The rightmost card covers one or three places left; else the stock deals.
void AccordionMoves(TGame& G, std::vector<QString>& Out) {
    int P = G.TableauHi;
    while (P >= G.TableauLo && S(G, P).IsEmpty()) --P;
    if (P > G.TableauLo)
        for (int Q : {P - 3, P - 1})
            if (Q >= G.TableauLo && SuitOrRank(S(G, Q).Top(), S(G, P).Top()))
                Out.push_back(DragCmd(P, 0, Q));
    if (!S(G, G.StockIdx).IsEmpty()) Out.push_back(Click(G.StockIdx));
}

// Discards, then a card into an empty column, then the stock.
void IdiotMoves(TGame& G, std::vector<QString>& Out) {
    int Empty = NoStack;
    for (int I = G.TableauLo; I <= G.TableauHi; ++I) {
        TStack& T = S(G, I);
        if (T.IsEmpty()) {
            if (Empty == NoStack) Empty = I;
            continue;
        }
        for (int J = G.TableauLo; J <= G.TableauHi; ++J) {
            const TCard* Other = S(G, J).Top();
            if (J == I || !Other || IsAce(T.Top()) || !SameSuit(Other, T.Top())) continue;
            if (IsAce(Other) || Other->Rank > T.Top()->Rank) {
                Out.push_back("dclick " + QString::number(I));
                break;
            }
        }
    }
    if (Empty != NoStack)
        for (int I = G.TableauLo; I <= G.TableauHi; ++I)
            if (S(G, I).GetCount() >= 2) Out.push_back(DragCmd(I, S(G, I).GetCount() - 1, Empty));
    if (!S(G, G.StockIdx).IsEmpty()) Out.push_back(Click(G.StockIdx));
}

bool PyramidFreeOf(TGame& G, int I, int Pick) {
    if (!InRange(I, G.TableauLo, G.TableauHi)) return true;
    const int A = I + S(G, I).Layer + 1, B = A + 1;
    if (A >= 30) return true;
    const bool EA = S(G, A).IsEmpty(), EB = S(G, B).IsEmpty();
    return (EA && EB) || (A == Pick && EB) || (B == Pick && EA);
}

// Kings, then pairs (the first card picked, then the second), then the stock.
void PyramidMoves(TGame& G, std::vector<QString>& Out) {
    std::vector<int> Cards = {G.ReserveLo, G.WasteLo};
    for (int I = G.TableauLo; I <= G.TableauHi; ++I) Cards.push_back(I);
    std::vector<QString> Kings, Pairs;
    for (int X : Cards) {
        if (S(G, X).IsEmpty()) continue;
        const int RX = S(G, X).Top()->Rank;
        if (RX == 13 && PyramidFreeOf(G, X, 0)) Kings.push_back(Click(X));
        for (int Y : Cards) {
            if (Y == X || S(G, Y).IsEmpty() || RX + S(G, Y).Top()->Rank != 13) continue;
            // X picked first must be free; Y then may be covered by X alone.
            if (PyramidFreeOf(G, X, 0) && PyramidFreeOf(G, Y, X) &&
                (X < Y || !PyramidFreeOf(G, Y, 0)))
                Pairs.push_back(Click(X) + "\n" + Click(Y));
        }
    }
    // Pairs that clear the pyramid's deeper rows first.
    std::stable_sort(Pairs.begin(), Pairs.end(), [](const QString& A, const QString& B) {
        return A.split(' ').last().toInt() > B.split(' ').last().toInt();
    });
    Out.insert(Out.end(), Kings.begin(), Kings.end());
    Out.insert(Out.end(), Pairs.begin(), Pairs.end());
    if (!S(G, G.StockIdx).IsEmpty()) Out.push_back(Click(G.StockIdx));
}

// Cards that fit a gap, those that lengthen a run in place first; a reshuffle only when none.
void GapsMoves(TGame& G, std::vector<QString>& Out) {
    std::array<TGap, 52> Gaps{};
    const int N = GapsCollect(Gaps);
    std::vector<QString> Scoring, Other;
    std::array<int, 4> Runs{};
    for (int Row = 0; Row < 4; ++Row) Runs[size_t(Row)] = GapsInPlace(Row);
    for (int P = 1; P <= 52; ++P) {
        TStack& Place = S(G, P);
        if (Place.IsEmpty()) continue;
        const int Row = (P - 1) / 13, Column = (P - 1) % 13 + 1;
        if (Column <= Runs[size_t(Row)]) continue; // already in place
        const TCard* C = Place.Top();
        for (int K = 0; K < N; ++K) {
            const TGap& Gap = Gaps[size_t(K)];
            const bool Takes = Gap.Left == NoStack ? C->Rank == 2
                                                   : !S(G, Gap.Left).IsEmpty() &&
                                                         SameSuit(S(G, Gap.Left).Top(), C) &&
                                                         NextUp(S(G, Gap.Left).Top(), C);
            if (!Takes) continue;
            const int GapRow = (Gap.Place - 1) / 13, GapColumn = (Gap.Place - 1) % 13 + 1;
            (GapColumn == Runs[size_t(GapRow)] + 1 ? Scoring : Other).push_back(Click(P));
            break;
        }
    }
    Out.insert(Out.end(), Scoring.begin(), Scoring.end());
    Out.insert(Out.end(), Other.begin(), Other.end());
    if (Out.empty() && !S(G, G.StockIdx).IsEmpty()) Out.push_back(Click(G.StockIdx));
}

bool CatsFits(const TCard* Card, const TCard* Onto) {
    return !SameColour(Card, Onto) && NextUpWrap(Card, Onto);
}

std::vector<int> CatsReach(int C) {
    std::vector<int> Cells;
    for (int K = 0; K < 4; ++K) {
        if (4 * (C / 4) + K != C) Cells.push_back(2 + 4 * (C / 4) + K);
    }
    for (int K = 0; K < 4; ++K) {
        if (4 * K + C % 4 != C) Cells.push_back(2 + 4 * K + C % 4);
    }
    for (int D : Diagonals[size_t(C)]) {
        if (D == 0) break;
        Cells.push_back(D);
    }
    return Cells;
}

// Filling: the waste card into each empty cell, or a new waste card. Playing: whole piles
// first (they empty a cell), then parts of piles, then the stock.
void CatsCradleMoves(TGame& G, std::vector<QString>& Out) {
    TStack& Stock = S(G, G.StockIdx);
    TStack& Waste = S(G, G.WasteLo);
    bool AnyEmpty = false;
    for (int I = G.TableauLo; I <= G.TableauHi; ++I) AnyEmpty = AnyEmpty || S(G, I).IsEmpty();
    if (Stock.GetCounter() != 0) {
        if (Waste.IsEmpty()) {
            if (!Stock.IsEmpty() && AnyEmpty) Out.push_back(Click(G.StockIdx));
            return;
        }
        for (int I = G.TableauLo; I <= G.TableauHi; ++I)
            if (S(G, I).IsEmpty()) Out.push_back(DragCmd(G.WasteLo, 0, I));
        return;
    }
    std::vector<QString> Whole, Part;
    for (int I = G.TableauLo; I <= G.TableauHi; ++I) {
        TStack& From = S(G, I);
        for (int P = 0; P < From.GetCount(); ++P)
            for (int T : CatsReach(I - G.TableauLo)) {
                if (S(G, T).IsEmpty() || !CatsFits(From.Cards[size_t(P)], S(G, T).Top())) continue;
                (P == 0 ? Whole : Part).push_back(DragCmd(I, P, T));
            }
    }
    Out.insert(Out.end(), Whole.begin(), Whole.end());
    if (AnyEmpty && Waste.IsEmpty() && !Stock.IsEmpty()) Out.push_back(Click(G.StockIdx));
    Out.insert(Out.end(), Part.begin(), Part.end());
}

} // namespace

bool PairingCandidates(TGame& G, int GameNo, std::vector<QString>& Out) {
    switch (GameNo) {
    case gnAccordion: AccordionMoves(G, Out); return true;
    case gnIdiot: IdiotMoves(G, Out); return true;
    case gnPyramid: PyramidMoves(G, Out); return true;
    case gnGaps: GapsMoves(G, Out); return true;
    case gnCatsCradle: CatsCradleMoves(G, Out); return true;
    default: return false;
    }
}

int PairingDiscardPile(int GameNo) {
    switch (GameNo) {
    case gnAccordion: return 7;
    case gnIdiot: return 1;
    case gnPyramid: return 31;
    default: return NoStack;
    }
}
