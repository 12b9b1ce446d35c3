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
    // The record as counts can stand: none below 0 and no more games won than played. The
    // spare count stays as it was read, since the program never reads it.
    Stat_Info Sane() const;
    bool operator==(const Stat_Info&) const = default;
};

// A count changed by By, held between 0 and the largest count a record holds instead of
// running over.
int32_t AddedCount(int32_t Count, int By);

// The record as the settings files hold it: "Won Played Spare" in decimal ("3 10 0").
QString CountsText(const Stat_Info& S);
// Nothing unless Text is exactly three decimal 32-bit numbers separated by blanks.
std::optional<Stat_Info> ParseCounts(const QString& Text);
