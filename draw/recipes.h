#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// How each picture of the renderer is composed: a list of steps, each a primitive and two
// percentages of the card size. Primitives 1..60 are the glyphs of the current glyph sheet
// (four rows of fifteen); 61..66 are operations.
struct TRecipeStep {
    uint8_t Primitive = 0, A = 0, B = 0;
};
using TRecipe = std::array<TRecipeStep, 16>;

enum : uint8_t {
    rpOutline = 61,
    rpFrame = 62,
    rpTile = 63,
    rpNothing = 64,
    rpNothing2 = 65,
    rpPicture = 66,
};

// Glyph sheet rows and the two pip columns of each row.
enum { grBlack = 0, grBlackTurned = 1, grRed = 2, grRedTurned = 3 };
inline constexpr int GlyphColumns = 15;
inline constexpr int PipColumnA = 13; // spade on black rows, heart on red rows
inline constexpr int PipColumnB = 14; // club on black rows, diamond on red rows

struct TGlyphRect {
    int X, Width;
};
// Glyph x offset and width for a size class, row and column.
TGlyphRect GlyphRect(int SizeClass, int Row, int Column);
inline int GlyphHeight(int SizeClass) {
    return 8 + 2 * SizeClass;
}

// The recipe of a code: 1..52 faces (rank + 0 clubs, + 13 hearts, + 26 diamonds, + 39
// spades), 53 the empty-stack mark.
const TRecipe& Recipe(int Code);
