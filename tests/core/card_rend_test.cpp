// The card renderer: sizes and size classes, percentages, backs, glyph and pip placement,
// and drawing faces with rounded corners.
#include "cards/card.h"
#include "draw/artwork.h"
#include "draw/canvas.h"
#include "draw/card_rend.h"
#include "draw/recipes.h"

#include <gtest/gtest.h>

namespace {

enum { Clubs, Diamonds, Hearts, Spades };

QImage Filled(int W, int H, QRgb Colour) {
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Colour);
    return Image;
}

TEST(CardRend, PercentRoundsHalvesToEven) {
    struct TCase {
        int Width;
        double P;
        int Expected;
    };
    for (TCase C : {TCase{51, 14, 7}, TCase{71, 50, 36}, TCase{69, 50, 34}, TCase{71, 18, 13},
                    TCase{100, 0, 0}}) {
        TCardRend Rend;
        Rend.Prepare(C.Width, 96, 55);
        EXPECT_EQ(Rend.PercentX(C.P), C.Expected) << C.P << "% of " << C.Width;
    }
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    EXPECT_EQ(Rend.PercentY(18), 17); // 17.28
    EXPECT_EQ(Rend.PercentY(82), 79); // 78.72
    EXPECT_EQ(Rend.PercentY(50), 48);
}

TEST(CardRend, SizeClassFollowsTheRequestedWidth) {
    const TArtwork& Art = TArtwork::Get();
    struct TCase {
        int Width, Class;
    };
    for (TCase C : {TCase{54, 0}, TCase{55, 1}, TCase{68, 1}, TCase{69, 2}, TCase{87, 2},
                    TCase{88, 3}, TCase{30, 0}}) {
        TCardRend Rend;
        Rend.Prepare(C.Width, C.Width * 4 / 3, 55);
        EXPECT_EQ(Rend.SizeClass, C.Class) << C.Width;
        EXPECT_EQ(Rend.Sheet, &Art.Sheets[size_t(C.Class)]) << C.Width;
    }
}

TEST(CardRend, SmallSizesAreRaisedToTheMinimum) {
    TCardRend Rend;
    Rend.Prepare(30, 40, 55);
    EXPECT_EQ(Rend.SizeClass, 0);
    EXPECT_EQ(Rend.CardRect, (TRect{0, 0, 39, 52}));
    for (int I = 0; I < 52; ++I) ASSERT_EQ(Rend.GetFace(I).size(), QSize(39, 52)) << I;
    EXPECT_EQ(Rend.GetBack().size(), QSize(39, 52));
    EXPECT_EQ(Rend.GetBlank().size(), QSize(39, 52));
    EXPECT_EQ(Rend.MarkPicture.size(), QSize(39, 52));
}

TEST(CardRend, SameSizeKeepsTheBackUntilSetBack) {
    TCardRend Design55, Design60;
    Design55.Prepare(51, 68, 55);
    Design60.Prepare(51, 68, 60);
    ASSERT_NE(Design55.GetBack(), Design60.GetBack());
    TCardRend Rend;
    Rend.Prepare(51, 68, 55);
    Rend.Prepare(51, 68, 60);
    EXPECT_EQ(Rend.GetBack(), Design55.GetBack());
    Rend.SetBack(60);
    EXPECT_EQ(Rend.GetBack(), Design60.GetBack());
    // Sizes below the minimum are the minimum size: no rebuild, the back stays.
    TCardRend Small, Small55;
    Small55.Prepare(39, 52, 55);
    Small.Prepare(30, 40, 55);
    Small.Prepare(30, 40, 60);
    Small.Prepare(39, 52, 61);
    EXPECT_EQ(Small.GetBack(), Small55.GetBack());
    // Another size builds everything again, the back included.
    Rend.Prepare(71, 96, 57);
    TCardRend Design57;
    Design57.Prepare(71, 96, 57);
    EXPECT_EQ(Rend.GetBack(), Design57.GetBack());
}

TEST(CardRend, DesignsFiftyFiveAndFiftyNineLookTheSame) {
    TCardRend A, B;
    A.Prepare(71, 96, 55);
    B.Prepare(71, 96, 59);
    EXPECT_EQ(A.GetBack(), B.GetBack());
}

TEST(CardRend, BlankCardIsTheShuffleDesign) {
    TCardRend Rend, Shuffle;
    Rend.Prepare(71, 96, 55);
    Shuffle.Prepare(71, 96, 68);
    EXPECT_EQ(Rend.GetBlank(), Shuffle.GetBack());
    EXPECT_NE(Rend.GetBlank(), Rend.GetBack());
}

