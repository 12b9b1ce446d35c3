#pragma once

#include <QString>

#include <array>

inline constexpr int MaxPlayers = 32;
using TPlayerNames = std::array<QString, MaxPlayers>;

// The name dialog takes names of up to 32 characters.
inline constexpr int MaxTypedNameLength = 32;
// The store keeps names of up to 256 characters (longer ones are cut): far more than is ever
// typed, and little enough that 32 players, each named twice in the settings file, leave it
// far below the size a load accepts.
inline constexpr int MaxNameLength = 256;

// The name as the settings file can hold it, so that what is saved loads back as the same
// player: characters that are not valid text are dropped, control characters and line
// breaks become blanks, brackets become parentheses and "=" becomes "-", and blanks at
// either end are removed; the name is cut to MaxLength characters. An empty answer means the
// name is refused.
QString NormalisePlayerName(const QString& Name, int MaxLength = MaxNameLength);

// Whether two names give the same statistics section: the settings file matches section
// names with only the letters A to Z folded to lower case.
bool SameSectionName(const QString& A, const QString& B);

// The statistics section of the player in Slot. It is "Stats for " + name, unless an
// earlier slot holds a name that matches it in the file (ann after Ann); then it is
// "Stats " + slot + " for " + name, which no plain section can ever match because those
// all begin "Stats for ".
QString StatsSectionName(const TPlayerNames& Names, int Slot);
