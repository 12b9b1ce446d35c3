#pragma once

#include <span>

// One entry of the Select Game menu: a game (its number is the item's tag), the start of a
// submenu holding the games that follow up to its end, a column break or a separator.
struct TGameMenuEntry {
    enum TKind { Item, SubmenuStart, SubmenuEnd, ColumnBreak, Separator };
    TKind Kind;
    const char* Caption = nullptr; // an item's or a submenu's
    int GameNo = -1;               // an item's
};

// The Select Game menu in its order, every game number 0..46 exactly once.
std::span<const TGameMenuEntry> GameMenuEntries();
