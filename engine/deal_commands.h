#pragma once

#include <cstdint>
#include <functional>

class TGame;
class TRand;

// The Game menu's deal commands and the Select Game items: the calls they make on the game
// and the deal generator, in the order that keeps a deal number reproducible. The window
// and the headless driver both go through here. All but Start are ignored while cards fly.
//
// Two hooks let the window keep its played bookkeeping: BeforeLeave runs while the deal
// being left (and its game) is still the current one, AfterDeal once the new deal is on the
// table. Either may be left empty.
class TDealCommands {
public:
    TDealCommands(TGame& Game, TRand& Rand) : G(Game), Rand(Rand) {}

    std::function<void()> BeforeLeave;
    std::function<void()> AfterDeal;

    // The deal of the generator's next number. A deal can be over at once, so it ends with
    // the end check.
    void New();
    // The current deal again, from its first position.
    void Restart();
    // The deal of number DealNo, as New deals it.
    void Choose(uint32_t DealNo);
    // The same deal number in game GameNo; for the game in play, its deal restarts.
    void Select(int GameNo);
    // The deck as it stands, dealt: the first deal of a run.
    void Start();

    bool Busy() const;

private:
    void ShuffleSaved();

    TGame& G;
    TRand& Rand;
};

// The number New draws next after dealing DealNo in a game of DeckCount packs: New deals a
// number by shuffling the deck once from it, and the generator goes on from there.
uint32_t DealNumberAfter(uint32_t DealNo, int DeckCount);
