#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// A rectangle as the game measures it: Left and Top included, Right and Bottom excluded.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    static TRect FromQRect(const QRect& R) {
        return TRect{R.x(), R.y(), R.x() + R.width(), R.y() + R.height()};
    }
    bool Meets(const TRect& R) const {
        return Left < R.Right && R.Left < Right && Top < R.Bottom && R.Top < Bottom;
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    TRect United(const TRect& R) const { return FromQRect(ToQRect() | R.ToQRect()); }
    bool operator==(const TRect&) const = default;
};

// The table colour: every erase fills with it.
inline constexpr QRgb TableGreen = 0xFF008000;
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb White = 0xFFFFFFFF;

// How a picture is combined with what is already there.
enum class TCopyMode { Source, And, Or };

// Draws on one RGB32 image. Block copies and fills are done directly on the pixels (a card
// is one or two of them); shapes, stretching and text go through QPainter. A canvas that
// shows on the screen reports every rectangle it touches through OnChange. While a clip is
// set, nothing outside it is touched: what is drawn inside is what drawing without the clip
// would give there.
class TCanvas {
public:
    explicit TCanvas(QImage* Image = nullptr) : Target(Image) {}

    QImage& Image() const { return *Target; }
    void SetImage(QImage* Image) { Target = Image; }

    QFont Font; // used by TextOut
    QRgb FontColour = Black;
    std::function<void(const QRect&)> OnChange;

    void FillRect(const TRect& R, QRgb Colour);
    // Copies Source's rectangle (SX, SY, W, H) to (X, Y), clipped to both images.
    void Copy(int X, int Y, const QImage& Source, int SX, int SY, int W, int H,
              TCopyMode Mode = TCopyMode::Source);
    void Copy(int X, int Y, const QImage& Source, TCopyMode Mode = TCopyMode::Source) {
        Copy(X, Y, Source, 0, 0, Source.width(), Source.height(), Mode);
    }
    // Picture at (X, Y) through a mask of its size: what the mask keeps of the canvas, with
    // the picture ORed over it; the same as copying the mask with And and then the picture
    // with Or, in one pass.
    void MaskedCopy(int X, int Y, const QImage& Mask, const QImage& Picture);
    void StretchDraw(const TRect& Dest, const QImage& Source);
    void StretchDraw(const TRect& Dest, const QImage& Source, const QRect& SourceRect);
    // A filled rectangle with a one-pixel outline just inside R.
    void Rectangle(const TRect& R, QRgb Fill, QRgb Pen);
    // A rounded rectangle whose corners are quarter ellipses EW x EH (the ellipse's width
    // and height). NoFill leaves the inside as it is.
    void RoundRect(const TRect& R, int EW, int EH, QRgb Pen, const QRgb* Fill);
    // Fills the 4-connected area around (X, Y) up to pixels of the Border colour.
    void FloodFill(int X, int Y, QRgb Fill, QRgb Border);
    // Writes Text with its top-left text origin at (X, Y).
    void TextOut(int X, int Y, const QString& Text);
    // Every pixel TextOut would touch lies in this rectangle.
    TRect TextArea(int X, int Y, const QString& Text) const;

    void SetClip(const TRect& R) {
        Clip = R.ToQRect();
        Clipped = true;
    }
    void ClearClip() { Clipped = false; }
    bool IsClipped() const { return Clipped; }
    // What drawing may touch: the clip within the image.
    TRect DrawableArea() const { return TRect::FromQRect(Limit()); }

private:
    // Cuts a copy of W x H pixels from (SX, SY) in Source to (X, Y) down to what may be
    // touched; false when nothing is left.
    bool ClipSource(const QImage& Source, int& X, int& Y, int& SX, int& SY, int& W, int& H) const;
    // The part of the image drawing may touch.
    QRect Limit() const { return Clipped ? Target->rect() & Clip : Target->rect(); }
    void Changed(const QRect& R) {
        if (OnChange && !R.isEmpty()) OnChange(R);
    }
    QImage* Target;
    QRect Clip;
    bool Clipped = false;
};

// Gives Image the size W x H, keeping the pixels of the part both sizes share (as a bitmap
// does when it is resized) and filling new area with the table colour.
void ResizeImage(QImage& Image, int W, int H);
