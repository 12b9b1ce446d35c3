#pragma once

#include <cstdint>

// The deal-number generator. The same seed always gives the same sequence, so a deal
// number (the seed before the shuffle) reproduces its deal.
class TRand {
public:
    uint32_t Seed = 0;      // always below 2^31
    uint32_t SavedSeed = 0; // seed at the start of the current deal: the deal number

    // Picks the first seed from the system generator (seed that with SeedSystemRandom).
    TRand();
    explicit TRand(uint32_t Seed) : Seed(Seed & 0x7FFFFFFF), SavedSeed(this->Seed) {}

    int Next(int N); // 0 .. N-1, N >= 1
    void SetSeed(uint32_t V) { Seed = V & 0x7FFFFFFF; }
    void SaveSeed() { SavedSeed = Seed; }
    void RestoreSeed() { Seed = SavedSeed; }
};

// The system generator that picks the first deal number: a linear congruential generator
// whose draw in 0..R-1 is the upper half of state * R.
void SeedSystemRandom(uint32_t State);
void SeedSystemRandomFromClock();
uint32_t SystemRandom(uint32_t R);

// The deal generator of the game this thread plays (owned by the main window, the driver
// or whoever runs the game).
extern thread_local constinit TRand* DealRand;
