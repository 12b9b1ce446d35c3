// The look for a winnable deal with the window's budget: how long it takes, how often it
// finds one, and how soon it ends once stopped (what a click during the look waits for;
// click_during_search_bench.cpp times the whole click).
#include "engine/game_info.h"
#include "solver/winnable_deal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

// One look an iteration, each from another first deal number, with the window's budget but
// for the positions a deal (2000 in the window); "found" is the share of looks that proved
// a deal winnable, "tried" the deals a look searched.
void BM_HuntWinnableDeal(benchmark::State& State) {
    const int GameNo = int(State.range(0));
    const int Packs = int(State.range(1));
    THuntBudget B;
    B.PositionsEach = State.range(2);
    uint32_t First = 1000;
    double Found = 0, Tried = 0;
    for (auto _ : State) {
        const THuntResult R = HuntWinnableDeal(GameNo, Packs, First, B);
        Found += R.Winnable ? 1 : 0;
        Tried += R.Tried;
        First += 7919;
    }
    State.counters["found"] = benchmark::Counter(Found, benchmark::Counter::kAvgIterations);
    State.counters["tried"] = benchmark::Counter(Tried, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HuntWinnableDeal)
    ->ArgNames({"game", "packs", "positions"})
    ->Args({gnFreeCell, 1, 2000})
    ->Args({gnKlondike, 1, 1000})
    ->Args({gnKlondike, 1, 1500})
    ->Args({gnKlondike, 1, 2000})
    ->Args({gnKlondike, 1, 3000})
    ->Args({gnKlondike, 1, 6000})
    ->Args({gnYukon, 1, 2000})
    ->Args({gnBakersDozen, 1, 2000})
    ->Args({gnSpider, 2, 2000})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// From the stop to the end of the look's thread, 100 ms into a Spider look that would go on
// for two seconds; "worst ms" is the longest of them.
void BM_StopHunt(benchmark::State& State) {
    double Worst = 0;
    for (auto _ : State) {
        std::atomic<bool> Stop = false;
        THuntBudget B;
        B.Stop = &Stop;
        std::thread Look([&B] { HuntWinnableDeal(gnSpider, 2, 1, B); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const TClock::time_point Began = TClock::now();
        Stop = true;
        Look.join();
        const double Took = std::chrono::duration<double>(TClock::now() - Began).count();
        State.SetIterationTime(Took);
        Worst = std::max(Worst, Took * 1000);
    }
    State.counters["worst ms"] = Worst;
}
BENCHMARK(BM_StopHunt)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
