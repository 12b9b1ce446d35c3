#pragma once

#include <cstdint>
#include <initializer_list>

// The banner's formats, in the order the library numbers them.
enum TAdImageSize : std::uint8_t {
    ads150x40,
    ADS468x60,
    ads300x50,
    ads70x70,
    ads50x200,
    ADS392x72,
    ADS234x60,
    ADS125x125,
    ADS120x90,
    ADS120x60,
    ADS88x31,
    ADS120x240
};

struct TAdDimensions {
    int Width, Height;
};

// The width and height of each format.
TAdDimensions AdDimensions(TAdImageSize Size);
// The format nearest to a width and height; each format's own dimensions choose itself.
TAdImageSize NearestAdSize(int Width, int Height);

enum TAdOption { adoNoConnect, adoNoDialOnDemand, adoDelayedStartup, adoAll };

enum TAdStatus {
    adiWinsockStarted,
    adiNetworkIsUp,
    adiConnectHasFailed,
    adiConnectHasWorked,
    adiProxyHasFailed,
    adiProxyHasWorked,
    adiClickHasFailed,
    adiClickHasWorked,
    adiIdle,
    adiConnecting,
    adiWorking
};

// A set of values of one of the enumerations above.
template <typename E> class TAdSet {
public:
    TAdSet() = default;
    TAdSet(std::initializer_list<E> Values) {
        for (E V : Values) Include(V);
    }
    void Include(E V) { Bits |= 1u << unsigned(V); }
    bool Has(E V) const { return (Bits >> unsigned(V)) & 1u; }
    bool Empty() const { return Bits == 0; }
    bool operator==(const TAdSet&) const = default;

private:
    std::uint32_t Bits = 0;
};

using TAdOptions = TAdSet<TAdOption>;
using TAdStatusSet = TAdSet<TAdStatus>;

// The library's option word for a set of options, and the set that a word reads back as.
std::uint32_t AdOptionWord(TAdOptions Options);
TAdOptions AdOptionsOf(std::uint32_t Word);
// The status set that the library's status word stands for.
TAdStatusSet AdStatusOf(std::uint32_t Word);
