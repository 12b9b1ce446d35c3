// The texts of the house banners: each game of the collection in a line.
#include "ads/house/house_notices.h"

#include <array>

namespace {

constexpr std::array<THouseNotice, 48> Notices{{
    {"Quellmoor", "45 patience games, and every deal has a number you can play again.", 3},
    {"Accordion", "Jump the last card onto its neighbour, or three to the left, by suit or rank.",
     1},
    {"Auld Lang Syne", "The aces start at home; deal four at a time and play the top cards up.", 2},
    {"Tam O'Shanter", "Auld Lang Syne with the aces left in the pack: play them up as they come.",
     3},
    {"Baker's Dozen", "Thirteen columns, kings at the bottom: build down, one card at a time.", 0},
    {"Beleaguered Castle", "The aces hold the middle; build the rows down regardless of suit.", 3},
    {"Bouquet", "Six columns and a hand of sixteen open cards, any of which plays at any time.", 2},
    {"Calculation", "Build four foundations in steps of one, two, three and four.", 1},
    {"Cat's Cradle", "Move runs along the rows, columns and diagonals, and fill every cell.", 0},
    {"Club", "Two packs, eight columns and three reserves, built down in alternating colours.", 0},
    {"Corners", "Foundations at the corners of a cross, built up from the base card.", 1},
    {"Demon", "Thirteen cards wait in the demon; build down in alternating colours.", 3},
    {"Reno", "Demon's cousin: only whole columns move, and a king opens an empty one.", 2},
    {"Forty Thieves", "Two packs and ten columns built down in suit; one pass through the stock.",
     3},
    {"Forty Thieves (w/ grace)", "Forty Thieves with a second pass through the waste.", 0},
    {"Indian Ruvavevo", "Build down in any suit but the card's own; play opens up later.", 1},
    {"FreeCell", "Every card is open; four free cells help you build down in alternating colours.",
     2},
    {"Seahaven Towers (wide)", "Ten columns built down in suit, four free cells, kings to gaps.",
     1},
    {"Seahaven Towers (narrow)", "The aces start at home; eight columns built down in suit.", 0},
    {"Gaps", "Slide cards into the gaps until each row runs in suit from two to king.", 1},
    {"Golf", "Clear seven columns onto the waste, one rank up or down, whatever the suit.", 0},
    {"Heads and Tails", "Sixteen piles built up or down in suit, fed from eight reserves.", 2},
    {"Idiot", "Throw out every card that a higher card of its suit beats; keep the four aces.", 3},
    {"Interregnum", "Eight indicator cards call for their foundations, and come home last.", 1},
    {"Agnes I", "Klondike with a base card: build down in the same colour, kings on aces.", 2},
    {"Agnes II", "Seven reserves feed columns built down in alternating colours.", 0},
    {"Klondike", "The classic: build down in alternating colours, kings into empty columns.", 3},
    {"Yukon", "No stock: move any open card with everything lying on it.", 1},
    {"Miss Milligan", "Two packs dealt a row at a time; runs move as a whole.", 2},
    {"Polyandry", "Sixteen open piles feed foundations that start from tens and wrap round.", 2},
    {"Pyramid", "Clear the pyramid in pairs that add up to thirteen; a king goes alone.", 3},
    {"Red and Black", "Two packs; the foundations build up in alternating colours.", 1},
    {"Scrooge", "Foundations build in alternating colours from any card they start with.", 0},
    {"Seven Devils", "Seven devils wait in the reserve, and they can only go home.", 3},
    {"Seven Devils (w/ grace)", "Seven Devils with the devils sorted, the lowest on top.", 2},
    {"Shamrocks", "Eighteen small fans: one rank up or down, never more than three cards.", 0},
    {"Curds and Whey", "Build in suit or on an equal rank, and end with four runs of a suit.", 1},
    {"Microbe", "Small cards, two packs: collect runs from king to ace in alternating colours.", 0},
    {"Mrs. Mop", "Every card open in thirteen columns; collect each suit from king to ace.", 2},
    {"Scorpion", "Move any open card, with all that lies on it, onto the next higher of its suit.",
     3},
    {"Spider", "Ten columns, two packs: build down as you like, collect runs of a suit.", 3},
    {"Will-o-Wisp", "Spider with one pack on seven columns.", 1},
    {"Flip-Flop", "When the stock is gone, turn the piles' top cards under and go on.", 2},
    {"Sir Tommy", "Every card passes through four discard piles on its way up.", 0},
    {"Strategy", "Only aces go up until the stock is out: plan your eight discard piles.", 3},
    {"Sultan", "Guard the sultan: build on the eight kings around him up to the queens.", 2},
    {"Terrace", "Choose the base card with an eye on the terrace, then build the eight up.", 1},
    {"Stack Test Area", "Try out every kind of card pile the games are built from.", 0},
}};

} // namespace

std::span<const THouseNotice> HouseNotices() {
    return Notices;
}
