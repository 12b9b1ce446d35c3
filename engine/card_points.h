#pragma once

#include <QPoint>

class TGame;
class TStack;

// The points a player (or the driver, or the solver) presses and releases to play a card.

// Where to press to take hold of a card: the middle of the part of card I of
// stack S that the table shows, or, when another stack covers that point, the first point
// of the card (row by row from its top edge) at which the game finds the card. False when
// the table shows no part of the card.
bool CardPoint(TGame& G, int S, int I, QPoint& P);
// The press point for a stack without cards: the middle of the card place at its anchor.
QPoint EmptyStackPoint(TGame& G, int S);
// The release point that brings the hot spot of the picture in hand onto the place where
// stack T's next card would lie (or, when another stack wins there, onto the first point
// of T's bounds at which T is found). False when no point finds T.
bool DropPoint(TGame& G, int T, QPoint& P);
