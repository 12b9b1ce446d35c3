// What a load cannot take as a file holds it (counts that cannot stand, names too long to
// keep, stray carriage returns), and what a save must never write.
#include "rules/game_table.h"
#include "store/ini_file.h"
#include "store_files.h"

#include <QFileInfo>

namespace {

const QByteArray Head = "[Options]\nVersion=2.2\nCardBack=60\nUser0=Ann\n[Stats for Ann]\n";

struct TCountsCase {
    const char* Value;
    Stat_Info Loaded;
};

TEST_F(StoreFiles, CountsThatCannotStandAreCorrectedAndTheFileIsCopiedAsideOnce) {
    const TCountsCase Cases[] = {
        {"-1 5 0", {0, 5, 0}},
        {"7 5 0", {5, 5, 0}},
        {"3 -2 0", {0, 0, 0}},
        {"-4 -2 -9", {0, 0, -9}}, // the spare count is never read, so it stays as it was
        {"2147483647 2147483647 0", {2147483647, 2147483647, 0}},
    };
    QByteArray Bytes = Head;
    for (int G = 0; G < int(std::size(Cases)); ++G)
        Bytes += QString("%1=%2\n").arg(GameTable[size_t(G)].Name, Cases[G].Value).toUtf8();
    WriteAll(IniPath(), Bytes);
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadSettings(O));
    EXPECT_EQ(O.CardBack, 60); // the rest of the file is believed
    for (int G = 0; G < int(std::size(Cases)); ++G)
        EXPECT_EQ(Stats->Stats[0][size_t(G)], Cases[G].Loaded) << Cases[G].Value;
    ASSERT_EQ(KeptFiles().size(), 1);
    EXPECT_EQ(ReadAll(QDir(ConfigFolder()).filePath(KeptFiles()[0])), Bytes);
    const QString Message = Stats->TakeSettingsMessage();
    EXPECT_TRUE(Message.contains("were corrected")) << Message.toStdString();
    EXPECT_TRUE(Message.contains(KeptFiles()[0])) << Message.toStdString();

    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_TRUE(SectionLines(IniText(), "Stats for Ann").contains("Baker's Dozen=0 0 -9"));
    EXPECT_TRUE(SectionLines(IniText(), "Stats for Ann")
                    .contains("Beleaguered Castle=2147483647 2147483647 0"));
    EXPECT_EQ(KeptFiles().size(), 1);
    Reload(O);
    EXPECT_EQ(KeptFiles().size(), 1);
}

TEST_F(StoreFiles, CountsAtTheirLargestStayThereWhenADealIsCounted) {
    WriteAll(IniPath(), Head + "Klondike=2147483647 2147483647 0\n");
    TGameOptions O;
    Stats->ReadSettings(O);
    Stats->AddPlayed(0, gnKlondike, 1);
    Stats->AddWon(0, gnKlondike);
    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_TRUE(
        SectionLines(IniText(), "Stats for Ann").contains("Klondike=2147483647 2147483647 0"));
    EXPECT_TRUE(KeptFiles().isEmpty());
}

TEST_F(StoreFiles, ANameTooLongToKeepIsCutAndKeepsItsStatistics) {
    const QString Huge(3'000'000, 'N');
    const QString Long = QString(300, 'L');
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nUser0=" + Huge.toUtf8() + "\nUser1=" +
                            Long.toUtf8() + "\n[Stats for " + Long.toUtf8() + "]\nGolf=1 2 0\n");
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadSettings(O));
    EXPECT_EQ(Stats->Names[0], Huge.left(MaxNameLength));
    EXPECT_EQ(Stats->Names[1], Long.left(MaxNameLength));
    EXPECT_EQ(Stats->Stats[1][gnGolf], (Stat_Info{1, 2, 0}));
    ASSERT_EQ(KeptFiles().size(), 1);
    EXPECT_TRUE(Stats->TakeSettingsMessage().contains("names longer than 256 characters were cut"));

    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_LT(IniText().size(), 100'000);
    EXPECT_TRUE(
        SectionLines(IniText(), "Stats for " + Long.left(MaxNameLength)).contains("Golf=1 2 0"));
    auto Again = Reload(O);
    EXPECT_EQ(Again->Names, Stats->Names);
    EXPECT_EQ(Again->Stats, Stats->Stats);
    EXPECT_TRUE(Again->SettingsMessage().isEmpty());
}

