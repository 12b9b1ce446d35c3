#include "ui/game_menu.h"

#include <array>

namespace {

using E = TGameMenuEntry;

constexpr E Game(const char* Caption, int No) {
    return E{E::Item, Caption, No};
}
constexpr E Sub(const char* Caption) {
    return E{E::SubmenuStart, Caption};
}
constexpr E End{E::SubmenuEnd};

constexpr std::array Entries{
    Game("Accordion", 0),
    Sub("Auld Lang Syne"),
    Game("Auld Lang Syne", 1),
    Game("Tam O'Shanter", 2),
    End,
    Game("Baker's Dozen", 3),
    Game("Beleaguered Castle", 4),
    Game("Bouquet", 5),
    Game("Calculation", 6),
    Game("Cat's Cradle", 7),
    Game("Club", 8),
    Game("Corners", 9),
    Sub("Demon"),
    Game("Demon", 10),
    Game("Reno", 11),
    End,
    Sub("Forty Thieves"),
    Game("Forty Thieves", 12),
    Game("Forty Thieves (w/ grace)", 13),
    Game("Indian Ruvavevo", 14),
    End,
    Sub("FreeCell"),
    Game("FreeCell", 15),
    Game("Seahaven Towers (wide)", 16),
    Game("Seahaven Towers (narrow)", 17),
    End,
    Game("Gaps", 18),
    Game("Golf", 19),
    Game("Heads and Tails", 20),
    E{E::ColumnBreak},
    Game("Idiot", 21),
    Game("Interregnum", 22),
    Sub("Klondike"),
    Game("Agnes I", 23),
    Game("Agnes II", 24),
    Game("Klondike", 25),
    Game("Yukon", 26),
    End,
    Game("Miss Milligan", 27),
    Game("Polyandry", 28),
    Game("Pyramid", 29),
    Game("Red and Black", 30),
    Game("Scrooge", 31),
    Sub("Seven Devils"),
    Game("Seven Devils", 32),
    Game("Seven Devils (w/ grace)", 33),
    End,
    Game("Shamrocks", 34),
    Sub("Spider"),
    Game("Curds and Whey", 35),
    Game("Microbe", 36),
    Game("Mrs. Mop", 37),
    Game("Scorpion", 38),
    Game("Spider", 39),
    Game("Will-o-Wisp", 40),
    End,
    Sub("Strategy"),
    Game("Flip-Flop", 41),
    Game("Sir Tommy", 42),
    Game("Strategy", 43),
    End,
    Game("Sultan", 44),
    Game("Terrace", 45),
    E{E::Separator},
    Game("Stack Test Area", 46),
};

} // namespace

std::span<const TGameMenuEntry> GameMenuEntries() {
    return Entries;
}
