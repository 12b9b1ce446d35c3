#include "cards/card.h"

#include "engine/game.h"
#include "engine/layout.h"
#include "draw/canvas.h"
#include "draw/card_rend.h"

namespace {
thread_local constinit TCard NullCardObject(16, 16);
thread_local constinit TCard BlankCardObject(17, 17);

constexpr int BlankSuit = 17;
// The size class this many steps larger gives the enlarged card of a peek.
constexpr int StretchSteps = 6;
} // namespace

TCard* NullCard() {
    return &NullCardObject;
}
TCard* BlankCard() {
    return &BlankCardObject;
}

void TCard::Reset() {
    FaceDown = false;
    StackIndex = NoStack;
    StackPos = 0;
}

void TCard::Draw(TCanvas& Canvas, int X, int Y, bool Stretch) const {
    TCardRend& Rend = Game->GetRenderer();
    if (!Stretch) {
        if (FaceDown)
            Rend.DrawSpecial(Canvas, X, TCardRend::skBack, Y);
        else if (Suit == BlankSuit)
            Rend.DrawSpecial(Canvas, X, TCardRend::skBlank, Y);
        else
            Rend.DrawFace(Canvas, X, FaceIndex(Rank, Suit), Y);
        return;
    }
    int W = Game->GetCardWidth(), H = Game->GetCardHeight();
    // Past the end of the size table there is no larger card: draw it at its own size.
    const int BigIndex = Game->GetSizeIndex() + StretchSteps;
    const TCardSize Big =
        BigIndex >= 0 && BigIndex < CardSizeCount ? Game->CardSizes[size_t(BigIndex)] : TCardSize{};
    if (Big.Width != 0 && Big.Height != 0) {
        X -= (Big.Width - W) / 2;
        Y -= (Big.Height - H) / 2;
        W = Big.Width;
        H = Big.Height;
    }
    const QImage& Picture = FaceDown            ? Rend.GetBack()
                            : Suit == BlankSuit ? Rend.GetBlank()
                                                : Rend.GetFace(FaceIndex(Rank, Suit));
    Canvas.StretchDraw(TRect{X, Y, X + W, Y + H}, Picture);
}

bool SameSuit(const TCard* A, const TCard* B) { return A->Suit == B->Suit; }
bool SameRank(const TCard* A, const TCard* B) { return A->Rank == B->Rank; }
bool SameColour(const TCard* A, const TCard* B) { return A->IsBlack() == B->IsBlack(); }
bool IsAce(const TCard* A) { return A->Rank == 1; }
bool NextUp(const TCard* A, const TCard* B) { return A->Rank != 13 && B->Rank == A->Rank + 1; }
bool NextUpWrap(const TCard* A, const TCard* B) {
    return B->Rank == A->Rank + 1 || (A->Rank == 13 && B->Rank == 1);
}
bool NextDown(const TCard* A, const TCard* B) { return A->Rank != 1 && B->Rank == A->Rank - 1; }
bool NextDownWrap(const TCard* A, const TCard* B) {
    return B->Rank == A->Rank - 1 || (A->Rank == 1 && B->Rank == 13);
}
bool RankBelowBy(const TCard* A, const TCard* B, int K) {
    int R = A->Rank - K;
    if (R < 0) R += 13;
    return R != 0 && R == B->Rank;
}
