#pragma once

#include "draw/canvas.h"
#include "solver/actions.h"

#include <vector>

class TGame;

// The cards a hint is about to move, marked on the window for a moment: a ring round the
// cards each action takes hold of, or round the place of an empty stack it clicks. The
// marks lie on the window only, never on the table picture, so the table is unchanged.
class THintMarks {
public:
    explicit THintMarks(TGame& G) : G(G) {}

    void Show(const std::vector<TAction>& Step);
    // The window shows the table again where the marks were.
    void Clear();
    bool Shown() const { return !Marked.empty(); }
    const std::vector<TRect>& Areas() const { return Marked; }

    // The cards of stack A.From from card A.Index (or its top card) up, or its place when
    // it holds none.
    static TRect ActionArea(TGame& G, const TAction& A);

private:
    TGame& G;
    std::vector<TRect> Marked;
};
