#pragma once

#include <cstdint>

// Positions, card sizes and spacings are given on a 640 x 480 design grid and scaled to the
// table, truncating.
inline int ScaleX(int V, int Width) {
    return int(int64_t(V) * Width / 640);
}
inline int ScaleY(int V, int Height) {
    return int(int64_t(V) * Height / 480);
}

// The widest and highest table, in pixels. Its pictures stay within a few hundred megabytes,
// and every scaled position fits the 16 bits a stack's place is kept in.
inline constexpr int MaxTableExtent = 8192;
