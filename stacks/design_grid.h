#pragma once

// Positions, card sizes and spacings are given on a 640 x 480 design grid and scaled to the
// table, truncating.
inline int ScaleX(int V, int Width) {
    return V * Width / 640;
}
inline int ScaleY(int V, int Height) {
    return V * Height / 480;
}
