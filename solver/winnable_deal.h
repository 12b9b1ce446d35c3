#pragma once

#include <atomic>
#include <cstdint>

// What a look for a winnable deal may spend: in all, and on any one deal of it.
struct THuntBudget {
    double Seconds = 2;
    // Most deals the solver wins at all it wins within a few thousand positions, so many
    // short searches find one sooner than a few long ones.
    double SecondsEach = 0.5;
    long PositionsEach = 2000;
    // Set from another thread to end the look early.
    const std::atomic<bool>* Stop = nullptr;
};

struct THuntResult {
    uint32_t DealNo = 0;   // the deal proved winnable, or else the last one tried
    bool Winnable = false; // whether the solver proved it
    int Tried = 0;         // the deals searched, DealNo the last of them
};

// Solves, in turn, the deals that repeated New Games of game GameNo (of DeckCount packs)
// deal, the first of them deal First, until one is proved winnable or the budget is spent.
// Every deal is played on a quiet game of its own on the calling thread.
THuntResult HuntWinnableDeal(int GameNo, int DeckCount, uint32_t First, const THuntBudget& Budget);
