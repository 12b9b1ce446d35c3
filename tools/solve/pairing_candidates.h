#pragma once

#include <QString>

#include <vector>

class TGame;

// The moves worth trying in a position of Accordion, Idiot, Pyramid, Gaps or Cat's Cradle, as
// driver commands (a Pyramid pair is two clicks), the most promising first. False when the
// game is none of these.
bool PairingCandidates(TGame& G, int GameNo, std::vector<QString>& Out);

// The discard pile of Accordion, Idiot or Pyramid, which the search leaves out of its position
// key (the rest of the table says which cards it holds); NoStack for other games.
int PairingDiscardPile(int GameNo);