TEST(CardRend, ReleaseFreesThePictures) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    ASSERT_TRUE(Rend.Prepared);
    Rend.Release();
    EXPECT_FALSE(Rend.Prepared);
    EXPECT_TRUE(Rend.GetFace(0).isNull());
    EXPECT_TRUE(Rend.GetBack().isNull());
}

// The part of the face at (X, Y) must be the sheet's glyph in Row and Column exactly.
void ExpectGlyphAt(const TCardRend& Rend, int Face, int Row, int Column, int X, int Y) {
    const TGlyphRect G = GlyphRect(Rend.SizeClass, Row, Column);
    const int H = GlyphHeight(Rend.SizeClass);
    EXPECT_EQ(Rend.GetFace(Face).copy(X, Y, G.Width, H), Rend.Sheet->copy(G.X, Row * H, G.Width, H))
        << "face " << Face << " glyph " << Row << "/" << Column << " at " << X << "," << Y;
}

TEST(CardRend, CornerMarksComeFromTheirGlyphs) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    ASSERT_EQ(Rend.SizeClass, 2);
    // Rank at (14, 10) % = (10, 10), pip at (34, 10) % = (24, 10); turned ones at
    // (88, 90) % = (62, 86) and (67, 90) % = (48, 86). Each is centred on its point.
    const int AceSpades = TCard::FaceIndex(1, Spades);
    ExpectGlyphAt(Rend, AceSpades, grBlack, 0, 10 - 9 / 2, 10 - 6);
    ExpectGlyphAt(Rend, AceSpades, grBlackTurned, 0, 62 - 9 / 2, 86 - 6);
    ExpectGlyphAt(Rend, AceSpades, grBlack, PipColumnA, 24 - 11 / 2, 10 - 6);
    ExpectGlyphAt(Rend, AceSpades, grBlackTurned, PipColumnA, 48 - 11 / 2, 86 - 6);
    // Red marks from the red rows; the red four of this class is one pixel narrower.
    const int FourHearts = TCard::FaceIndex(4, Hearts);
    ExpectGlyphAt(Rend, FourHearts, grRed, 3, 10 - 7 / 2, 10 - 6);
    ExpectGlyphAt(Rend, FourHearts, grRed, PipColumnA, 24 - 13 / 2, 10 - 6);
    const int TenDiamonds = TCard::FaceIndex(10, Diamonds);
    ExpectGlyphAt(Rend, TenDiamonds, grRedTurned, 9, 62 - 11 / 2, 86 - 6);
    ExpectGlyphAt(Rend, TenDiamonds, grRedTurned, PipColumnB, 48 - 9 / 2, 86 - 6);
}

TEST(CardRend, PipsSitWhereTheBodyTablePutsThem) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    // The two of clubs: a pip at (50, 35) % = (36, 34) and a turned one at (50, 65) % =
    // (36, 62); the club glyph is 14 x 12.
    const int TwoClubs = TCard::FaceIndex(2, Clubs);
    ExpectGlyphAt(Rend, TwoClubs, grBlack, PipColumnB, 36 - 7, 34 - 6);
    ExpectGlyphAt(Rend, TwoClubs, grBlackTurned, PipColumnB, 36 - 7, 62 - 6);
    // The five of hearts has its middle pip at (51, 50) % = (36, 48).
    ExpectGlyphAt(Rend, TCard::FaceIndex(5, Hearts), grRed, PipColumnA, 36 - 6, 48 - 6);
}

TEST(CardRend, FacesHaveGreenCornersAndAFrame) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    const QImage& Face = Rend.GetFace(TCard::FaceIndex(7, Diamonds));
    for (QPoint P : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 95), QPoint(70, 95), QPoint(2, 1)})
        EXPECT_EQ(Face.pixel(P), TableGreen) << P.x() << "," << P.y();
    EXPECT_EQ(Face.pixel(35, 0), Black); // the outline
    EXPECT_EQ(Face.pixel(0, 48), Black);
    EXPECT_EQ(Face.pixel(35, 1), White);
    EXPECT_EQ(Face.pixel(14, 17), Black); // the frame's corner at (20, 18) %
    EXPECT_EQ(Face.pixel(56, 78), Black);
    EXPECT_EQ(Rend.CornerWidth, 13);
    EXPECT_EQ(Rend.CornerHeight, 17);
}

