#include "ui/hint_marks.h"

#include "engine/game.h"
#include "stacks/stack.h"

#include <algorithm>

namespace {

constexpr QRgb RingColour = 0xFFFFD400; // a warm yellow, apart from the pick's blue
constexpr int RingWidth = 3;

TRect CardArea(TStack& S, int I) {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    S.IndexPos(I, X0, Y0);
    S.IndexEnd(I, X1, Y1);
    return TRect{X0, Y0, X1, Y1};
}

} // namespace

TRect THintMarks::ActionArea(TGame& G, const TAction& A) {
    TStack& S = *G.GetStack(A.From);
    if (S.IsEmpty()) return TRect{S.X, S.Y, S.X + G.GetCardWidth(), S.Y + G.GetCardHeight()};
    const int Top = S.GetCount() - 1;
    TRect Area = CardArea(S, Top);
    for (int I = std::min(A.Index == TAction::Top ? Top : int(A.Index), Top); I < Top; ++I)
        Area = Area.United(CardArea(S, I));
    return Area;
}

void THintMarks::Show(const std::vector<TAction>& Step) {
    Clear();
    TCanvas& Window = G.WindowCanvas();
    const TCardRend& R = G.GetRenderer();
    for (const TAction& A : Step) {
        const TRect Area = ActionArea(G, A);
        // Each ring inside the last, its corners as much smaller, so that no gaps show.
        for (int In = 0; In < RingWidth; ++In)
            Window.RoundRect(
                TRect{Area.Left + In, Area.Top + In, Area.Right - In, Area.Bottom - In},
                std::max(R.CornerWidth - 2 * In, 0), std::max(R.CornerHeight - 2 * In, 0),
                RingColour, nullptr);
        Marked.push_back(Area);
    }
}

void THintMarks::Clear() {
    for (const TRect& Area : Marked) G.ShowTableArea(G.WindowCanvas(), Area.ToQRect());
    Marked.clear();
}
