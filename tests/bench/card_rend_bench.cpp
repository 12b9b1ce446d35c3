// The renderer's costs: composing every picture for a card size, and drawing one face.
#include "cards/card.h"
#include "draw/artwork.h"
#include "draw/canvas.h"
#include "draw/card_rend.h"

#include <benchmark/benchmark.h>

namespace {

// 52 faces, the blank, the empty mark and the back at the classic size.
void BM_PrepareFullSize(benchmark::State& State) {
    TArtwork::Get(); // loading the artwork is a one-off, not part of a resize
    TCardRend Rend;
    for (auto _ : State) {
        Rend.Release();
        Rend.Prepare(71, 96, 55);
        benchmark::DoNotOptimize(Rend.GetFace(51).constBits());
    }
}
BENCHMARK(BM_PrepareFullSize)->Unit(benchmark::kMillisecond);

void BM_DrawFace(benchmark::State& State) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    QImage Table(640, 439, QImage::Format_RGB32);
    Table.fill(TableGreen);
    TCanvas Canvas(&Table);
    int Face = 0;
    for (auto _ : State) {
        Rend.DrawFace(Canvas, 200, Face, 150);
        Face = (Face + 1) % 52;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawFace)->Unit(benchmark::kMicrosecond);

// One plain block copy of the same size, the floor for drawing a card.
void BM_DrawBack(benchmark::State& State) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    QImage Table(640, 439, QImage::Format_RGB32);
    Table.fill(TableGreen);
    TCanvas Canvas(&Table);
    for (auto _ : State) {
        Rend.DrawSpecial(Canvas, 200, TCardRend::skBack, 150);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBack)->Unit(benchmark::kMicrosecond);

} // namespace
