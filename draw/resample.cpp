#include "draw/resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int OneShift = 16;
constexpr uint32_t One = 1u << OneShift; // the weights of a target pixel add up to this

// How the target pixels of one axis share the source pixels: target pixel T takes Count[T]
// source pixels from First[T] on, with the weights Weights[Offset[T]...], in fixed point,
// in proportion to how much of each source pixel it covers.
struct TSpans {
    std::vector<int> First, Count, Offset;
    std::vector<uint32_t> Weights;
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
        const size_t Offset = S.Weights.size();
        uint32_t Given = 0;
        for (int K = First; K < SourceLength && int64_t(K) * TargetLength < Hi; ++K) {
            const int64_t From = std::max(Lo, int64_t(K) * TargetLength);
            const int64_t To = std::min(Hi, int64_t(K + 1) * TargetLength);
            S.Weights.push_back(uint32_t((To - From) * One / SourceLength));
            Given += S.Weights.back();
        }
        // What rounding down left over goes to the largest share, so that a plain colour
        // stays exactly the same.
        const auto Largest = std::max_element(S.Weights.begin() + long(Offset), S.Weights.end());
        *Largest += One - Given;
        S.First[size_t(T)] = First;
        S.Offset[size_t(T)] = int(Offset);
        S.Count[size_t(T)] = int(S.Weights.size() - Offset);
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
    // Across first, keeping eight bits below the point (at most 255 << 8); then down, and
    // rounded back to eight bits. Sums stay below 2^32.
    std::vector<uint32_t> Rows(size_t(SH) * size_t(W) * 3);
    for (int Y = 0; Y < SH; ++Y) {
        const QRgb* Line = reinterpret_cast<const QRgb*>(Src.constScanLine(Y));
        uint32_t* Out = &Rows[size_t(Y) * size_t(W) * 3];
        for (int X = 0; X < W; ++X) {
            const QRgb* In = Line + Across.First[size_t(X)];
            const uint32_t* Weight = &Across.Weights[size_t(Across.Offset[size_t(X)])];
            uint32_t R = 0, G = 0, B = 0;
            for (int I = 0; I < Across.Count[size_t(X)]; ++I) {
                R += uint32_t(qRed(In[I])) * Weight[I];
                G += uint32_t(qGreen(In[I])) * Weight[I];
                B += uint32_t(qBlue(In[I])) * Weight[I];
            }
            constexpr uint32_t Half = 1u << (OneShift - 9);
            Out[3 * X] = (R + Half) >> (OneShift - 8);
            Out[3 * X + 1] = (G + Half) >> (OneShift - 8);
            Out[3 * X + 2] = (B + Half) >> (OneShift - 8);
        }
    }
    QImage Result(W, H, QImage::Format_RGB32);
    std::vector<uint32_t> Sum(size_t(W) * 3);
    for (int Y = 0; Y < H; ++Y) {
        std::fill(Sum.begin(), Sum.end(), 0u);
        const uint32_t* Weight = &Down.Weights[size_t(Down.Offset[size_t(Y)])];
        for (int I = 0; I < Down.Count[size_t(Y)]; ++I) {
            const uint32_t* In = &Rows[size_t(Down.First[size_t(Y)] + I) * size_t(W) * 3];
            for (size_t C = 0; C < Sum.size(); ++C) Sum[C] += In[C] * Weight[I];
        }
        QRgb* Line = reinterpret_cast<QRgb*>(Result.scanLine(Y));
        constexpr int Shift = OneShift + 8;
        constexpr uint32_t Half = 1u << (Shift - 1);
        auto Channel = [&](size_t C) { return int((Sum[C] + Half) >> Shift); };
        for (int X = 0; X < W; ++X)
            Line[X] = qRgb(Channel(3 * size_t(X)), Channel(3 * size_t(X) + 1),
                           Channel(3 * size_t(X) + 2));
    }
    return Result;
}
