#include "cards/card.h"

namespace {
thread_local constinit TCard NullCardObject(16, 16);
thread_local constinit TCard BlankCardObject(17, 17);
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

bool SameSuit(const TCard* A, const TCard* B) {
    return A->Suit == B->Suit;
}
bool SameRank(const TCard* A, const TCard* B) {
    return A->Rank == B->Rank;
}
bool SameColour(const TCard* A, const TCard* B) {
    return A->IsBlack() == B->IsBlack();
}
bool IsAce(const TCard* A) {
    return A->Rank == 1;
}
bool NextUp(const TCard* A, const TCard* B) {
    return A->Rank != 13 && B->Rank == A->Rank + 1;
}
bool NextUpWrap(const TCard* A, const TCard* B) {
    return B->Rank == A->Rank + 1 || (A->Rank == 13 && B->Rank == 1);
}
bool NextDown(const TCard* A, const TCard* B) {
    return A->Rank != 1 && B->Rank == A->Rank - 1;
}
bool NextDownWrap(const TCard* A, const TCard* B) {
    return B->Rank == A->Rank - 1 || (A->Rank == 1 && B->Rank == 13);
}
bool RankBelowBy(const TCard* A, const TCard* B, int K) {
    int R = A->Rank - K;
    if (R < 0) R += 13;
    return R != 0 && R == B->Rank;
}
