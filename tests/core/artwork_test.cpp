// The embedded artwork: every picture present at its size, and glyph sheets that keep each
// glyph inside its own rectangle of the glyph table.
#include "draw/artwork.h"
#include "draw/recipes.h"

#include <gtest/gtest.h>

namespace {

// An image without pixels never reaches the return inside the loops, so it counts as white too.
// EXPECT_FALSE(AllWhite(...)) therefore also catches a picture that has no size at all.
bool AllWhite(const QImage& Image) {
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != 0xFFFFFFFFu) return false;
    return true;
}

// A missing picture is replaced by a white one, so "present" means "not all white".
TEST(Artwork, EveryPictureIsPresentAtItsSize) {
    const TArtwork& Art = TArtwork::Get();
    for (int Design = FirstCardBack; Design <= BlankDesign; ++Design) {
        const QImage& Back = Art.Back(Design);
        EXPECT_TRUE(Back.width() == 71 || Back.width() == 72) << Design;
        EXPECT_EQ(Back.height(), 96) << Design;
        EXPECT_FALSE(AllWhite(Back)) << Design;
    }
    // One size for each size class, smallest first. A sheet holds four glyph rows, so a quarter of
    // each height is the height of a row: 8, 10, 12 and 14 pixels.
    const QSize SheetSizes[4] = {{90, 32}, {106, 40}, {122, 48}, {160, 56}};
    for (int I = 0; I < 4; ++I) EXPECT_EQ(Art.Sheets[size_t(I)].size(), SheetSizes[I]) << I;
    for (int I = 0; I < 16; ++I) {
        // The sixteen pictures come in two sizes: indexes 0 to 11 are 43 x 60, and 12 to 15 are 35
        // x 40.
        EXPECT_EQ(Art.Pictures[size_t(I)].size(), I < 12 ? QSize(43, 60) : QSize(35, 40)) << I;
        EXPECT_FALSE(AllWhite(Art.Pictures[size_t(I)])) << I;
    }
    EXPECT_EQ(Art.Ghost.size(), QSize(32, 32));
    EXPECT_FALSE(AllWhite(Art.Ghost));
    EXPECT_EQ(Art.RedJoker.size(), QSize(71, 96));
    EXPECT_EQ(Art.BlackJoker.size(), QSize(71, 96));
    EXPECT_TRUE(Art.Icon.hasAlphaChannel());
    // An alpha channel alone could still be opaque everywhere, so the corner pixel must be fully
    // transparent as well.
    EXPECT_EQ(Art.Icon.pixelColor(0, 0).alpha(), 0);
}

TEST(Artwork, DesignsOutsideTheRangeShowTheFirst) {
    const TArtwork& Art = TArtwork::Get();
    // Comparing addresses shows that a design below or above the range gets the very image of
    // design 55, not a copy that looks like it.
    EXPECT_EQ(&Art.Back(12), &Art.Back(55));
    EXPECT_EQ(&Art.Back(69), &Art.Back(55));
    // Here the pixels are compared, as 59 may be an image of its own that only looks like 55.
    // Design 56 has to differ, or a Back that returned the first design for every number would
    // pass.
    EXPECT_EQ(Art.Back(59), Art.Back(55));
    EXPECT_NE(Art.Back(56), Art.Back(55));
}

TEST(Artwork, GlyphsKeepInsideTheirRectangles) {
    const TArtwork& Art = TArtwork::Get();
    for (int Class = 0; Class < 4; ++Class) {
        const QImage& Sheet = Art.Sheets[size_t(Class)];
        const int H = GlyphHeight(Class);
        for (int Row = 0; Row < 4; ++Row) {
            // One flag per pixel column, started afresh for each row because glyph widths can
            // differ between the rows of a class.
            std::vector<bool> Covered(size_t(Sheet.width()), false);
            for (int Column = 0; Column < GlyphColumns; ++Column) {
                const TGlyphRect G = GlyphRect(Class, Row, Column);
                const QImage Glyph = Sheet.copy(G.X, Row * H, G.Width, H);
                EXPECT_FALSE(AllWhite(Glyph)) << Class << "/" << Row << "/" << Column;
                // Turned rows hold the upright glyphs turned round.
                if (Row == grBlackTurned || Row == grRedTurned) {
                    // Mirroring both ways is a half turn. Row - 1 relies on each turned row lying
                    // directly below the upright row of its colour, and the same X and Width are
                    // used for both, so a glyph and its turned twin must share their columns.
                    EXPECT_EQ(Glyph.mirrored(true, true),
                              Sheet.copy(G.X, (Row - 1) * H, G.Width, H))
                        << Class << "/" << Row << "/" << Column;
                }
                for (int X = G.X; X < G.X + G.Width; ++X) Covered[size_t(X)] = true;
            }
            for (int X = 0; X < Sheet.width(); ++X) {
                if (Covered[size_t(X)]) continue;
                // A column that no glyph claims must be white over the full height of the row. Ink
                // there would belong to no rectangle and would be lost when the glyph is copied
                // out.
                EXPECT_TRUE(AllWhite(Sheet.copy(X, Row * H, 1, H)))
                    << "ink outside every glyph: class " << Class << " row " << Row << " x " << X;
            }
        }
    }
}

TEST(Artwork, BlackRowsAreBlackAndRedRowsRed) {
    const TArtwork& Art = TArtwork::Get();
    for (int Class = 0; Class < 4; ++Class) {
        const QImage& Sheet = Art.Sheets[size_t(Class)];
        const int H = GlyphHeight(Class);
        for (int Y = 0; Y < Sheet.height(); ++Y) {
            const bool Red = Y / H >= grRed;
            for (int X = 0; X < Sheet.width(); ++X) {
                const QRgb C = Sheet.pixel(X, Y);
                // Equal green and blue with at least as much red allows white, pure red and the
                // blends between them. (200, 80, 80) passes, while the grey (100, 100, 100) fails
                // on the limit of 150. In black rows only greys pass.
                if (Red)
                    ASSERT_TRUE(qRed(C) >= qGreen(C) && qGreen(C) == qBlue(C) && qRed(C) > 150)
                        << Class << " " << X << "," << Y;
                else
                    ASSERT_TRUE(qRed(C) == qGreen(C) && qGreen(C) == qBlue(C))
                        << Class << " " << X << "," << Y;
            }
        }
    }
}

} // namespace
