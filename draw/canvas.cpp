#include "draw/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>
#include <vector>

namespace {

// Clips a copy of W x H pixels from (SX, SY) in Source to (X, Y) in Dest.
bool ClipCopy(const QImage& Dest, const QImage& Source, int& X, int& Y, int& SX, int& SY, int& W,
              int& H) {
    if (SX < 0) {
        W += SX;
        X -= SX;
        SX = 0;
    }
    if (SY < 0) {
        H += SY;
        Y -= SY;
        SY = 0;
    }
    if (X < 0) {
        W += X;
        SX -= X;
        X = 0;
    }
    if (Y < 0) {
        H += Y;
        SY -= Y;
        Y = 0;
    }
    W = std::min({W, Source.width() - SX, Dest.width() - X});
    H = std::min({H, Source.height() - SY, Dest.height() - Y});
    return W > 0 && H > 0;
}

// Combines a row of W pixels into D. The fixed blocks of four let the compiler use vector
// instructions at the default optimisation level.
template <typename TOp>
void CombineRow(QRgb* __restrict D, const QRgb* __restrict S, int W, TOp Op) {
    constexpr int Block = 4;
    int I = 0;
    for (; I + Block <= W; I += Block)
        for (int K = 0; K < Block; ++K) D[I + K] = Op(D[I + K], S[I + K]);
    for (; I < W; ++I) D[I] = Op(D[I], S[I]);
}

// A row of W pixels copied. The library's copy pays a call and a choice of method by size
// for every row, which for the narrow strips of a drag costs more than the pixels; those
// are copied in fixed blocks the compiler moves inline.
void CopyRow(QRgb* __restrict D, const QRgb* __restrict S, int W) {
    constexpr int Long = 256, Block = 4;
    if (W >= Long) {
        std::memcpy(D, S, size_t(W) * sizeof(QRgb));
        return;
    }
    for (; W >= Block; W -= Block, D += Block, S += Block) std::memcpy(D, S, Block * sizeof(QRgb));
    if (W & 2) {
        std::memcpy(D, S, 2 * sizeof(QRgb));
        D += 2;
        S += 2;
    }
    if (W & 1) *D = *S;
}

// A row of W pixels of one colour, in blocks the compiler turns into vector stores.
void FillRow(QRgb* __restrict D, int W, QRgb Colour) {
    constexpr int Block = 8;
    int I = 0;
    for (; I + Block <= W; I += Block)
        for (int K = 0; K < Block; ++K) D[I + K] = Colour;
    for (; I < W; ++I) D[I] = Colour;
}

// D through the mask row M, with the picture row P ORed over it, in blocks as CombineRow.
void MaskRow(QRgb* __restrict D, const QRgb* __restrict M, const QRgb* __restrict P, int W) {
    constexpr int Block = 4;
    int I = 0;
    for (; I + Block <= W; I += Block)
        for (int K = 0; K < Block; ++K) D[I + K] = (D[I + K] & M[I + K]) | P[I + K] | 0xFF000000;
    for (; I < W; ++I) D[I] = (D[I] & M[I]) | P[I] | 0xFF000000;
}

QImage AsRgb32(const QImage& Image) {
    return Image.format() == QImage::Format_RGB32 ? Image
                                                  : Image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void TCanvas::FillRect(const TRect& R, QRgb Colour) {
    const QRect Area = R.ToQRect() & Limit();
    if (Area.isEmpty()) return;
    uchar* Base = Target->bits(); // one detach, not one per row
    const qsizetype Stride = Target->bytesPerLine();
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        FillRow(reinterpret_cast<QRgb*>(Base + Y * Stride) + Area.left(), Area.width(), Colour);
    Changed(Area);
}

bool TCanvas::ClipSource(const QImage& Source, int& X, int& Y, int& SX, int& SY, int& W,
                         int& H) const {
    if (Source.isNull() || !ClipCopy(*Target, Source, X, Y, SX, SY, W, H)) return false;
    if (!Clipped) return true;
    const QRect Area = QRect(X, Y, W, H) & Clip;
    SX += Area.x() - X;
    SY += Area.y() - Y;
    X = Area.x();
    Y = Area.y();
    W = Area.width();
    H = Area.height();
    return !Area.isEmpty();
}

void TCanvas::Copy(int X, int Y, const QImage& Source, int SX, int SY, int W, int H,
                   TCopyMode Mode) {
    if (!ClipSource(Source, X, Y, SX, SY, W, H)) return;
    const QImage Src = AsRgb32(Source);
    // Rows are addressed from the two base pointers: one detach, not one per row. The
    // buffers never overlap: a source that shares the target's pixels is a second
    // reference, and bits() then gives the target pixels of its own.
    uchar* DestBase = Target->bits();
    const uchar* SourceBase = Src.constBits();
    const qsizetype DestStride = Target->bytesPerLine(), SourceStride = Src.bytesPerLine();
    for (int Row = 0; Row < H; ++Row) {
        QRgb* __restrict D = reinterpret_cast<QRgb*>(DestBase + (Y + Row) * DestStride) + X;
        const QRgb* __restrict S =
            reinterpret_cast<const QRgb*>(SourceBase + (SY + Row) * SourceStride) + SX;
        switch (Mode) {
        case TCopyMode::Source: CopyRow(D, S, W); break;
        case TCopyMode::And:
            CombineRow(D, S, W, [](QRgb A, QRgb B) { return (A & B) | 0xFF000000; });
            break;
        case TCopyMode::Or: CombineRow(D, S, W, [](QRgb A, QRgb B) { return A | B; }); break;
        }
    }
    Changed(QRect(X, Y, W, H));
}

void TCanvas::MaskedCopy(int X, int Y, const QImage& Mask, const QImage& Picture) {
    int SX = 0, SY = 0, W = Picture.width(), H = Picture.height();
    if (Mask.size() != Picture.size() || !ClipSource(Picture, X, Y, SX, SY, W, H)) return;
    const QImage M = AsRgb32(Mask), P = AsRgb32(Picture);
    uchar* DestBase = Target->bits();
    const qsizetype DestStride = Target->bytesPerLine(), SourceStride = P.bytesPerLine();
    for (int Row = 0; Row < H; ++Row) {
        QRgb* __restrict D = reinterpret_cast<QRgb*>(DestBase + (Y + Row) * DestStride) + X;
        const qsizetype At = (SY + Row) * SourceStride + SX * qsizetype(sizeof(QRgb));
        const QRgb* __restrict MS = reinterpret_cast<const QRgb*>(M.constBits() + At);
        const QRgb* __restrict PS = reinterpret_cast<const QRgb*>(P.constBits() + At);
        MaskRow(D, MS, PS, W);
    }
    Changed(QRect(X, Y, W, H));
}

void TCanvas::StretchDraw(const TRect& Dest, const QImage& Source) {
    StretchDraw(Dest, Source, Source.rect());
}

void TCanvas::StretchDraw(const TRect& Dest, const QImage& Source, const QRect& SourceRect) {
    if (Dest.IsEmpty() || Source.isNull()) return;
    {
        QPainter P(Target);
        if (Clipped) P.setClipRect(Clip);
        P.setCompositionMode(QPainter::CompositionMode_Source);
        P.drawImage(Dest.ToQRect(), Source, SourceRect);
    }
    Changed(Dest.ToQRect() & Limit());
}

void TCanvas::Rectangle(const TRect& R, QRgb Fill, QRgb Pen) {
    if (R.IsEmpty()) return;
    FillRect(R, Fill);
    FillRect(TRect{R.Left, R.Top, R.Right, R.Top + 1}, Pen);
    FillRect(TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, Pen);
    FillRect(TRect{R.Left, R.Top, R.Left + 1, R.Bottom}, Pen);
    FillRect(TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, Pen);
}

void TCanvas::RoundRect(const TRect& R, int EW, int EH, QRgb Pen, const QRgb* Fill) {
    if (R.IsEmpty()) return;
    {
        QPainter P(Target);
        if (Clipped) P.setClipRect(Clip);
        P.setRenderHint(QPainter::Antialiasing, false);
        P.setPen(QPen(QColor::fromRgb(Pen), 0));
        if (Fill)
            P.setBrush(QColor::fromRgb(*Fill));
        else
            P.setBrush(Qt::NoBrush);
        P.drawRoundedRect(QRect(R.Left, R.Top, R.Width() - 1, R.Height() - 1), EW / 2.0, EH / 2.0,
                          Qt::AbsoluteSize);
    }
    Changed(R.ToQRect() & Limit());
}

void TCanvas::FloodFill(int X, int Y, QRgb Fill, QRgb Border) {
    const int W = Target->width(), H = Target->height();
    const QRect Lim = Limit();
    auto Pixel = [&](int PX, int PY) -> QRgb& {
        return reinterpret_cast<QRgb*>(Target->scanLine(PY))[PX];
    };
    if (!Lim.contains(X, Y) || Pixel(X, Y) == Border) return;
    std::vector<bool> Seen(size_t(W) * size_t(H), false);
    std::vector<std::pair<int, int>> Seeds{{X, Y}};
    QRect Touched;
    while (!Seeds.empty()) {
        auto [SX, SY] = Seeds.back();
        Seeds.pop_back();
        if (Seen[size_t(SY) * W + SX] || Pixel(SX, SY) == Border) continue;
        int L = SX, R = SX;
        while (L > Lim.left() && !Seen[size_t(SY) * W + L - 1] && Pixel(L - 1, SY) != Border) --L;
        while (R < Lim.right() && !Seen[size_t(SY) * W + R + 1] && Pixel(R + 1, SY) != Border) ++R;
        for (int I = L; I <= R; ++I) {
            Seen[size_t(SY) * W + I] = true;
            Pixel(I, SY) = Fill;
            for (int NY : {SY - 1, SY + 1})
                if (NY >= Lim.top() && NY <= Lim.bottom() && !Seen[size_t(NY) * W + I] &&
                    Pixel(I, NY) != Border)
                    Seeds.push_back({I, NY});
        }
        Touched |= QRect(L, SY, R - L + 1, 1);
    }
    Changed(Touched);
}

void TCanvas::TextOut(int X, int Y, const QString& Text) {
    {
        QPainter P(Target);
        if (Clipped) P.setClipRect(Clip);
        P.setFont(Font);
        P.setPen(QColor::fromRgb(FontColour));
        P.drawText(X, Y + QFontMetrics(Font).ascent(), Text);
    }
    Changed(TextArea(X, Y, Text).ToQRect() & Limit());
}

// The glyphs' bounds, one pixel more all round for their smoothed edges.
TRect TCanvas::TextArea(int X, int Y, const QString& Text) const {
    const QFontMetrics M(Font);
    return TRect::FromQRect(
        M.boundingRect(Text).translated(X, Y + M.ascent()).adjusted(-1, -1, 1, 1));
}

void ResizeImage(QImage& Image, int W, int H) {
    W = std::max(W, 1);
    H = std::max(H, 1);
    if (!Image.isNull() && Image.width() == W && Image.height() == H) return;
    QImage Resized(W, H, QImage::Format_RGB32);
    Resized.fill(TableGreen);
    if (!Image.isNull()) {
        TCanvas C(&Resized);
        C.Copy(0, 0, Image);
    }
    Image = std::move(Resized);
}
