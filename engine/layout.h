#pragma once

#include "engine/game_info.h"

class TGame;

// Design units (a 640 x 480 table) to pixels, truncating.
inline int ScaleX(int V, int Width) { return V * Width / 640; }
inline int ScaleY(int V, int Height) { return V * Height / 480; }

// Builds (Relayout false) or moves (Relayout true) the stacks of game GameNo for a table of
// Width x Height pixels. False, with nothing changed, for a number outside the table.
bool BuildLayout(TGame& Game, int GameNo, int Width, bool Relayout, int Height);
