#pragma once

// The rule procedures the game table names, and the routines they share. They take no
// object of their own: they work on the global Game and reach its stacks by index.

class TCanvas;
class TCard;
class TMve;

// Deal routines. Cards come from the game's deck in shuffled order and are pushed face up.
// Pushes PerStack cards on each stack Lo..Hi in turn, beginning with Card; answers the card
// that would be dealt next.
TCard* DealRows(int Lo, int Hi, int PerStack, TCard* Card);
// Pushes Card and every card left in the deck on the stock.
void DealRestToStock(TCard* Card);
// PerStack cards on every tableau stack, the rest (if the game has a stock) on the stock.
void DealTableau(int PerStack);

// Stack Test Area: four cards on each of stacks 0..8, the rest on the stock; stack 8 is
// compressed into a fixed length.
void TestAreaDeal();
// A click does nothing.
TMve* NoClick(TCard* Card);
// Every move is accepted as it stands.
TMve* AnyMoveCheck(TMve* Move);
