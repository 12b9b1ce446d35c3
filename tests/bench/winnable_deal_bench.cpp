// The look for a winnable deal with the window's budget: how long it takes, how often it
// finds one, how soon it ends once stopped (what a click during the look waits for), and what
// a click on the table costs while a look runs beside it.
#include "engine/game.h"
#include "engine/game_info.h"
#include "solver/winnable_deal.h"
#include "stacks/stack.h"
#include "tests/support/test_host.h"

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

// A click on Klondike's stock, from the press to the table drawn with the card dealt and
// every card landed, with nothing beside it (look 0) or while a Spider look that never ends
// runs on another thread (look 1); undone after each, untimed. "worst ms" is the longest.
void BM_ClickDuringLook(benchmark::State& State) {
    TTestGame T;
    TGame& G = *T.G;
    G.SelectGame(gnKlondike);
    G.StartDeal();
    G.FullRedraw();
    const TStack& Stock = *G.GetStack(G.StockIdx);
    const QPoint P(Stock.X + G.CardWidth / 2, Stock.Y + G.CardHeight / 2);
    std::atomic<bool> Stop = false;
    std::thread Look;
    if (State.range(0) != 0)
        Look = std::thread([&Stop] {
            THuntBudget B;
            B.Seconds = B.SecondsEach = 1e9;
            B.Stop = &Stop;
            HuntWinnableDeal(gnSpider, 2, 1, B);
        });
    double Worst = 0;
    for (auto _ : State) {
        const TClock::time_point Began = TClock::now();
        G.PressCard(T.Host.Screen, P);
        G.Release(T.Host.Screen, P);
        while (G.IsAnimating()) G.TimerStep(T.Host.Screen);
        const double Took = std::chrono::duration<double>(TClock::now() - Began).count();
        State.SetIterationTime(Took);
        Worst = std::max(Worst, Took);
        G.Undo(); // the same click again next time
    }
    Stop = true;
    if (Look.joinable()) Look.join();
    State.counters["worst ms"] = Worst * 1000;
}
BENCHMARK(BM_ClickDuringLook)
    ->ArgName("look")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
