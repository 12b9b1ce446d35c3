#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <initializer_list>
#include <map>
#include <vector>

// Drawing helpers shared by the artwork generator's pictures.
namespace artgen {

// Pictures are written under one folder; every path written is remembered for the
// resource list.
void SetOutputFolder(const QString& Folder);
// Pictures are stored opaque unless KeepAlpha.
void Save(const QImage& Image, const QString& Path, bool KeepAlpha = false);
const std::vector<QString>& SavedPaths();

// A new image filled with Fill (ARGB32, so transparent fills work too).
QImage NewImage(int W, int H, QColor Fill);
// A painter on Image with antialiasing and smooth transforms on.
void BeginSmooth(QPainter& P, QImage& Image);

// A pixel map drawn from rows of characters: each character picks a colour from the
// palette; characters not in it ('.' by convention) leave the pixel alone.
using TPalette = std::map<char, QColor>;
struct TPixelMap {
    std::vector<const char*> Rows;
    int Width() const;
    int Height() const { return int(Rows.size()); }
};
void DrawPixels(QImage& Image, int X, int Y, const TPixelMap& Map, const TPalette& Palette);

// The four suit symbols, fitted to a box.
enum class TSuit { Club, Diamond, Heart, Spade };
inline bool IsRed(TSuit S) {
    return S == TSuit::Diamond || S == TSuit::Heart;
}
QPainterPath SuitPath(TSuit S, const QRectF& Box);

// Card inks: the glyphs and pips are these two colours on white.
inline const QColor InkBlack(0, 0, 0);
inline const QColor InkRed(212, 0, 0);
inline QColor SuitInk(TSuit S) {
    return IsRed(S) ? InkRed : InkBlack;
}

// Renders Path (in pixel coordinates of a W x H picture) as Ink on white, by its pixel
// coverage; Sharpen > 1 steepens the edge ramp so small shapes stay crisp.
QImage CoverageImage(const QPainterPath& Path, int W, int H, QColor Ink, double Sharpen = 1.0);

QImage Rotated180(const QImage& Image);
QImage Mirrored(const QImage& Image);

// Mixes two colours: T = 0 gives A, 1 gives B.
QColor Mix(QColor A, QColor B, double T);

// The area average of Factor x Factor blocks.
QImage BoxDown(const QImage& Big, int Factor);

// Supersampled drawing: Paint draws at Factor times the size; the result is the area
// average, which gives clean edges on pictures with fine detail.
template <typename F> QImage Supersampled(int W, int H, int Factor, QColor Fill, F Paint) {
    QImage Big = NewImage(W * Factor, H * Factor, Fill);
    {
        QPainter P;
        BeginSmooth(P, Big);
        P.scale(Factor, Factor);
        Paint(P);
    }
    return BoxDown(Big, Factor);
}

} // namespace artgen
