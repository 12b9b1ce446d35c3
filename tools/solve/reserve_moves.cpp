#include "tools/solve/reserve_moves.h"

#include "cards/card.h"
#include "engine/game_info.h"
#include "rules/rules.h"
#include "stacks/stack.h"

namespace {

// Every game of this family builds by one rank, some of them round the corner, so a drop is
// worth trying only onto an empty stack or a top card next to the moved group's bottom card.
// Whether it is allowed is the game's own rule's answer when it is played.
bool Neighbours(const TCard* A, const TCard* B) {
    const int D = (A->Rank - B->Rank + 13) % 13;
    return D == 1 || D == 12;
}

// The lowest card of stack S that may be lifted together with the cards above it.
int LowestLiftable(const TStack& S) {
    const int Top = S.GetCount() - 1;
    if (S.GetPickMode() != 2) return Top;
    int Pos = Top;
    while (Pos > 0 && !S.Cards[size_t(Pos - 1)]->FaceDown) --Pos;
    return Pos;
}

struct TCandidates {
    std::vector<QString> Home, Reveal, Other;

    void AddDrags(TGame& G, int I) {
        TStack& Src = *G.GetStack(I);
        for (int Pos = Src.GetCount() - 1; Pos >= LowestLiftable(Src); --Pos) {
            const TCard* Bottom = Src.Cards[size_t(Pos)];
            const bool Clears = Pos == 0 || Src.Cards[size_t(Pos - 1)]->FaceDown;
            bool EmptyTried[2] = {false, false}; // another stack, a foundation
            for (int T = 0; T < G.StackCount; ++T) {
                const TStack& Dest = *G.GetStack(T);
                const bool ToFoundation = IsFoundation(T);
                if (T == I || Dest.HasRule(rfNoDrop) || (ToFoundation && Pos != Src.GetCount() - 1))
                    continue;
                if (Dest.IsEmpty()) {
                    // One empty place of a kind is as good as another, and a whole pile
                    // gains nothing by moving to one of its own kind.
                    if (EmptyTried[ToFoundation] || (Pos == 0 && IsTableau(I) && IsTableau(T)))
                        continue;
                    EmptyTried[ToFoundation] = true;
                } else if (!Neighbours(Dest.Top(), Bottom)) {
                    continue;
                }
                const QString Line = QString("drag %1 %2 %3").arg(I).arg(Pos).arg(T);
                (ToFoundation ? Home : Clears ? Reveal : Other).push_back(Line);
            }
        }
    }
};

} // namespace

// Forty Thieves (w/ grace) drops by the shared SupermoveCheck, which the search's generic
// moves follow already.
bool IsReserveGame(int GameNo) {
    switch (GameNo) {
    case gnCorners:
    case gnDemon:
    case gnReno:
    case gnAgnesI:
    case gnAgnesII:
    case gnClub:
    case gnIndianRuvavevo:
    case gnSevenDevils:
    case gnSevenDevilsGrace:
    case gnTerrace:
    case gnHeadsTails: return true;
    default: return false;
    }
}

std::vector<QString> ReserveCandidates(TGame& G) {
    TCandidates C;
    for (int I = 0; I < G.StackCount; ++I) {
        const TStack& Src = *G.GetStack(I);
        if (IsFoundation(I) || IsStock(I) || Src.IsEmpty()) continue;
        if (Src.Top()->FaceDown && Src.GetPickMode() != 0) return {QString("click %1").arg(I)};
        if (Src.GetPickMode() != 0) C.AddDrags(G, I);
    }
    std::vector<QString> All = C.Home;
    All.insert(All.end(), C.Reveal.begin(), C.Reveal.end());
    All.insert(All.end(), C.Other.begin(), C.Other.end());
    if (HasStack(G.StockIdx)) {
        const TStack& Stock = *G.GetStack(G.StockIdx);
        const bool Redeal = (Stock.PickFlags & pfNullWhenEmpty) && HasStack(G.WasteLo) &&
                            !G.GetStack(G.WasteLo)->IsEmpty();
        if (!Stock.IsEmpty() || Redeal) All.push_back(QString("click %1").arg(G.StockIdx));
    }
    return All;
}
