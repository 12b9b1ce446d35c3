#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// One player's record in one game.
class Stat_Info {
public:
    int32_t Won = 0;
    int32_t Played = 0;
    // A third count the program never changes: what a load read, a save writes back.
    int32_t Spare = 0;

    void Clear() { Won = Played = Spare = 0; }
    bool operator==(const Stat_Info&) const = default;
};

// The record as the settings files hold it: "Won Played Spare" in decimal ("3 10 0").
QString CountsText(const Stat_Info& S);
// Nothing unless Text is exactly three decimal 32-bit numbers separated by blanks.
std::optional<Stat_Info> ParseCounts(const QString& Text);
