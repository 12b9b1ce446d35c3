// Area scaling of the pictures the renderer stretches.
#include "draw/resample.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a picture one pixel high with equal red, green and blue, so Greys can read the red
// channel alone and get the numbers back.
QImage Row(const std::vector<int>& Greys) {
    QImage Image(int(Greys.size()), 1, QImage::Format_RGB32);
    for (int X = 0; X < int(Greys.size()); ++X)
        Image.setPixel(X, 0, qRgb(Greys[size_t(X)], Greys[size_t(X)], Greys[size_t(X)]));
    return Image;
}

std::vector<int> Greys(const QImage& Image) {
    std::vector<int> Out;
    for (int X = 0; X < Image.width(); ++X) Out.push_back(qRed(Image.pixel(X, 0)));
    return Out;
}

// For three into two, the first pixel is (0 + 90 * 0.5) / 1.5 = 30 and the second (90 * 0.5 + 180)
// / 1.5 = 150. For two into three, the middle pixel takes a third of a source pixel from each
// side, which gives 100.
TEST(ScaleByArea, AveragesTheCoveredSourceArea) {
    // The mean of 0 and 255 is 127.5, which has to round up to 128.
    EXPECT_EQ(Greys(ScaleByArea(Row({0, 255, 0, 255}), 2, 1)), (std::vector<int>{128, 128}));
    // Three into two: each target pixel covers one and a half source pixels.
    EXPECT_EQ(Greys(ScaleByArea(Row({0, 90, 180}), 2, 1)), (std::vector<int>{30, 150}));
    // Enlarging repeats pixels and blends only where a target pixel straddles two.
    EXPECT_EQ(Greys(ScaleByArea(Row({0, 200}), 3, 1)), (std::vector<int>{0, 100, 200}));
}

TEST(ScaleByArea, WorksOnBothAxesAndKeepsPlainColour) {
    // Neither axis divides evenly here, so the weights are fractions; if they did not add up to a
    // whole, the plain colour would shift.
    QImage Plain(43, 60, QImage::Format_RGB32);
    Plain.fill(qRgb(12, 200, 99));
    const QImage Small = ScaleByArea(Plain, 29, 42);
    ASSERT_EQ(Small.size(), QSize(29, 42));
    for (int Y = 0; Y < 42; ++Y)
        for (int X = 0; X < 29; ++X) ASSERT_EQ(Small.pixel(X, Y), qRgb(12, 200, 99));
    QImage Column(1, 2, QImage::Format_RGB32);
    Column.setPixel(0, 0, qRgb(255, 0, 0));
    Column.setPixel(0, 1, qRgb(0, 0, 255));
    // The channels are averaged one by one, red and blue to 127.5 each, rounded up.
    EXPECT_EQ(ScaleByArea(Column, 1, 1).pixel(0, 0), qRgb(128, 0, 128));
}

TEST(ScaleByArea, SameSizeIsAnExactCopyAndEmptyGivesNothing) {
    QImage Image(5, 4, QImage::Format_ARGB32);
    for (int I = 0; I < 20; ++I) Image.setPixel(I % 5, I / 5, qRgb(I * 10, 255 - I, I));
    // The result is RGB32 even when nothing is scaled. The pixels set by qRgb are opaque, so
    // leaving the alpha channel out loses no colour.
    EXPECT_EQ(ScaleByArea(Image, 5, 4), Image.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(ScaleByArea(Image, 0, 4).isNull());
    EXPECT_TRUE(ScaleByArea(QImage(), 3, 3).isNull());
}

} // namespace
