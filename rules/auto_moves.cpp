#include "cards/card.h"
#include "engine/move.h"
#include "rules/rules.h"

int RankDistance(int R, int Base) {
    return ((13 - Base + R) % 13) + 1;
}

TMve* MoveCommittedTop(int From, int To) {
    TStack& Source = Stk(From);
    TStack& Dest = Stk(To);
    TCard* Card = Source.PopCommitted();
    if (!Card) return nullptr;
    Dest.PushCommitted(Card);
    return TMve::CreateTransfer(&Dest, Card, nullptr, &Source);
}

namespace {
bool FreeFoundation(const TStack& S) {
    return S.CommittedEmpty() && !S.IsBusy();
}

// Offers the committed top card of every stack Lo..Hi to Place until a pass moves nothing;
// each card placed scores a point.
template <typename Placer> bool Sweep(int Lo, int Hi, TChain& Chain, Placer Place) {
    if (!HasStack(Lo)) return false;
    bool Any = false, Moved = true;
    while (Moved) {
        Moved = false;
        for (int I = Lo; I <= Hi; ++I)
            while (TCard* Top = Stk(I).CommittedTop()) {
                if (Top->FaceDown) break;
                TMve* Step = Place(Top);
                if (!Step) break;
                AppendScored(Chain, Step);
                Moved = Any = true;
            }
    }
    return Any;
}

// The first foundation's rank order starts at its bottom card when it wraps.
int FoundationBase() {
    const TStack& F = Stk(Game->FoundLo);
    if (F.HasRule(rfWrap) && !F.CommittedEmpty()) return F.CommittedBottom()->Rank;
    return 1;
}

bool AllFoundationsStarted() {
    for (int I = Game->FoundLo; I <= Game->FoundHi; ++I)
        if (Stk(I).CommittedEmpty()) return false;
    return true;
}

// Does foundation top F stand to Card as tableau stack T builds?
bool BuildsLikeTableau(const TStack& T, const TCard* F, const TCard* Card) {
    if (T.HasRule(rfSameSuit)) return SameSuit(F, Card);
    if (T.HasRule(rfSameColour)) return SameColour(F, Card);
    if (T.HasRule(rfAltColour)) return !SameColour(F, Card);
    return T.HasRule(rfAnySuit);
}
} // namespace

TMve* PlaceAceCommitted(TCard* Card, int Lo, int Hi, int Pair) {
    TStack* Source = Game->GetStack(Card->AltStackIndex);
    if (!Source || Source->IsBusy() || !HasStack(Lo)) return nullptr;
    for (int A = Lo; A <= Hi - Pair && Pair > 0; ++A) {
        TStack& SA = Stk(A);
        TStack& SB = Stk(A + Pair);
        if (SA.IsBusy() || SB.IsBusy()) continue;
        if (SA.CommittedEmpty() && SB.CommittedEmpty()) continue;
        if (SA.CommittedEmpty() && SameSuit(SB.CommittedBottom(), Card))
            return TransferCommitted(Card, SA);
        if (SB.CommittedEmpty() && SameSuit(SA.CommittedBottom(), Card))
            return TransferCommitted(Card, SB);
    }
    const int Own = Lo + Card->Suit;
    if (Own <= Hi && FreeFoundation(Stk(Own))) return TransferCommitted(Card, Stk(Own));
    for (int I = Lo; I <= Hi; ++I)
        if (FreeFoundation(Stk(I))) return TransferCommitted(Card, Stk(I));
    return nullptr;
}

bool BaseCardsUp(int Base, int Lo, int Hi, TChain& Chain) {
    return Sweep(Lo, Hi, Chain, [Base](TCard* Card) -> TMve* {
        if (Card->Rank != Base) return nullptr;
        return PlaceAceCommitted(Card, Game->FoundLo, Game->FoundHi, 4);
    });
}

