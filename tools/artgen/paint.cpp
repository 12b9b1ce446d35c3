#include "paint.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace artgen {

namespace {
QString OutputFolder = ".";
std::vector<QString> Written;
} // namespace

void SetOutputFolder(const QString& Folder) {
    OutputFolder = Folder;
}

void Save(const QImage& Image, const QString& Path, bool KeepAlpha) {
    const QString Full = OutputFolder + "/" + Path;
    QDir().mkpath(QFileInfo(Full).path());
    const QImage Out = KeepAlpha ? Image.convertToFormat(QImage::Format_ARGB32)
                                 : Image.convertToFormat(QImage::Format_RGB32);
    if (!Out.save(Full, "PNG")) {
        std::fprintf(stderr, "quellmoor-artgen: cannot write %s\n", qPrintable(Full));
        std::exit(1);
    }
    Written.push_back(Path);
}

const std::vector<QString>& SavedPaths() {
    return Written;
}

QImage NewImage(int W, int H, QColor Fill) {
    QImage Image(W, H, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Fill);
    return Image;
}

void BeginSmooth(QPainter& P, QImage& Image) {
    P.begin(&Image);
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

int TPixelMap::Width() const {
    int W = 0;
    for (const char* Row : Rows) W = std::max(W, int(std::strlen(Row)));
    return W;
}

void DrawPixels(QImage& Image, int X, int Y, const TPixelMap& Map, const TPalette& Palette) {
    for (int R = 0; R < Map.Height(); ++R)
        for (int C = 0; Map.Rows[size_t(R)][C] != 0; ++C) {
            const auto It = Palette.find(Map.Rows[size_t(R)][C]);
            if (It == Palette.end()) continue;
            const int PX = X + C, PY = Y + R;
            if (PX >= 0 && PY >= 0 && PX < Image.width() && PY < Image.height())
                Image.setPixelColor(PX, PY, It->second);
        }
}

QPainterPath SuitPath(TSuit S, const QRectF& Box) {
    QPainterPath P;
    switch (S) {
    case TSuit::Heart:
        P.moveTo(0.5, 0.22);
        P.cubicTo(0.40, 0.02, 0.0, -0.02, 0.0, 0.32);
        P.cubicTo(0.0, 0.58, 0.32, 0.74, 0.5, 1.0);
        P.cubicTo(0.68, 0.74, 1.0, 0.58, 1.0, 0.32);
        P.cubicTo(1.0, -0.02, 0.60, 0.02, 0.5, 0.22);
        P.closeSubpath();
        break;
    case TSuit::Spade: {
        P.moveTo(0.5, 0.0);
        P.cubicTo(0.36, 0.22, 0.0, 0.36, 0.0, 0.58);
        P.cubicTo(0.0, 0.80, 0.30, 0.86, 0.46, 0.70);
        P.lineTo(0.54, 0.70);
        P.cubicTo(0.70, 0.86, 1.0, 0.80, 1.0, 0.58);
        P.cubicTo(1.0, 0.36, 0.64, 0.22, 0.5, 0.0);
        P.closeSubpath();
        QPainterPath Stem;
        Stem.moveTo(0.45, 0.62);
        Stem.quadTo(0.44, 0.90, 0.24, 1.0);
        Stem.lineTo(0.76, 1.0);
        Stem.quadTo(0.56, 0.90, 0.55, 0.62);
        Stem.closeSubpath();
        P = P.united(Stem);
        break;
    }
    case TSuit::Club: {
        const double R = 0.235;
        P.addEllipse(QPointF(0.5, 0.25), R, R);
        P.addEllipse(QPointF(0.245, 0.585), R, R);
        P.addEllipse(QPointF(0.755, 0.585), R, R);
        QPainterPath Core;
        Core.moveTo(0.5, 0.3);
        Core.lineTo(0.3, 0.6);
        Core.lineTo(0.7, 0.6);
        Core.closeSubpath();
        Core.moveTo(0.45, 0.55);
        Core.quadTo(0.44, 0.90, 0.24, 1.0);
        Core.lineTo(0.76, 1.0);
        Core.quadTo(0.56, 0.90, 0.55, 0.55);
        Core.closeSubpath();
        P.setFillRule(Qt::WindingFill);
        P = P.united(Core);
        break;
    }
    case TSuit::Diamond:
        P.moveTo(0.5, 0.0);
        P.quadTo(0.68, 0.30, 1.0, 0.5);
        P.quadTo(0.68, 0.70, 0.5, 1.0);
        P.quadTo(0.32, 0.70, 0.0, 0.5);
        P.quadTo(0.32, 0.30, 0.5, 0.0);
        P.closeSubpath();
        break;
    }
    QTransform T;
    T.translate(Box.left(), Box.top());
    T.scale(Box.width(), Box.height());
    return T.map(P);
}

QImage CoverageImage(const QPainterPath& Path, int W, int H, QColor Ink, double Sharpen) {
    constexpr int F = 16;
    QImage Mask(W * F, H * F, QImage::Format_Grayscale8);
    Mask.fill(0);
    {
        QPainter P(&Mask);
        P.setRenderHint(QPainter::Antialiasing, true);
        P.scale(F, F);
        P.fillPath(Path, Qt::white);
    }
    QImage Out = NewImage(W, H, Qt::white);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            int Sum = 0;
            for (int SY = 0; SY < F; ++SY) {
                const uchar* Line = Mask.constScanLine(Y * F + SY) + X * F;
                for (int SX = 0; SX < F; ++SX) Sum += Line[SX];
            }
            double C = Sum / (255.0 * F * F);
            C = std::clamp((C - 0.5) * Sharpen + 0.5, 0.0, 1.0);
            Out.setPixelColor(X, Y, Mix(Qt::white, Ink, C));
        }
    return Out;
}

QImage Rotated180(const QImage& Image) {
    return Image.mirrored(true, true);
}
QImage Mirrored(const QImage& Image) {
    return Image.mirrored(true, false);
}

QColor Mix(QColor A, QColor B, double T) {
    auto L = [T](int X, int Y) { return int(std::lround(X + (Y - X) * T)); };
    return QColor(L(A.red(), B.red()), L(A.green(), B.green()), L(A.blue(), B.blue()),
                  L(A.alpha(), B.alpha()));
}

QImage BoxDown(const QImage& Big, int Factor) {
    const QImage Src = Big.convertToFormat(QImage::Format_ARGB32);
    const int W = Src.width() / Factor, H = Src.height() / Factor, N = Factor * Factor;
    QImage Out(W, H, QImage::Format_ARGB32);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            long R = 0, G = 0, B = 0, A = 0;
            for (int SY = 0; SY < Factor; ++SY) {
                const QRgb* Line =
                    reinterpret_cast<const QRgb*>(Src.constScanLine(Y * Factor + SY)) + X * Factor;
                for (int SX = 0; SX < Factor; ++SX) {
                    const QRgb C = Line[SX];
                    const int CA = qAlpha(C);
                    R += qRed(C) * CA;
                    G += qGreen(C) * CA;
                    B += qBlue(C) * CA;
                    A += CA;
                }
            }
            const QRgb C = A == 0 ? qRgba(0, 0, 0, 0)
                                  : qRgba(int((R + A / 2) / A), int((G + A / 2) / A),
                                          int((B + A / 2) / A), int((A + N / 2) / N));
            reinterpret_cast<QRgb*>(Out.scanLine(Y))[X] = C;
        }
    return Out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace artgen
