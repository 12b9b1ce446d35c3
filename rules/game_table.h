#pragma once

#include "engine/game_info.h"

// Every game the program offers, with the rule procedures it names.
extern const TGameRows GameTable;
