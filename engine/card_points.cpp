#include "engine/card_points.h"

#include "engine/game.h"
#include "stacks/fans.h"
#include "stacks/pile.h"

#include <algorithm>

namespace {

// Cards a stack holds but never draws: the covered cards of a pile, and those below the
// three-card window.
bool Unshown(TStack& S, int I) {
    const int Top = S.GetCount() - 1;
    if (dynamic_cast<TPile*>(&S)) return I != Top;
    if (dynamic_cast<H_Stack_Sweep3*>(&S)) return I < Top - 2;
    return false;
}

// The middle of the strip of card I that the next card leaves uncovered, along the fan;
// the middle of the card across it.
bool ShownMiddle(TGame& G, TStack& S, int I, QPoint& P) {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    S.IndexPos(I, X0, Y0);
    S.IndexEnd(I, X1, Y1);
    if (I == S.GetCount() - 1) {
        P = QPoint(X0 + (X1 - X0) / 2, Y0 + (Y1 - Y0) / 2);
        return true;
    }
    int NX = 0, NY = 0;
    S.IndexPos(I + 1, NX, NY);
    const bool Horizontal = S.IsHorizontal();
    const int Start = Horizontal ? X0 : Y0, Next = Horizontal ? NX : NY;
    const int Size = Horizontal ? G.GetCardWidth() : G.GetCardHeight();
    // A newer card further along covers the far part; one nearer covers the near part.
    const int Lo = Next > Start ? Start : std::max(Next + Size, Start);
    const int Hi = Next > Start ? std::min(Next, Start + Size) : Start + Size;
    if (Hi <= Lo) return false;
    const int Along = Lo + (Hi - Lo) / 2;
    P = Horizontal ? QPoint(Along, Y0 + (Y1 - Y0) / 2) : QPoint(X0 + (X1 - X0) / 2, Along);
    return true;
}

} // namespace

bool CardPoint(TGame& G, int SI, int I, QPoint& P) {
    TStack& S = *G.GetStack(SI);
    TCard* Card = S.Cards[size_t(I)];
    if (Unshown(S, I) || !ShownMiddle(G, S, I, P)) return false;
    if (G.CardAt(P.x(), P.y()) == Card) return true;
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    S.IndexPos(I, X0, Y0);
    S.IndexEnd(I, X1, Y1);
    for (int Y = Y0; Y < Y1; ++Y)
        for (int X = X0; X < X1; ++X)
            if (G.CardAt(X, Y) == Card) {
                P = QPoint(X, Y);
                return true;
            }
    return false;
}

QPoint EmptyStackPoint(TGame& G, int SI) {
    const TStack& S = *G.GetStack(SI);
    return QPoint(S.X + G.GetCardWidth() / 2, S.Y + G.GetCardHeight() / 2);
}

bool DropPoint(TGame& G, int TI, QPoint& P) {
    const TMve& Hand = *G.InHand;
    TStack& T = *G.GetStack(TI);
    int HX = 0, HY = 0;
    T.IndexPos(T.GetCount(), HX, HY);
    HX += G.GetCardWidth() / 2;
    HY += G.GetCardHeight() / 2;
    if (G.StackAt(HX, HY, 0) != &T) {
        TRect B;
        T.UpdateBounds();
        T.GetBounds(B);
        bool Found = false;
        for (int Y = B.Top; Y <= B.Bottom && !Found; ++Y)
            for (int X = B.Left; X <= B.Right && !Found; ++X)
                if (G.StackAt(X, Y, 0) == &T) {
                    HX = X;
                    HY = Y;
                    Found = true;
                }
        if (!Found) return false;
    }
    // Undo what the drop does to find the hot spot from the picture's corner.
    int X = HX - G.GetCardWidth() / 2, Y = HY - G.GetCardHeight() / 2;
    const TStack& Source = *Hand.Source;
    if (Source.IsBackward()) {
        const int Along = (Hand.CardCount - 1) * Source.Spacing;
        (Source.IsHorizontal() ? X : Y) -= Along;
    }
    P = QPoint(X + Hand.GrabDX, Y + Hand.GrabDY);
    return true;
}
