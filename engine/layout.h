#pragma once

#include "engine/game_info.h"
#include "stacks/design_grid.h"

class TGame;

// Builds (Relayout false) or moves (Relayout true) the stacks of game GameNo for a table of
// Width x Height pixels. False, with nothing changed, for a number outside the table.
bool BuildLayout(TGame& Game, int GameNo, int Width, bool Relayout, int Height);
