#include "engine/deal_commands.h"

#include "cards/deck.h"
#include "cards/rand.h"
#include "engine/game.h"

bool TDealCommands::Busy() const {
    return G.IsAnimating();
}

void TDealCommands::New() {
    if (Busy()) return;
    Rand.SaveSeed();
    ShuffleSaved();
    if (BeforeLeave) BeforeLeave();
    Start();
    G.EndCheck(G.WindowCanvas());
}

void TDealCommands::Restart() {
    if (Busy()) return;
    if (BeforeLeave) BeforeLeave();
    Rand.RestoreSeed();
    ShuffleSaved();
    Start();
}

void TDealCommands::Choose(uint32_t DealNo) {
    if (Busy()) return;
    Rand.SetSeed(DealNo);
    New();
}

// The deal being left is uncounted for its own game, so the hook runs before the new game
// is set up. Selecting the game in play keeps its deck order, which restarts the deal.
void TDealCommands::Select(int GameNo) {
    if (Busy()) return;
    if (BeforeLeave) BeforeLeave();
    Rand.RestoreSeed();
    G.SelectGame(GameNo);
    Start();
}

void TDealCommands::Start() {
    G.StartDeal();
    G.RefreshTable();
    if (AfterDeal) AfterDeal();
}

// The deal of the generator's saved number, shown in the caption.
void TDealCommands::ShuffleSaved() {
    G.UpdateCaption();
    G.Deck->Shuffle(Rand);
}

uint32_t DealNumberAfter(uint32_t DealNo, int DeckCount) {
    TRand Rand(DealNo);
    const TDeck Deck(DeckCount, Rand); // a new deck is shuffled once, as New shuffles
    return Rand.Seed;
}
