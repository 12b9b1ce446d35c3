#pragma once

#include "draw/card_backs.h"

#include <QImage>

#include <array>

// The card artwork of the program's resources, loaded once. A picture that cannot be
// loaded is replaced by a white one of its proper size, so the cards still draw.
struct TArtwork {
    std::array<QImage, BlankDesign - FirstCardBack + 1> Backs; // by design code
    std::array<QImage, 4> Sheets;                              // glyph sheets by size class
    std::array<QImage, 16> Pictures; // jacks, queens, kings (heart, spade, diamond, club),
                                     // then the large heart, spade, diamond and club
    QImage Ghost;
    QImage RedJoker, BlackJoker;
    QImage Icon;

    static const TArtwork& Get();
    const QImage& Back(int Design) const;
};
