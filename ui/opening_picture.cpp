#include "ui/opening_picture.h"

#include "cards/rand.h"
#include "engine/game.h"
#include "engine/quiet_host.h"
#include "rules/game_table.h"

#include <thread>

namespace {

constexpr int Width = 640, Height = 480, Banner = 60; // the window at its first-run size

QImage DealAndDraw(int GameNo, uint32_t DealNo, int CardBack) {
    TQuietHost Host(Banner);
    TRand Rand(DealNo);
    DealRand = &Rand;
    TGame G(GameTable, Host, Width, Height);
    Game = &G;
    G.CardBack = CardBack;
    // As the Select Game items deal: the deal number's seed, just before the deck is made.
    Rand.SetSeed(DealNo);
    Rand.SaveSeed();
    G.SelectGame(GameNo);
    G.StartDeal();
    G.RefreshTable();
    QImage Picture = G.TableBitmap.copy();
    G.Reset();
    Game = nullptr;
    DealRand = nullptr;
    return Picture;
}

} // namespace

QImage OpeningPicture(int GameNo, uint32_t DealNo, int CardBack) {
    QImage Picture;
    std::thread Dealer([&] { Picture = DealAndDraw(GameNo, DealNo, CardBack); });
    Dealer.join();
    return Picture;
}
