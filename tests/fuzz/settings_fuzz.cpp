// The settings file loader: whatever the bytes, a load takes what it can, and what it takes
// a save writes back loadable.
#include "store_round_trip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    TIniFile File;
    const TIniFile::TState State = File.Parse(Bytes);
    Require(State == TIniFile::Sound || State == TIniFile::Damaged, "sound or damaged");
    All_Stats Store;
    TGameOptions O;
    QStringList Mended;
    Store.LoadFrom(File, O, Mended);
    RequireInRange(Store, O, /*Legacy*/ false);
    RequireRoundTrips(Store, File, O);
    return 0;
}
