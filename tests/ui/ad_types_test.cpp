// The banner's formats, the nearest one to a width and height, and the option and status
// words.
#include "ads/ad_types.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TNearestCase {
    int Width, Height;
    TAdImageSize Expected;
};

} // namespace

TEST(AdTypes, EachFormatHasItsDimensions) {
    const std::vector<TAdDimensions> Expected{{150, 40}, {468, 60}, {300, 50}, {70, 70},
                                              {50, 200}, {392, 72}, {234, 60}, {125, 125},
                                              {120, 90}, {120, 60}, {88, 31},  {120, 240}};
    for (int S = 0; S < 12; ++S) {
        const TAdDimensions D = AdDimensions(TAdImageSize(S));
        EXPECT_EQ(D.Width, Expected[size_t(S)].Width) << S;
        EXPECT_EQ(D.Height, Expected[size_t(S)].Height) << S;
        // A format's own dimensions choose that format.
        EXPECT_EQ(NearestAdSize(D.Width, D.Height), TAdImageSize(S)) << S;
    }
}

TEST(AdTypes, TheNearestFormatAtEveryThreshold) {
    const std::vector<TNearestCase> Cases = {
        {0, 0, ads50x200},      {59, 1000, ads50x200},   {60, 200, ads70x70},
        {78, 10, ads70x70},     {79, 31, ADS88x31},      {103, 500, ADS88x31},
        {104, 0, ADS120x60},    {134, 74, ADS120x60},    {104, 75, ADS120x90},
        {134, 107, ADS120x90},  {120, 108, ADS125x125},  {120, 181, ADS125x125},
        {120, 182, ADS120x240}, {134, 5000, ADS120x240}, {135, 240, ads150x40},
        {191, 40, ads150x40},   {192, 60, ADS234x60},    {266, 300, ADS234x60},
        {267, 50, ads300x50},   {345, 50, ads300x50},    {346, 72, ADS392x72},
        {429, 10, ADS392x72},   {430, 60, ADS468x60},    {5000, 5, ADS468x60},
        {-20, 60, ads50x200},
    };
    for (const TNearestCase& C : Cases)
        EXPECT_EQ(NearestAdSize(C.Width, C.Height), C.Expected) << C.Width << " x " << C.Height;
}

TEST(AdTypes, OptionsBecomeTheFlagWordAndReadBack) {
    struct TCase {
        TAdOptions Options;
        std::uint32_t Word;
        TAdOptions ReadBack;
    };
    const std::vector<TCase> Cases = {
        {{}, 0, {}},
        {{adoNoConnect}, 1, {adoNoConnect}},
        {{adoNoDialOnDemand}, 2, {adoNoDialOnDemand}},
        {{adoDelayedStartup}, 4, {adoDelayedStartup}},
        {{adoNoConnect, adoDelayedStartup}, 5, {adoNoConnect, adoDelayedStartup}},
        {{adoNoConnect, adoNoDialOnDemand, adoDelayedStartup},
         7,
         {adoNoConnect, adoNoDialOnDemand, adoDelayedStartup}},
        {{adoAll}, 0xFFFFFFFF, {adoNoConnect, adoNoDialOnDemand, adoDelayedStartup, adoAll}},
        {{adoNoConnect, adoAll},
         0xFFFFFFFF,
         {adoNoConnect, adoNoDialOnDemand, adoDelayedStartup, adoAll}},
    };
    for (size_t I = 0; I < Cases.size(); ++I) {
        EXPECT_EQ(AdOptionWord(Cases[I].Options), Cases[I].Word) << I;
        EXPECT_EQ(AdOptionsOf(Cases[I].Word), Cases[I].ReadBack) << I;
    }
    // A word with other bits set, short of all ones, reads back as the three it holds.
    EXPECT_EQ(AdOptionsOf(0xFFFFFFFE), (TAdOptions{adoNoDialOnDemand, adoDelayedStartup}));
}

TEST(AdTypes, EachStatusBitStandsForItsStatus) {
    const std::vector<std::uint32_t> Bits{0x1,   0x2,   0x10,   0x20,   0x40,  0x80,
                                          0x100, 0x200, 0x1000, 0x2000, 0x4000};
    for (size_t I = 0; I < Bits.size(); ++I)
        EXPECT_EQ(AdStatusOf(Bits[I]), TAdStatusSet{TAdStatus(I)}) << I;
    EXPECT_TRUE(AdStatusOf(0x4 | 0x8 | 0x400 | 0x800 | 0x8000 | 0xFFFF0000u).Empty());
    EXPECT_EQ(AdStatusOf(0x1002), (TAdStatusSet{adiNetworkIsUp, adiIdle}));
}
