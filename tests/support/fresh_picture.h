#pragma once

#include <QImage>

class TGame;

// What drawing everything afresh gives for the game as it stands, without touching the
// game: the table picture (every stack in drawing order on the green, then the score), and
// the window (that picture with the card in flight and the cards in hand over it). The
// Draw forms paint into Picture, giving it the table's size.
void DrawFreshTable(TGame& G, QImage& Picture);
void DrawFreshWindow(TGame& G, QImage& Picture);
QImage FreshTable(TGame& G);
QImage FreshWindow(TGame& G);

// The same pixels, compared as memory.
bool SamePixels(const QImage& A, const QImage& B);
