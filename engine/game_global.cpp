#include "engine/game.h"

// Kept apart from the game object's code so that cards and pictures link without it.
thread_local constinit TGame* Game = nullptr;
