#include "tests/support/test_host.h"

TTestHost::TTestHost(int Width, int Height) {
    ResizeScreen(Width, Height);
}

void TTestHost::ResizeScreen(int Width, int Height) {
    ResizeImage(ScreenImage, Width, Height - TGame::CaptionAllowance);
}

TTestGame::TTestGame(int Width, int Height, uint32_t Seed, const TGameRows& Rows)
    : Host(Width, Height), Rand(std::make_unique<TRand>(Seed)) {
    DealRand = Rand.get();
    G = std::make_unique<TGame>(Rows, Host, Width, Height);
    Game = G.get();
}

TTestGame::~TTestGame() {
    G.reset();
    Game = nullptr;
    DealRand = nullptr;
}
