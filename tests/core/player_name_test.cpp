/*
 * Checks how a typed player name is made fit for storing and how the name of a stats section is
 * built from the names in the slots. Normalising trims both ends, turns line breaks and control
 * characters inside into a blank, replaces brackets and equals signs, and drops lone surrogates
 * and U+FFFF. A length limit then cuts by whole characters. Section names compare with A to Z
 * folded, and a name that clashes with one in an earlier slot gets its slot number into the
 * section name.
 */
#include "store/player_name.h"

#include <gtest/gtest.h>

namespace {

struct TNameCase {
    QString Typed;
    QString Stored;
};

TEST(PlayerName, NormalisedSoTheFileCanHoldIt) {
    // A high surrogate without its low half is no character and has no UTF-8 form, so the case
    // below expects it dropped: A, lone half, b becomes Ab.
    const QChar LoneHigh(char16_t(0xD83D));
    const TNameCase Cases[] = {
        {"Ann", "Ann"},
        {"  Ann\t ", "Ann"},
        {"Ann Smith", "Ann Smith"},
        {"Ann  Smith", "Ann  Smith"},
        {"[Ann]", "(Ann)"},
        {"a=b", "a-b"},
        {"An\nn", "An n"},
        {"Ann\r\n", "Ann"},
        {"A\x01"
         "b\x7F",
         "A b"},
        {QString("A") + LoneHigh + "b", "Ab"},
        {QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x98\x80"),
         QString::fromUtf8("Zo\xC3\xAB \xF0\x9F\x98\x80")},
        {QString::fromUtf8("\xC2\xA0"
                           "Ann\xE3\x80\x80"),
         "Ann"},
        {QString::fromUtf8("An\xEF\xBF\xBFn"), "Ann"},
        {QString::fromUtf8("A\xE2\x80\xA8"
                           "B"),
         "A B"},
        {";Ann", ";Ann"},
        {"", ""},
        {" \n\t", ""},
        {"\x01\x02", ""},
    };
    for (const TNameCase& C : Cases) {
        EXPECT_EQ(NormalisePlayerName(C.Typed), C.Stored) << C.Typed.toStdString();
        // The stored form must be a fixed point, or a name would change each time it is read back
        // and normalised.
        EXPECT_EQ(NormalisePlayerName(C.Stored), C.Stored) << "normalising twice changes it";
    }
}

TEST(PlayerName, NamesAreCutByCharactersNeverInsideOne) {
    const QString Smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QString Long;
    // Each Smile is one character in two units, so a limit of MaxNameLength characters leaves
    // twice as many units. A cut by units would leave half of that.
    for (int I = 0; I < MaxNameLength + 10; ++I) Long += Smile;
    const QString Cut = NormalisePlayerName(Long);
    EXPECT_EQ(Cut.size(), 2 * MaxNameLength);
    EXPECT_FALSE(Cut.back().isHighSurrogate());
    EXPECT_EQ(NormalisePlayerName("Annabel", 3), "Ann");
    // The first three characters are An and a blank; the blank that the cut leaves at the end goes
    // too.
    EXPECT_EQ(NormalisePlayerName("An  bel", 3), "An");
    EXPECT_EQ(NormalisePlayerName(" \x01\tAnnabel", 3), "Ann"); // blanks in front do not count
}

TEST(PlayerName, SectionNamesMatchWithOnlyAToZFolded) {
    EXPECT_TRUE(SameSectionName("Ann", "ann"));
    EXPECT_TRUE(SameSectionName("ANN O'Neil", "ann o'neil"));
    EXPECT_FALSE(SameSectionName("Ann", "Anne"));
    EXPECT_FALSE(SameSectionName("Ann", "Ann "));
    EXPECT_FALSE(
        SameSectionName(QString::fromUtf8("\xC3\x89mile"), QString::fromUtf8("\xC3\xA9mile")));
}

TEST(PlayerName, OnlyALaterClashingNameGetsItsSlotInTheSection) {
    // Slot 1 clashes with slot 0, and slot 4 with both. Slot 5 imitates the numbered form of slot
    // 1, yet "Stats for 1 for ann" and "Stats 1 for ann" stay two sections.
    TPlayerNames Names;
    Names[0] = "Ann";
    Names[1] = "ann";
    Names[2] = "Bob";
    Names[4] = "ANN";
    Names[5] = "1 for ann";
    EXPECT_EQ(StatsSectionName(Names, 0), "Stats for Ann");
    EXPECT_EQ(StatsSectionName(Names, 1), "Stats 1 for ann");
    EXPECT_EQ(StatsSectionName(Names, 2), "Stats for Bob");
    EXPECT_EQ(StatsSectionName(Names, 4), "Stats 4 for ANN");
    EXPECT_EQ(StatsSectionName(Names, 5), "Stats for 1 for ann");
}

} // namespace
