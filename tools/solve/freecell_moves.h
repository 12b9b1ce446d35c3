#pragma once

#include <QString>

#include <vector>

class TGame;

// The free-cell, open-tableau and suit-run games: the drags the game's own drop rule would
// accept in the current position, and the stock click, the most promising first, as driver
// commands.
bool IsFreeCellFamily(int GameNo);
std::vector<QString> FreeCellFamilyMoves(TGame& G);
