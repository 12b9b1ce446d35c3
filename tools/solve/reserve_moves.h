#pragma once

#include <QString>

#include <vector>

class TGame;

// The search's moves for the reserve and base-card games: drags that may fit, turning a
// face-down top card, and the stock.
bool IsReserveGame(int GameNo);
std::vector<QString> ReserveCandidates(TGame& G);
