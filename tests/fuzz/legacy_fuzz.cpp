// The import of an earlier edition's settings: whatever the text, the import takes what it
// can, and a save writes it as a settings file that loads the same.
#include "store_round_trip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    All_Stats Store;
    TGameOptions O;
    Store.ReadLegacyText(Bytes, O);
    RequireInRange(Store, O, /*Legacy*/ true);
    // An import takes the place of the settings file. (What a saved file does at later saves
    // is the settings fuzzer's to find.)
    TIniFile Fresh;
    RequireSavedLoadsTheSame(Store, Fresh, O);
    return 0;
}
