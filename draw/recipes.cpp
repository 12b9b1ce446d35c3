/*
 * Builds the step lists from which card faces and the empty-stack mark are painted, and finds each
 * glyph on its sheet. The first call of Recipe builds the whole table through MakeRecipes, and
 * later calls only look it up. The lists suit every card size: positions are percentages, and a
 * glyph step holds just a number, which GlyphRect helps turn into sheet pixels at painting time.
 * Step order matters, because frames, tiles and pictures cover what was painted before them.
 */
#include "draw/recipes.h"

#include <cstddef>
#include <initializer_list>

namespace {

// Glyph x offset and width, per size class, for the thirteen ranks and the two pips of the
// black rows (spade, club) and of the red rows (heart, diamond).
struct TClassGlyphs {
    std::array<TGlyphRect, 13> Ranks;
    // Red pips need their own entries: in class 0 the club starts at 80 but the diamond at 82.
    TGlyphRect Spade, Club, Heart, Diamond;
};

constexpr std::array<TClassGlyphs, 4> Glyphs = {{
    {{{{0, 7},
       {7, 5},
       {13, 4},
       {17, 5},
       {22, 5},
       {27, 5},
       {32, 5},
       {37, 5},
       {42, 5},
       {47, 9},
       {56, 5},
       {61, 5},
       {66, 7}}},
     {73, 7},
     {80, 10},
     {73, 9},
     {82, 5}},
    {{{{0, 9},
       {9, 6},
       {15, 5},
       {20, 7},
       {27, 5},
       {32, 5},
       {37, 5},
       {42, 5},
       {47, 5},
       {52, 10},
       {62, 8},
       {70, 7},
       {77, 9}}},
     {86, 9},
     {95, 11},
     {86, 9},
     {95, 7}},
    {{{{0, 9},
       {9, 6},
       {15, 6},
       {21, 8},
       {29, 6},
       {35, 6},
       {41, 7},
       {48, 6},
       {54, 6},
       {60, 11},
       {71, 8},
       {79, 8},
       {87, 8}}},
     {95, 11},
     {106, 14},
     {95, 13},
     {108, 9}},
    {{{{0, 10},
       {10, 8},
       {18, 8},
       {26, 8},
       {34, 7},
       {41, 8},
       {49, 8},
       {57, 7},
       {64, 8},
       {72, 14},
       {86, 10},
       {96, 9},
       {105, 11}}},
     {116, 14},
     {130, 16},
     {116, 13},
     {129, 9}},
}};

// TCardRend::RunStep undoes this: row 2, column 13 gives 44, and 43 / 15 and 43 % 15 give them
// back. Adding one keeps 0 free to end a recipe.
constexpr uint8_t Glyph(int Row, int Column) {
    return uint8_t(Row * GlyphColumns + Column + 1);
}

// Suit order of the face codes: clubs, hearts, diamonds, spades.
constexpr int CodeSuits[4] = {0, 2, 1, 3};

struct TBuilder {
    TRecipe R{};
    int N = 0;
    // Nothing checks N: a ten needs six common steps and ten pips, which exactly fill the sixteen
    // slots.
    void Add(uint8_t P, int A = 0, int B = 0) { R[size_t(N++)] = {P, uint8_t(A), uint8_t(B)}; }
};

struct TPip {
    int X, Y;
};

// Pip positions of ranks 2..10: upright pips, then turned pips.
struct TPipBody {
    std::initializer_list<TPip> Up, Turned;
};

const TPipBody& PipBody(int Rank) {
    static const TPipBody Bodies[9] = {
        {{{50, 35}}, {{50, 65}}},
        {{{50, 30}, {50, 50}}, {{50, 70}}},
        {{{35, 35}, {63, 35}}, {{35, 65}, {63, 65}}},
        {{{36, 35}, {64, 35}, {51, 50}}, {{36, 65}, {64, 65}}},
        {{{36, 30}, {64, 30}, {36, 50}, {64, 50}}, {{36, 70}, {64, 70}}},
        {{{36, 30}, {64, 30}, {36, 50}, {64, 50}, {51, 40}}, {{36, 70}, {64, 70}}},
        {{{36, 28}, {64, 28}, {36, 43}, {64, 43}}, {{36, 57}, {64, 57}, {36, 72}, {64, 72}}},
        {{{33, 28}, {66, 28}, {33, 43}, {66, 43}, {50, 36}},
         {{33, 57}, {66, 57}, {33, 72}, {66, 72}}},
        {{{33, 28}, {67, 28}, {33, 43}, {67, 43}, {50, 36}},
         {{33, 57}, {67, 57}, {33, 72}, {67, 72}, {50, 65}}},
    };
    // Rank must be 2..10. Rank 7 reads entry 5: five upright and two turned pips.
    return Bodies[Rank - 2];
}

// Picture numbers by suit (clubs, diamonds, hearts, spades) within each group of four.
constexpr int PictureSuitOrder[4] = {3, 2, 0, 1};

TRecipe FaceRecipe(int Rank, int Suit) {
    const bool Red = Suit == 1 || Suit == 2;
    const int Row = Red ? grRed : grBlack, Turned = Red ? grRedTurned : grBlackTurned;
    const int PipColumn = (Suit == 3 || Suit == 2) ? PipColumnA : PipColumnB;
    TBuilder B;
    B.Add(rpOutline);
    B.Add(rpFrame);
    B.Add(Glyph(Row, Rank - 1), 14, 10);
    B.Add(Glyph(Turned, Rank - 1), 88, 90);
    B.Add(Glyph(Row, PipColumn), 34, 10);
    B.Add(Glyph(Turned, PipColumn), 67, 90);
    if (Rank == 1) {
        // Numbers from 12 up also make RunStep use the smaller picture area.
        B.Add(rpPicture, 12 + PictureSuitOrder[Suit]);
    } else if (Rank <= 10) {
        const TPipBody& Body = PipBody(Rank);
        for (TPip P : Body.Up) B.Add(Glyph(Row, PipColumn), P.X, P.Y);
        for (TPip P : Body.Turned) B.Add(Glyph(Turned, PipColumn), P.X, P.Y);
    } else {
        B.Add(rpPicture, (Rank - 11) * 4 + PictureSuitOrder[Suit]);
        const bool LeftCorner =
            Rank == 13 || (Rank == 11 && Suit == 3) || (Rank == 12 && Suit == 2);
        // The pips must follow the picture, which is copied opaquely and would hide them.
        B.Add(Glyph(Row, PipColumn), LeftCorner ? 30 : 70, 25);
        B.Add(Glyph(Turned, PipColumn), LeftCorner ? 70 : 30, 75);
    }
    return B.R;
}

std::array<TRecipe, 54> MakeRecipes() {
    std::array<TRecipe, 54> All{};
    // Code 15 gives rank 2 and CodeSuits[1], the two of hearts. Slot 0 stays an empty recipe.
    for (int Code = 1; Code <= 52; ++Code)
        All[size_t(Code)] = FaceRecipe((Code - 1) % 13 + 1, CodeSuits[(Code - 1) / 13]);
    TBuilder Mark;
    Mark.Add(rpTile);
    // Paints nothing, but being nonzero it lets BuildPicture go on to the outline, which has to
    // come after the tiles.
    Mark.Add(rpNothing);
    Mark.Add(rpOutline);
    All[53] = Mark.R;
    return All;
}

} // namespace

TGlyphRect GlyphRect(int SizeClass, int Row, int Column) {
    const TClassGlyphs& G = Glyphs[size_t(SizeClass)];
    // A turned row shares the offsets of its upright row, so only the colour counts.
    const bool Red = Row >= grRed;
    if (Column == PipColumnA) return Red ? G.Heart : G.Spade;
    if (Column == PipColumnB) return Red ? G.Diamond : G.Club;
    TGlyphRect R = G.Ranks[size_t(Column)];
    // Two red rank marks are narrower than their black twins.
    if (Red && ((SizeClass == 2 && Column == 3) || (SizeClass == 3 && Column == 6))) R.Width = 7;
    return R;
}

const TRecipe& Recipe(int Code) {
    static const std::array<TRecipe, 54> All = MakeRecipes();
    return All[size_t(Code)];
}
