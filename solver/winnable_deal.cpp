#include "solver/winnable_deal.h"

#include "engine/deal_commands.h"
#include "solver/solver.h"

#include <algorithm>
#include <chrono>

namespace {

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point Began) {
    return std::chrono::duration<double>(TClock::now() - Began).count();
}

bool Stopped(const THuntBudget& Budget) {
    return Budget.Stop && Budget.Stop->load();
}

} // namespace

THuntResult HuntWinnableDeal(int GameNo, int DeckCount, uint32_t First, const THuntBudget& Budget) {
    const TClock::time_point Began = TClock::now();
    THuntResult R;
    R.DealNo = First;
    for (;;) {
        ++R.Tried;
        TBudget Each;
        Each.Positions = Budget.PositionsEach;
        Each.Seconds = std::min(Budget.SecondsEach, Budget.Seconds - SecondsSince(Began));
        Each.Stop = Budget.Stop;
        R.Winnable = TSolver(GameNo, R.DealNo).Solve(Each).Verdict == TVerdict::Winnable;
        if (R.Winnable || Stopped(Budget) || SecondsSince(Began) >= Budget.Seconds) return R;
        R.DealNo = DealNumberAfter(R.DealNo, DeckCount);
    }
}
