#pragma once

#include <span>

// One house banner: a game of the collection and a line on how it plays.
struct THouseNotice {
    const char* Name;
    const char* Line;
    int Suit; // 0 clubs, 1 diamonds, 2 hearts, 3 spades: the badge beside the text
};

// The house banners, in the order they follow one another.
std::span<const THouseNotice> HouseNotices();
