#pragma once

#include "draw/canvas.h"
#include "draw/card_backs.h"

#include <QImage>

#include <array>
#include <vector>

class TCard;

// Composes one picture of every card face at the current card size, plus the back in the
// chosen design, the blank card and the empty-stack mark, and draws them on request.
class TCardRend {
public:
    // Kinds of DrawSpecial.
    enum { skBack = 1, skMark = 2, skErase = 3, skBlank = 4, skWhiteShape = 5, skBlackShape = 6 };
    static constexpr int MinWidth = 39, MinHeight = 52;
    static constexpr int MarkCode = 53;

    bool Prepared = false;
    TRect CardRect;
    const QImage* Sheet = nullptr; // glyph sheet of the current size class
    int SizeClass = 1;
    int CornerWidth = 0, CornerHeight = 0;
    int Width = 0, Height = 0;
    std::array<QImage, 104> Faces; // slots 0..51 used, by FaceIndex
    QImage BlankPicture, MarkPicture, BackPicture;

    TCardRend() = default;

    void Prepare(int W, int H, int Design);
    void Release();
    void SetBack(int Design);
    void DrawSpecial(TCanvas& Canvas, int X, int Kind, int Y) const;
    void DrawFace(TCanvas& Canvas, int X, int FaceIndex, int Y) const;
    // Draws Card with its top-left corner at (X, Y): a back when it lies face down, the
    // blank card for the blank card, else its face.
    void DrawCard(TCanvas& Canvas, const TCard& Card, int X, int Y) const;
    // The same picture stretched over Dest.
    void StretchCard(TCanvas& Canvas, const TCard& Card, const TRect& Dest) const;
    const QImage& GetFace(int FaceIndex) const { return Faces[size_t(FaceIndex)]; }
    // The part of a card's picture that hides whatever lies under it, relative to its
    // corner: rows Top..Bottom - 1 across the whole width and columns Left..Right - 1 down
    // the whole height. All of a back or the blank card; a face between its rounded corners.
    TRect Cover(const TCard& Card, bool AsBack) const;
    const QImage& GetBack() const { return BackPicture; }
    const QImage& GetBlank() const { return BlankPicture; }
    int PercentX(double P) const;
    int PercentY(double P) const;
    void BuildPicture(QImage& Bitmap, int Code);
    void PaintBack(QImage& Bitmap, int Design);

private:
    void RunStep(TCanvas& C, int Primitive, int A, int B);
    // The rounded black outline, with table green outside it: drawn and filled, or laid on
    // from the outline prepared for the size.
    void DrawOutline(TCanvas& C);
    void Outline(TCanvas& C);
    void BuildShapes();
    struct TOutlinePixel {
        int X, Y;
        QRgb Colour;
    };
    std::vector<TOutlinePixel> OutlinePixels; // the outline and the green outside it
    QImage ShapeMask;                         // the card shape, black inside and white outside
    TRect FaceCover;                          // what a face hides (Cover)
};
