#pragma once

// The card back designs, by code: FirstCardBack..LastCardBack are the ones a player can
// choose; the blank card is drawn with the design after them.
inline constexpr int FirstCardBack = 55, LastCardBack = 67, BlankDesign = 68;
