#include "ui/resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// How the target pixels of one axis share the source pixels: target pixel T takes Count[T]
// source pixels from First[T] on, with the weights Weights[Offset[T]...] in units of
// 1 / target length (they add up to the source length).
struct TSpans {
    std::vector<int> First, Count, Offset, Weights;
};

TSpans Spans(int SourceLength, int TargetLength) {
    TSpans S;
    S.First.resize(size_t(TargetLength));
    S.Count.resize(size_t(TargetLength));
    S.Offset.resize(size_t(TargetLength));
    for (int T = 0; T < TargetLength; ++T) {
        // Target pixel T covers [T * S, (T + 1) * S), source pixel K [K * D, (K + 1) * D).
        const int64_t Lo = int64_t(T) * SourceLength, Hi = Lo + SourceLength;
        const int First = int(Lo / TargetLength);
        S.First[size_t(T)] = First;
        S.Offset[size_t(T)] = int(S.Weights.size());
        for (int K = First; K < SourceLength && int64_t(K) * TargetLength < Hi; ++K) {
            const int64_t From = std::max(Lo, int64_t(K) * TargetLength);
            const int64_t To = std::min(Hi, int64_t(K + 1) * TargetLength);
            S.Weights.push_back(int(To - From));
        }
        S.Count[size_t(T)] = int(S.Weights.size()) - S.Offset[size_t(T)];
    }
    return S;
}

} // namespace

QImage ScaleByArea(const QImage& Source, int W, int H) {
    if (Source.isNull() || W <= 0 || H <= 0) return QImage();
    const QImage Src = Source.convertToFormat(QImage::Format_RGB32);
    const int SW = Src.width(), SH = Src.height();
    if (SW == W && SH == H) return Src;
    const TSpans Across = Spans(SW, W), Down = Spans(SH, H);
    // Rows are scaled across first and kept at SW times their value (at most 255 * SW);
    // then down, summed at SW * SH times.
    std::vector<int32_t> Rows(size_t(SH) * size_t(W) * 3);
    for (int Y = 0; Y < SH; ++Y) {
        const QRgb* Line = reinterpret_cast<const QRgb*>(Src.constScanLine(Y));
        int32_t* Out = &Rows[size_t(Y) * size_t(W) * 3];
        for (int X = 0; X < W; ++X) {
            const QRgb* In = Line + Across.First[size_t(X)];
            const int* Weight = &Across.Weights[size_t(Across.Offset[size_t(X)])];
            int32_t R = 0, G = 0, B = 0;
            for (int I = 0; I < Across.Count[size_t(X)]; ++I) {
                R += qRed(In[I]) * Weight[I];
                G += qGreen(In[I]) * Weight[I];
                B += qBlue(In[I]) * Weight[I];
            }
            Out[3 * X] = R, Out[3 * X + 1] = G, Out[3 * X + 2] = B;
        }
    }
    QImage Result(W, H, QImage::Format_RGB32);
    const int64_t Total = int64_t(SW) * SH;
    const double Reciprocal = 1.0 / double(Total);
    std::vector<int64_t> Sum(size_t(W) * 3);
    for (int Y = 0; Y < H; ++Y) {
        std::fill(Sum.begin(), Sum.end(), 0);
        const int* Weight = &Down.Weights[size_t(Down.Offset[size_t(Y)])];
        for (int I = 0; I < Down.Count[size_t(Y)]; ++I) {
            const int32_t* In = &Rows[size_t(Down.First[size_t(Y)] + I) * size_t(W) * 3];
            for (size_t C = 0; C < Sum.size(); ++C) Sum[C] += int64_t(In[C]) * Weight[I];
        }
        QRgb* Line = reinterpret_cast<QRgb*>(Result.scanLine(Y));
        auto Channel = [&](size_t C) {
            // Rounded Sum / Total; a multiplication by the reciprocal, corrected to the exact
            // quotient, is much cheaper than dividing.
            const int64_t N = Sum[C] + Total / 2;
            int64_t Q = int64_t(double(N) * Reciprocal);
            if ((Q + 1) * Total <= N)
                ++Q;
            else if (Q * Total > N)
                --Q;
            return int(Q);
        };
        for (int X = 0; X < W; ++X)
            Line[X] = qRgb(Channel(3 * size_t(X)), Channel(3 * size_t(X) + 1),
                           Channel(3 * size_t(X) + 2));
    }
    return Result;
}