// Draws a face on a background and checks every pixel of the card's place: inside the
// rounded shape exactly the face, outside it the background ORed with the face's green.
void ExpectFaceOn(QRgb Background, int W, int H) {
    TCardRend Rend;
    Rend.Prepare(W, H, 55);
    QImage Table = Filled(W + 20, H + 20, Background);
    TCanvas Canvas(&Table);
    const int Index = TCard::FaceIndex(12, Spades), X = 9, Y = 11;
    Rend.DrawFace(Canvas, X, Index, Y);
    const QImage& Face = Rend.GetFace(Index);
    int Outside = 0;
    for (int FY = 0; FY < H; ++FY)
        for (int FX = 0; FX < W; ++FX) {
            const QRgb F = Face.pixel(FX, FY), Got = Table.pixel(X + FX, Y + FY);
            if (F == TableGreen) {
                ++Outside;
                ASSERT_EQ(Got, Background | TableGreen) << FX << "," << FY;
            } else {
                ASSERT_EQ(Got, F) << FX << "," << FY;
            }
        }
    EXPECT_GT(Outside, 8); // four rounded corners
    EXPECT_EQ(Table.pixel(X - 1, Y), Background);
    EXPECT_EQ(Table.pixel(X + W, Y + H - 1), Background);
}

TEST(CardRend, FaceOnTheGreenTableShowsGreenOutsideItsCorners) {
    ExpectFaceOn(TableGreen, 71, 96);
}

TEST(CardRend, FaceOnAnotherCardKeepsItsShape) {
    // At 81 x 108 a filled rounded rectangle reaches one pixel past the outline's corner.
    for (QSize Size : {QSize(71, 96), QSize(81, 108), QSize(39, 52)}) {
        SCOPED_TRACE(Size.width());
        ExpectFaceOn(0xFF204080, Size.width(), Size.height());
    }
}

TEST(CardRend, SpecialKindsCoverTheCardPlaceOnly) {
    TCardRend Rend;
    Rend.Prepare(51, 68, 62);
    struct TCase {
        int Kind;
        const QImage* Picture;
    };
    for (TCase C :
         {TCase{TCardRend::skBack, &Rend.GetBack()}, TCase{TCardRend::skMark, &Rend.MarkPicture},
          TCase{TCardRend::skBlank, &Rend.GetBlank()}, TCase{TCardRend::skErase, nullptr}}) {
        QImage Table = Filled(80, 90, 0xFF123456);
        TCanvas Canvas(&Table);
        Rend.DrawSpecial(Canvas, 5, C.Kind, 7);
        const QImage Place = Table.copy(5, 7, 51, 68);
        if (C.Picture)
            EXPECT_EQ(Place, *C.Picture) << C.Kind;
        else
            EXPECT_EQ(Place, Filled(51, 68, TableGreen)) << C.Kind;
        EXPECT_EQ(Table.pixel(4, 7), 0xFF123456u) << C.Kind;
        EXPECT_EQ(Table.pixel(56, 74), 0xFF123456u) << C.Kind;
        EXPECT_EQ(Table.pixel(5, 75), 0xFF123456u) << C.Kind;
    }
}

TEST(CardRend, WhiteAndBlackShapesAreRoundedCards) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    for (int Kind : {TCardRend::skWhiteShape, TCardRend::skBlackShape}) {
        QImage Table = Filled(90, 110, TableGreen);
        TCanvas Canvas(&Table);
        Rend.DrawSpecial(Canvas, 3, Kind, 4);
        EXPECT_EQ(Table.pixel(3, 4), TableGreen) << Kind; // a rounded corner
        EXPECT_EQ(Table.pixel(3 + 35, 4), Black) << Kind; // the top edge
        EXPECT_EQ(Table.pixel(3 + 35, 4 + 48), Kind == TCardRend::skWhiteShape ? White : Black);
        EXPECT_EQ(Table.pixel(3 + 71, 4 + 48), TableGreen) << Kind;
    }
}

TEST(CardRend, EmptyMarkIsTiledWithGreenCorners) {
    TCardRend Rend;
    Rend.Prepare(71, 96, 55);
    const QImage& Mark = Rend.MarkPicture;
    EXPECT_EQ(Mark.pixel(0, 0), TableGreen);
    EXPECT_EQ(Mark.pixel(70, 95), TableGreen);
    EXPECT_EQ(Mark.pixel(35, 0), Black);
    // The 3 x 4 tile grid is centred: tile (0, 0) starts at (36 - 16 * 3, 48 - 16 * 4) =
    // (-12, -16), so the card's (20, 30) is the tile's (0, 14).
    const QImage& Ghost = TArtwork::Get().Ghost;
    EXPECT_EQ(Mark.copy(20, 30, 10, 10), Ghost.copy(0, 14, 10, 10));
}

} // namespace
