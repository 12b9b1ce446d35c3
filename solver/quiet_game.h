#pragma once

#include "cards/rand.h"
#include "draw/canvas.h"
#include "engine/game.h"
#include "engine/quiet_host.h"

#include <cstdint>
#include <memory>

class TDealCommands;

// A game of this thread played in a quiet window of the driver's size (640 x 480): while it
// lives, the thread's Game and DealRand are its own.
class TQuietGame {
public:
    // Opens deal DealNo of game GameNo, as the window does when the player selects the game
    // and then chooses the deal.
    TQuietGame(int GameNo, uint32_t DealNo);
    ~TQuietGame();
    TQuietGame(const TQuietGame&) = delete;
    TQuietGame& operator=(const TQuietGame&) = delete;

    TGame& GetGame() { return *G; }
    TCanvas& Canvas() { return Host.WindowCanvas(); }

    // Lands every card in flight, as the timer would.
    void LandMotions();

private:
    static constexpr int Banner = 60; // the driver's window's, so its points are the same

    TQuietHost Host{Banner};
    TRand Rand{0};
    std::unique_ptr<TGame> G;
    std::unique_ptr<TDealCommands> Deals;
    TGame* OuterGame;
    TRand* OuterRand;
};
