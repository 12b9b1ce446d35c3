#include "engine/game_info.h"

namespace {
constexpr std::array<TCardSize, CardSizeCount> MakeCardSizeTable() {
    std::array<TCardSize, CardSizeCount> T{};
    for (int I = 0; I <= 18; ++I) T[size_t(I)] = TCardSize{36 + 3 * I, 48 + 4 * I};
    T[12] = TCardSize{71, 96}; // the classic card, one pixel narrower than the series
    return T;
}
} // namespace

const std::array<TCardSize, CardSizeCount> CardSizeTable = MakeCardSizeTable();

const std::array<TScorePos, 8> ScorePositions = {{
    {30, 20},
    {275, 20},
    {500, 20},
    {550, 20},
    {30, 430},
    {275, 430},
    {500, 430},
    {550, 430},
}};