bool AutoToFoundations(int Lo, int Hi, TChain& Chain) {
    return Sweep(Lo, Hi, Chain,
                 [](TCard* Card) { return AutoPlace(Card, Game->FoundLo, Game->FoundHi); });
}

bool SafeAutoToFoundations(int Lo, int Hi, TChain& Chain) {
    return Sweep(Lo, Hi, Chain, [](TCard* Card) -> TMve* {
        if (!SafeToAutoMove(Card, Game->TableauLo)) return nullptr;
        return AutoPlace(Card, Game->FoundLo, Game->FoundHi);
    });
}

bool SafeToAutoMove(TCard* Card, int T) {
    const int Base = FoundationBase();
    if (Card->Rank == Base || Card->Rank == Base + 1) return true;
    int R = Card->Rank == 1 ? 13 : Card->Rank - 1;
    if (AllFoundationsStarted()) --R;
    const TStack& Tableau = Stk(T);
    int Count = 0;
    for (int I = Game->FoundLo; I <= Game->FoundHi; ++I) {
        const TCard* Top = Stk(I).CommittedTop();
        if (Top && RankDistance(Top->Rank, Base) >= RankDistance(R, Base) &&
            BuildsLikeTableau(Tableau, Top, Card))
            ++Count;
    }
    if (!Tableau.HasRule(rfSameSuit)) Count /= 2;
    return Count >= Game->GetDeckCount();
}

void AppendScored(TChain& Chain, TMve* Step) {
    ++Game->Score;
    Chain.Append(new TMve(mkScoreUp, nullptr));
    Chain.Append(Step);
}

TMve* Animate(TCanvas& Canvas, TChain& Chain) {
    if (Chain.Empty()) return nullptr;
    TMve* Reversed = Game->GetMotions().AddChain(Canvas, Chain.Head);
    Chain = TChain{};
    return Reversed;
}

namespace {
// Repeats sweeps until one moves nothing; each sweep tries the steps in order and stops at
// the first that moved something.
template <typename... Steps> void RepeatSweeps(Steps... Step) {
    while ((Step() || ...)) {}
}
} // namespace

TMve* StdAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    RepeatSweeps([&] { return SafeAutoToFoundations(Game->WasteLo, Game->WasteHi, Chain); },
                 [&] { return SafeAutoToFoundations(Game->TableauLo, Game->TableauHi, Chain); });
    return Animate(Canvas, Chain);
}

TMve* ReserveAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    TChain Chain;
    RepeatSweeps([&] { return AutoToFoundations(Game->WasteLo, Game->WasteHi, Chain); },
                 [&] { return AutoToFoundations(Game->ReserveLo, Game->ReserveHi, Chain); },
                 [&] { return AutoToFoundations(Game->TableauLo, Game->TableauHi, Chain); });
    return Animate(Canvas, Chain);
}

TMve* CornersAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    for (int I : {Game->StockIdx, Game->WasteLo, Game->ReserveLo})
        if (HasStack(I) && !Stk(I).CommittedEmpty()) return nullptr;
    TChain Chain;
    RepeatSweeps([&] { return AutoToFoundations(Game->TableauLo, Game->TableauHi, Chain); });
    return Animate(Canvas, Chain);
}

// A game without a collecting pile of its own (Microbe) collects onto its foundation.
TMve* SuitRunAuto(TCanvas& Canvas) {
    if (!Game->GetAutoMove()) return nullptr;
    const int Pile = HasStack(Game->ReserveLo) ? Game->ReserveLo : Game->FoundLo;
    TChain Chain;
    for (int I = Game->TableauLo; I <= Game->TableauHi; ++I) {
        TStack& S = Stk(I);
        if (S.IsBusy() || S.GetCount() != 13 || S.Bottom()->FaceDown || S.Bottom()->Rank != 13 ||
            S.Top()->Rank != 1 || !IsSuitDownPile(S))
            continue;
        while (TMve* Step = MoveCommittedTop(I, Pile)) AppendScored(Chain, Step);
    }
    return Animate(Canvas, Chain);
}
