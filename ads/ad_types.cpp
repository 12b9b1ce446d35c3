// The banner's formats, options and status bits, and how they map onto the library's words.
#include "ads/ad_types.h"

#include "ads/advert.h"

#include <array>

namespace {

// Indexed by the TAdImageSize value, so the entries must keep the enum's order: entry 1 is
// ADS468x60. A new format needs its place in both, under the number the library gives it.
constexpr std::array<TAdDimensions, 12> Dimensions{{{150, 40},
                                                    {468, 60},
                                                    {300, 50},
                                                    {70, 70},
                                                    {50, 200},
                                                    {392, 72},
                                                    {234, 60},
                                                    {125, 125},
                                                    {120, 90},
                                                    {120, 60},
                                                    {88, 31},
                                                    {120, 240}}};

constexpr std::array<std::uint32_t, 3> OptionBits{
    ADVERT_OPTION_NO_CONNECT, ADVERT_OPTION_NO_DIAL_ON_DEMAND, ADVERT_OPTION_DELAYED_STARTUP};

// The status bit of each TAdStatus value, in order.
constexpr std::array<std::uint32_t, 11> StatusBits{ADVERT_STATUS_WINSOCK_STARTED,
                                                   ADVERT_STATUS_NETWORK_IS_UP,
                                                   ADVERT_STATUS_CONNECT_HAS_FAILED,
                                                   ADVERT_STATUS_CONNECT_HAS_WORKED,
                                                   ADVERT_STATUS_PROXY_HAS_FAILED,
                                                   ADVERT_STATUS_PROXY_HAS_WORKED,
                                                   ADVERT_STATUS_CLICK_HAS_FAILED,
                                                   ADVERT_STATUS_CLICK_HAS_WORKED,
                                                   ADVERT_STATUS_IDLE,
                                                   ADVERT_STATUS_CONNECTING,
                                                   ADVERT_STATUS_WORKING};

// The narrow formats of about 120 pixels, told apart by their height.
TAdImageSize NearestNarrowSize(int Height) {
    // The limits lie about halfway between neighbouring heights: 75 is midway between 60 and 90,
    // so 74 gives 120 x 60 and 75 gives 120 x 90.
    if (Height < 75) return ADS120x60;
    if (Height < 108) return ADS120x90;
    if (Height < 182) return ADS125x125;
    return ADS120x240;
}

} // namespace

TAdDimensions AdDimensions(TAdImageSize Size) {
    // The index is not checked, so Size must be one of the twelve enumerators.
    return Dimensions[Size];
}

TAdImageSize NearestAdSize(int Width, int Height) {
    // Width decides first, with limits halfway between neighbouring formats: 60 between 50 and 70,
    // 430 between 392 and 468. Zero or negative widths end here too.
    if (Width < 60) return ads50x200;
    if (Width < 79) return ads70x70;
    if (Width < 104) return ADS88x31;
    // Widths 104 to 134 cover four formats, so here the height decides: 125 x 100 becomes 120 x
    // 90.
    if (Width < 135) return NearestNarrowSize(Height);
    if (Width < 192) return ads150x40;
    if (Width < 267) return ADS234x60;
    if (Width < 346) return ads300x50;
    if (Width < 430) return ADS392x72;
    return ADS468x60;
}

std::uint32_t AdOptionWord(TAdOptions Options) {
    // adoAll overrides the other options and also sets the bits that have no name here.
    if (Options.Has(adoAll)) return ADVERT_OPTION_ALL;
    std::uint32_t Word = 0;
    // adoNoConnect with adoDelayedStartup gives 0x1 | 0x4 = 0x5.
    for (unsigned I = 0; I < OptionBits.size(); ++I)
        if (Options.Has(TAdOption(I))) Word |= OptionBits[I];
    return Word;
}

TAdOptions AdOptionsOf(std::uint32_t Word) {
    TAdOptions Options;
    for (unsigned I = 0; I < OptionBits.size(); ++I)
        if (Word & OptionBits[I]) Options.Include(TAdOption(I));
    // Only all ones counts as adoAll: 0x7 reads back as the three single options without it, while
    // 0xFFFFFFFF gives all four.
    if (Word == ADVERT_OPTION_ALL) Options.Include(adoAll);
    return Options;
}

TAdStatusSet AdStatusOf(std::uint32_t Word) {
    TAdStatusSet Status;
    // The index is the enum value, not the bit's position, because the library's bits have gaps:
    // 0x1002 gives adiNetworkIsUp and adiIdle. Bits outside the table are ignored.
    for (unsigned I = 0; I < StatusBits.size(); ++I)
        if (Word & StatusBits[I]) Status.Include(TAdStatus(I));
    return Status;
}
