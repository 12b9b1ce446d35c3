#include "draw/card_rend.h"

#include "cards/card.h"
#include "draw/artwork.h"
#include "draw/recipes.h"
#include "draw/resample.h"

#include <cmath>

namespace {

int SizeClassFor(int W) {
    return W < 55 ? 0 : W < 69 ? 1 : W < 88 ? 2 : 3;
}

// The first and one past the last of the lines that lie wholly inside the card shape,
// given which lines reach outside it (the rounded corners lie at both ends).
std::pair<int, int> FullRun(const std::vector<bool>& Partial) {
    int First = 0, End = int(Partial.size());
    while (First < End && Partial[size_t(First)]) ++First;
    while (End > First && Partial[size_t(End - 1)]) --End;
    return {First, End};
}

QImage WhiteCard(int W, int H) {
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(White);
    return Image;
}

} // namespace

void TCardRend::Prepare(int W, int H, int Design) {
    // Sizes below the minimum all give the same pictures, so they count as the same size.
    const int NewWidth = std::max(W, MinWidth), NewHeight = std::max(H, MinHeight);
    if (Prepared && (NewWidth != Width || NewHeight != Height)) Release();
    if (Prepared) return;
    SizeClass = SizeClassFor(W);
    Width = NewWidth;
    Height = NewHeight;
    Sheet = &TArtwork::Get().Sheets[size_t(SizeClass)];
    CardRect = TRect{0, 0, Width, Height};
    BuildShapes();
    for (int Suit = 0; Suit < 4; ++Suit)
        for (int Rank = 1; Rank <= 13; ++Rank)
            BuildPicture(Faces[size_t(TCard::FaceIndex(Rank, Suit))],
                         TCard::CardTableIndex(Rank, Suit));
    PaintBack(BlankPicture, BlankDesign);
    BuildPicture(MarkPicture, MarkCode);
    PaintBack(BackPicture, Design);
    Prepared = true;
}

void TCardRend::Release() {
    for (QImage& Face : Faces) Face = QImage();
    BlankPicture = MarkPicture = BackPicture = ShapeMask = QImage();
    OutlinePixels.clear();
    Prepared = false;
}

void TCardRend::SetBack(int Design) {
    PaintBack(BackPicture, Design);
}

void TCardRend::DrawSpecial(TCanvas& Canvas, int X, int Kind, int Y) const {
    switch (Kind) {
    case skBack: Canvas.Copy(X, Y, BackPicture); break;
    case skMark: Canvas.Copy(X, Y, MarkPicture); break;
    case skErase: Canvas.FillRect(TRect{X, Y, X + Width, Y + Height}, TableGreen); break;
    case skBlank: Canvas.Copy(X, Y, BlankPicture); break;
    case skWhiteShape: {
        const QRgb Fill = White;
        Canvas.RoundRect(TRect{X, Y, X + Width, Y + Height}, CornerWidth, CornerHeight, Black,
                         &Fill);
        break;
    }
    case skBlackShape: Canvas.Copy(X, Y, ShapeMask, TCopyMode::And); break;
    default: break;
    }
}

// The card shape cut out of the table and the face laid into it.
void TCardRend::DrawFace(TCanvas& Canvas, int X, int FaceIndex, int Y) const {
    Canvas.MaskedCopy(X, Y, ShapeMask, Faces[size_t(FaceIndex)]);
}

void TCardRend::DrawCard(TCanvas& Canvas, const TCard& Card, int X, int Y) const {
    if (Card.FaceDown)
        DrawSpecial(Canvas, X, skBack, Y);
    else if (Card.IsBlank())
        DrawSpecial(Canvas, X, skBlank, Y);
    else
        DrawFace(Canvas, X, TCard::FaceIndex(Card.Rank, Card.Suit), Y);
}

TRect TCardRend::Cover(const TCard& Card, bool AsBack) const {
    return AsBack || Card.FaceDown || Card.IsBlank() ? CardRect : FaceCover;
}

void TCardRend::StretchCard(TCanvas& Canvas, const TCard& Card, const TRect& Dest) const {
    const QImage& Picture = Card.FaceDown    ? BackPicture
                            : Card.IsBlank() ? BlankPicture
                                             : GetFace(TCard::FaceIndex(Card.Rank, Card.Suit));
    Canvas.StretchDraw(Dest, Picture);
}

int TCardRend::PercentX(double P) const {
    return int(std::nearbyint(P * Width * 0.01));
}
int TCardRend::PercentY(double P) const {
    return int(std::nearbyint(P * Height * 0.01));
}

void TCardRend::BuildPicture(QImage& Bitmap, int Code) {
    Bitmap = WhiteCard(Width, Height);
    TCanvas C(&Bitmap);
    for (const TRecipeStep& S : Recipe(Code)) {
        if (S.Primitive == 0) break;
        RunStep(C, S.Primitive, S.A, S.B);
    }
}

