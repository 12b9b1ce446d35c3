#pragma once

// The groups of pictures the generator writes, each under its own folder of art/.
namespace artgen {
void WriteGlyphSheets(); // glyphs/cards8.png .. cards14.png
void WriteBigSuits();    // suits/big_*.png
void WriteCourts();      // court/*.png
void WriteBacks();       // backs/*.png
void WriteExtras();      // ghost.png, the jokers, icon.png
} // namespace artgen