TEST_F(StoreFiles, ASaveThatWouldOutgrowWhatALoadAcceptsFailsAndKeepsTheFile) {
    // A file just small enough to load, which the players' statistics would push over.
    QByteArray Bytes = "[Options]\nVersion=2.2\n[Extra]\n";
    while (Bytes.size() < MaxIniFileSize - 300)
        Bytes += "k" + QByteArray::number(Bytes.size()) + "=" + QByteArray(80, 'v') + "\n";
    WriteAll(IniPath(), Bytes);
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadSettings(O));
    Stats->Names[0] = "Ann";
    EXPECT_FALSE(Stats->WriteSettings(O));
    EXPECT_TRUE(Stats->SaveError().contains("more than a settings file may hold"));
    EXPECT_EQ(IniText(), Bytes);
    EXPECT_EQ(ConfigFiles(), QStringList{"Qmoor.Ini"});
}

struct TLinesCase {
    QByteArray Lines;
    bool Refused;
};

// Carriage returns that are not part of a line end, and byte order marks where a line
// begins. The parser ends a line at each carriage return, so the check before it must too;
// and a saved key loses a mark in front when it comes first in the file. Otherwise the file
// reads as something other than what was checked, and a save writes what the next start
// refuses.
TEST_F(StoreFiles, WhatALoadTakesASaveWritesLoadable) {
    const TLinesCase Cases[] = {
        {"## \r[; bb\n a=\n", true}, // found by the loader's fuzzer
        {"\r; b#\r[##\na =\n", true},
        {";\r[b\n\n]=\n#[\n", true},
        {"b\r[=\r]]\n\n]=\n", true},
        {"Colour=red\rblue=1\r\n", false},
        {"[Extra]\rk=v\r", false},                       // line ends of an old Macintosh
        {"[]\n\t\t\xEF\xBB\xBF[\tOPTIONS\t=3b\n", true}, // found by the loader's fuzzer
        {"[]\n\xEF\xBB\xBF;x=1\n", false},
        {"  \xEF\xBB\xBF"
         "Colour=red\n",
         false},
    };
    for (const TLinesCase& C : Cases) {
        QDir(ConfigFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
        const QByteArray Bytes =
            "[Options]\nVersion=2.2\nUser0=Ann\n" + C.Lines + "[Stats for Ann]\nGolf=1 2 0\n";
        WriteAll(IniPath(), Bytes);
        Stats = NewStore();
        TGameOptions O;
        EXPECT_EQ(Stats->ReadSettings(O), C.Refused) << Bytes.toStdString();
        EXPECT_EQ(KeptFiles().size(), C.Refused ? 1 : 0) << Bytes.toStdString();
        Stats->Names[0] = "Ann";
        Stats->Stats[0][gnGolf] = {1, 2, 0};
        ASSERT_TRUE(Stats->WriteSettings(O));

        TGameOptions Loaded;
        bool FirstRun = true;
        auto Again = Reload(Loaded, &FirstRun);
        EXPECT_FALSE(FirstRun) << IniText().toStdString();
        EXPECT_EQ(KeptFiles().size(), C.Refused ? 1 : 0) << IniText().toStdString();
        EXPECT_EQ(Again->Names[0], "Ann");
        EXPECT_EQ(Again->Stats[0][gnGolf], (Stat_Info{1, 2, 0})) << IniText().toStdString();
    }
}

TEST_F(StoreFiles, AFileThatCannotBeReadAtSaveTimeFailsTheSaveAndStays) {
    const QByteArray Bytes = Head + "Golf=1 2 0\n";
    WriteAll(IniPath(), Bytes);
    TGameOptions O;
    ASSERT_FALSE(Stats->ReadSettings(O));
    ASSERT_TRUE(QFile::setPermissions(IniPath(), {}));
    bool Saved;
    {
        TPermissionsHold Hold;
        if (!Hold.Active && geteuid() == 0) GTEST_SKIP() << "cannot hold root to permission bits";
        Saved = Stats->WriteSettings(O);
    }
    ASSERT_TRUE(QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(Saved);
    EXPECT_TRUE(Stats->SaveError().contains("could not be read"))
        << Stats->SaveError().toStdString();
    EXPECT_EQ(IniText(), Bytes);
    EXPECT_EQ(ConfigFiles(), QStringList{"Qmoor.Ini"});
    EXPECT_TRUE(Stats->WriteSettings(O)); // readable again: the next save works
}

} // namespace
