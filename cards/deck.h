#pragma once

#include "cards/card.h"

#include <array>

class TRand;

// The cards of the running game: one or two packs, or (DeckCount 0) a pool that its user
// fills with cards it does not own, to reshuffle part of the table.
class TDeck {
public:
    static constexpr int Slots = 105;

    int DeckCount = 0;
    std::array<TCard*, Slots> Cards{};
    std::array<TCard*, Slots> Master{}; // creation order; owned
    int NextIndex = 0;
    int CardCount = 0;

    TDeck(int DeckCount, TRand& Rand);
    ~TDeck();
    TDeck(const TDeck&) = delete;
    TDeck& operator=(const TDeck&) = delete;

    void Shuffle(TRand& Rand);
    void ShufflePass(TRand& Rand);
    TCard* First();
    TCard* Next();
};