void TCardRend::RunStep(TCanvas& C, int Primitive, int A, int B) {
    const TArtwork& Art = TArtwork::Get();
    if (Primitive <= 60) {
        const int Row = (Primitive - 1) / GlyphColumns, Column = (Primitive - 1) % GlyphColumns;
        const TGlyphRect G = GlyphRect(SizeClass, Row, Column);
        const int GH = GlyphHeight(SizeClass);
        C.Copy(PercentX(A) - G.Width / 2, PercentY(B) - GH / 2, *Sheet, G.X, Row * GH, G.Width, GH,
               TCopyMode::And);
        return;
    }
    switch (Primitive) {
    case rpOutline: Outline(C); break;
    case rpFrame:
        C.Rectangle(TRect{PercentX(20), PercentY(18), PercentX(80), PercentY(82)}, White, Black);
        break;
    case rpTile: {
        const int Cols = Width / 32 + 1, Rows = Height / 32 + 1;
        for (int R = 0; R < Rows; ++R)
            for (int Col = 0; Col < Cols; ++Col)
                C.Copy(PercentX(50) + 32 * Col - 16 * Cols, PercentY(50) + 32 * R - 16 * Rows,
                       Art.Ghost);
        break;
    }
    case rpPicture: {
        const TRect Inside =
            A < 12 ? TRect{PercentX(20) + 1, PercentY(18) + 1, PercentX(80) - 1, PercentY(82) - 1}
                   : TRect{PercentX(28) + 1, PercentY(30) + 1, PercentX(72) - 1, PercentY(70) - 1};
        C.Copy(Inside.Left, Inside.Top,
               ScaleByArea(Art.Pictures[size_t(A)], Inside.Width(), Inside.Height()));
        break;
    }
    default: break; // 64 and 65 draw nothing
    }
}

void TCardRend::PaintBack(QImage& Bitmap, int Design) {
    Bitmap = WhiteCard(Width, Height);
    TCanvas(&Bitmap).Copy(0, 0, ScaleByArea(TArtwork::Get().Back(Design), Width, Height));
}

void TCardRend::DrawOutline(TCanvas& C) {
    CornerWidth = PercentX(18);
    CornerHeight = PercentY(18);
    C.RoundRect(CardRect, CornerWidth, CornerHeight, Black, nullptr);
    for (auto [PX, PY] :
         {std::pair{0, 0}, {Width - 1, 0}, {0, Height - 1}, {Width - 1, Height - 1}})
        C.FloodFill(PX, PY, TableGreen, Black);
}

void TCardRend::BuildShapes() {
    // The outline once per size, on white: black outline, green outside, white inside. Its
    // pixels that are not white are all an outline step changes.
    QImage Shape = WhiteCard(Width, Height);
    TCanvas C(&Shape);
    DrawOutline(C);
    OutlinePixels.clear();
    // The card shape as an AND mask, black inside and white outside, taken from the same
    // outline so that it matches the faces pixel for pixel: a face is then drawn by two
    // block copies, the mask and the face ORed over it.
    ShapeMask = WhiteCard(Width, Height);
    std::vector<bool> PartRow(size_t(Height), false), PartColumn(size_t(Width), false);
    for (int Y = 0; Y < Height; ++Y) {
        const QRgb* Line = reinterpret_cast<const QRgb*>(Shape.constScanLine(Y));
        QRgb* Mask = reinterpret_cast<QRgb*>(ShapeMask.scanLine(Y));
        for (int X = 0; X < Width; ++X) {
            Mask[X] = Line[X] == TableGreen ? White : Black;
            if (Line[X] != White) OutlinePixels.push_back({X, Y, Line[X]});
            if (Line[X] == TableGreen) PartRow[size_t(Y)] = PartColumn[size_t(X)] = true;
        }
    }
    FaceCover = TRect{FullRun(PartColumn).first, FullRun(PartRow).first, FullRun(PartColumn).second,
                      FullRun(PartRow).second};
}

void TCardRend::Outline(TCanvas& C) {
    // Laying the prepared outline over the picture gives what drawing it and filling from
    // the corners gives, unless black pixels outside the outline would stop the fill.
    QImage& Image = C.Image();
    bool Blocked = Image.size() != QSize(Width, Height);
    for (size_t I = 0; I < OutlinePixels.size() && !Blocked; ++I) {
        const TOutlinePixel& P = OutlinePixels[I];
        Blocked = P.Colour == TableGreen && Image.pixel(P.X, P.Y) == Black;
    }
    if (Blocked) {
        DrawOutline(C);
        return;
    }
    uchar* Bits = Image.bits();
    const qsizetype Stride = Image.bytesPerLine();
    for (const TOutlinePixel& P : OutlinePixels)
        reinterpret_cast<QRgb*>(Bits + P.Y * Stride)[P.X] = P.Colour;
    CornerWidth = PercentX(18);
    CornerHeight = PercentY(18);
}
