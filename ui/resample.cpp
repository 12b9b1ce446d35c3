#include "ui/resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// One target pixel's share of the source pixels along one axis: source pixel First
// onwards, with weights in units of 1 / target length (they add up to the source length).
struct TSpan {
    int First = 0;
    std::vector<int> Weights;
};

std::vector<TSpan> Spans(int SourceLength, int TargetLength) {
    std::vector<TSpan> All(static_cast<size_t>(TargetLength));
    for (int T = 0; T < TargetLength; ++T) {
        // The target pixel covers [T * S, (T + 1) * S), a source pixel K [K * D, (K + 1) * D).
        const int64_t Lo = int64_t(T) * SourceLength, Hi = Lo + SourceLength;
        TSpan& Span = All[size_t(T)];
        Span.First = int(Lo / TargetLength);
        for (int K = Span.First; K < SourceLength && int64_t(K) * TargetLength < Hi; ++K) {
            const int64_t From = std::max(Lo, int64_t(K) * TargetLength);
            const int64_t To = std::min(Hi, int64_t(K + 1) * TargetLength);
            Span.Weights.push_back(int(To - From));
        }
    }
    return All;
}

} // namespace

QImage ScaleByArea(const QImage& Source, int W, int H) {
    if (Source.isNull() || W <= 0 || H <= 0) return QImage();
    const QImage Src = Source.convertToFormat(QImage::Format_RGB32);
    const int SW = Src.width(), SH = Src.height();
    if (SW == W && SH == H) return Src;
    const std::vector<TSpan> Across = Spans(SW, W), Down = Spans(SH, H);
    // Rows scaled across first, kept at SW times their value; then down, at SW * SH.
    std::vector<int64_t> Rows(size_t(SH) * size_t(W) * 3);
    for (int Y = 0; Y < SH; ++Y) {
        const QRgb* Line = reinterpret_cast<const QRgb*>(Src.constScanLine(Y));
        int64_t* Out = &Rows[size_t(Y) * size_t(W) * 3];
        for (int X = 0; X < W; ++X) {
            const TSpan& S = Across[size_t(X)];
            int64_t R = 0, G = 0, B = 0;
            for (size_t I = 0; I < S.Weights.size(); ++I) {
                const QRgb C = Line[S.First + int(I)];
                R += int64_t(qRed(C)) * S.Weights[I];
                G += int64_t(qGreen(C)) * S.Weights[I];
                B += int64_t(qBlue(C)) * S.Weights[I];
            }
            Out[X * 3] = R, Out[X * 3 + 1] = G, Out[X * 3 + 2] = B;
        }
    }
    QImage Result(W, H, QImage::Format_RGB32);
    const int64_t Total = int64_t(SW) * SH;
    for (int Y = 0; Y < H; ++Y) {
        const TSpan& S = Down[size_t(Y)];
        QRgb* Line = reinterpret_cast<QRgb*>(Result.scanLine(Y));
        for (int X = 0; X < W; ++X) {
            int64_t Sum[3] = {0, 0, 0};
            for (size_t I = 0; I < S.Weights.size(); ++I) {
                const int64_t* In = &Rows[(size_t(S.First) + I) * size_t(W) * 3 + size_t(X) * 3];
                for (int C = 0; C < 3; ++C) Sum[C] += In[C] * S.Weights[I];
            }
            auto Channel = [&](int C) { return int((Sum[C] + Total / 2) / Total); };
            Line[X] = qRgb(Channel(0), Channel(1), Channel(2));
        }
    }
    return Result;
}
