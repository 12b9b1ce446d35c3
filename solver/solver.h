#pragma once

#include "solver/actions.h"
#include "solver/position.h"
#include "solver/quiet_game.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// What the search may spend on one deal.
struct TBudget {
    long Positions = 200000;
    double Seconds = 10;
    long MemoryMB = 1024;
    // Set from another thread to end the search early; it then ends as out of budget.
    const std::atomic<bool>* Stop = nullptr;
};

enum class TVerdict { Winnable, NotWinnable, Unknown };

struct TSolveResult {
    TVerdict Verdict = TVerdict::Unknown;
    std::vector<TAction> Line; // the winning actions of a winnable deal, in order
    // The step to take first: of the winning line, or, when the budget ran out first, of the
    // line to the position of the best estimate reached; none when the deal is lost. One
    // action, or a click that picks a card and the click that pairs it.
    std::vector<TAction> Next;
    long Positions = 0; // distinct positions reached
    double Seconds = 0;
};

// Searches the positions a deal can reach with the game's own rules, best first, for a
// win. It plays a quiet game of its own on the calling thread (one search per thread) and
// knows every card, face-down ones included.
class TSolver {
public:
    TSolver(int GameNo, uint32_t DealNo);
    // The search starts from Start, a position of that deal.
    TSolver(int GameNo, uint32_t DealNo, const TPosition& Start);
    ~TSolver();
    TSolver(const TSolver&) = delete;
    TSolver& operator=(const TSolver&) = delete;

    TSolveResult Solve(const TBudget& Budget);

private:
    struct TNode;
    struct TSearch;

    TQuietGame Seat;
    TPositionCodec Codec;
    TPosition Start;
};

// "winnable", "not winnable" or "unknown".
const char* VerdictName(TVerdict V);
