// What drawing the table costs: a full redraw, the refresh after a one-card move, one step of
// a dragged card, and a deal when nobody looks at the table.
#include "cards/card.h"
#include "cards/rand.h"
#include "engine/deal_commands.h"
#include "engine/game.h"
#include "rules/game_table.h"
#include "stacks/stack.h"
#include "tests/support/test_host.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int Klondike = 25;
constexpr int Stock = 0, Waste = 1, Column = 2;

// Besides the median, the fastest repetition: on a busy machine the least disturbed one.
double Fastest(const std::vector<double>& Times) {
    return *std::min_element(Times.begin(), Times.end());
}

// Klondike at 640 x 480 or 1024 x 768 (by width), dealt and drawn, with one card dealt from
// the stock to the waste.
struct TKlondikeTable {
    explicit TKlondikeTable(int Width) : T(Width, Width == 640 ? 480 : 768) {
        G.SelectGame(Klondike);
        DealRand->SetSeed(1);
        DealRand->SaveSeed();
        G.Deck->Shuffle(*DealRand);
        G.StartDeal();
        TCard* Card = G.GetStack(Stock)->Pop();
        Card->FaceDown = false;
        G.GetStack(Waste)->Push(Card);
        G.FullRedraw();
    }
    TTestGame T;
    TGame& G = *T.G;
};

void BM_FullRedraw(benchmark::State& State) {
    TKlondikeTable K(int(State.range(0)));
    for (auto _ : State) {
        K.G.FullRedraw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullRedraw)
    ->Arg(640)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// The waste's top card goes to the first column and back, one move per refresh.
void BM_RefreshAfterMove(benchmark::State& State) {
    TKlondikeTable K(int(State.range(0)));
    TStack* From = K.G.GetStack(Waste);
    TStack* To = K.G.GetStack(Column);
    for (auto _ : State) {
        To->Push(From->Pop());
        K.G.RefreshTable();
        std::swap(From, To);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RefreshAfterMove)
    ->Arg(640)
    ->Arg(1024)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// The top card of the last column, lifted and moved by the step to the lower right and back.
void BM_DragStep(benchmark::State& State) {
    TKlondikeTable K(640);
    const int Step = int(State.range(0));
    TStack& S = *K.G.GetStack(8);
    int X = 0, Y = 0;
    S.CardPos(S.Top(), X, Y);
    QPoint At(X + K.G.CardWidth / 2, Y + K.G.CardHeight / 2);
    K.G.PressCard(K.G.WindowCanvas(), At);
    if (!K.G.InHand) State.SkipWithError("nothing was lifted");
    int Sign = 1;
    for (auto _ : State) {
        At += QPoint(Sign * Step, Sign * Step);
        K.G.DragTo(K.G.WindowCanvas(), At);
        Sign = -Sign;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DragStep)
    ->Arg(1)
    ->Arg(5)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// A new deal as the driver makes it: shuffle, deal, refresh, end check; nothing drawn.
void BM_DealNoDraw(benchmark::State& State) {
    TKlondikeTable K(640);
    K.G.SetDrawing(false);
    TDealCommands Deals(K.G, *DealRand);
    for (auto _ : State) {
        Deals.New();
        benchmark::DoNotOptimize(K.G.GetStack(Column)->Top());
    }
}
BENCHMARK(BM_DealNoDraw)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

} // namespace
