#include "store_files.h"

#include <QFileInfo>

namespace {

// As an earlier edition on Windows wrote it, with a few lines it never wrote.
const QByteArray Legacy = "[Options]\r\n"
                          "Version=1.9\r\n"
                          "Initial=Klondike\r\n"
                          "CardBack=70\r\n"
                          "AutoMove=0\r\n"
                          "Ask4Name=5\r\n"
                          "CurrPlyr=1\r\n"
                          "\r\n"
                          "[Window]\r\n"
                          "xpos=-4\r\n"
                          "ypos=30\r\n"
                          "width=-1\r\n"
                          "height=0\r\n"
                          "[Stats for Ann]\r\n"
                          "Klondike=3 10 0\r\n"
                          "klondike=9 9 9\r\n"
                          "Golf=x 1 0\r\n"
                          "Pyramid=1 2 3\r\n"
                          "[STATS FOR bob]\r\n"
                          "Golf=2 4 6\r\n"
                          "xpos=77\r\n"
                          "[Other]\r\n"
                          "AutoMove=1\r\n";

TEST_F(StoreFiles, LegacyImportReadsOptionsAndPlayers) {
    WriteAll(LegacyPath(), Legacy);
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nUser0=Zed\nCardBack=66\n");
    TGameOptions O;
    O.PlayerIndex = 5;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    EXPECT_EQ(O.GameIndex, gnKlondike);
    EXPECT_EQ(O.CardBack, 55);
    EXPECT_TRUE(O.AutoMove); // set again in [Other]
    EXPECT_TRUE(O.AskName);
    EXPECT_EQ(O.PlayerIndex, 1);
    EXPECT_EQ(O.Window, (TWindowPos{0, 30, 640, 0}));
    EXPECT_EQ(Stats->Names[0], "Ann");
    EXPECT_EQ(Stats->Names[1], "bob");
    EXPECT_TRUE(Stats->Names[2].isEmpty());
    EXPECT_EQ(Stats->Stats[0][gnKlondike], (Stat_Info{3, 10, 0}));
    EXPECT_EQ(Stats->Stats[0][gnGolf], Stat_Info{});
    EXPECT_EQ(Stats->Stats[0][gnPyramid], (Stat_Info{1, 2, 3}));
    EXPECT_EQ(Stats->Stats[1][gnGolf], (Stat_Info{2, 4, 6}));

    // The window lines count wherever they stand, the last one winning.
    int X = 1, Y = 2, W = 3, H = 4;
    EXPECT_TRUE(Stats->LegacyWindowPos(X, Y, W, H));
    EXPECT_EQ((TWindowPos{X, Y, W, H}), (TWindowPos{77, 30, 640, 0}));
}

TEST_F(StoreFiles, LegacyFileKeepsItsPlaceUntilASaveHoldsItsData) {
    WriteAll(LegacyPath(), Legacy);
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    EXPECT_TRUE(QFileInfo::exists(LegacyPath()));
    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_FALSE(QFileInfo::exists(LegacyPath()));

    TGameOptions Loaded;
    auto Again = Reload(Loaded);
    EXPECT_EQ(Loaded, O);
    EXPECT_EQ(Again->Names, Stats->Names);
    EXPECT_EQ(Again->Stats, Stats->Stats);
}

TEST_F(StoreFiles, AnImportKeepsTheSettingsFileAsideAndTakesItsPlace) {
    WriteAll(LegacyPath(), Legacy);
    const QByteArray Current = "[Options]\nVersion=2.2\nUser0=Zed\nUser5=Eve\n[Stats for Eve]\n"
                               "Golf=4 4 0\n";
    WriteAll(IniPath(), Current);
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    const QStringList Kept = QDir(ConfigFolder()).entryList({"Qmoor.Ini.before-import-*"});
    ASSERT_EQ(Kept.size(), 1);
    EXPECT_EQ(ReadAll(QDir(ConfigFolder()).filePath(Kept[0])), Current);
    const QString Message = Stats->TakeSettingsMessage();
    EXPECT_TRUE(Message.contains("were imported")) << Message.toStdString();
    EXPECT_TRUE(Message.contains(Kept[0])) << Message.toStdString();

    // The saved file holds the import alone: no player of the old file comes back.
    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_FALSE(IniText().contains("Eve"));
    EXPECT_FALSE(IniText().contains("Zed"));
    auto Again = Reload(O);
    EXPECT_EQ(Again->Names, Stats->Names);
    EXPECT_EQ(ReadAll(QDir(ConfigFolder()).filePath(Kept[0])), Current);
}

TEST_F(StoreFiles, AnImportWithoutASettingsFileKeepsNothingAndSaysSo) {
    WriteAll(LegacyPath(), Legacy);
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    EXPECT_EQ(ConfigFiles(), QStringList());
    const QString Message = Stats->TakeSettingsMessage();
    EXPECT_TRUE(Message.contains("were imported")) << Message.toStdString();
    EXPECT_FALSE(Message.contains("kept")) << Message.toStdString();
}

TEST_F(StoreFiles, ALegacyFileThatIsNotTextIsLeftAsItIsAndTold) {
    QByteArray Binary = "[Stats for Ann]\nGolf=1 1 0\n";
    for (int I = 0; I < 300; ++I) Binary.append(char(I * 37 % 256));
    WriteAll(LegacyPath(), Binary);
    WriteAll(IniPath(), "[Options]\nVersion=2.2\nCardBack=60\n[Window]\nwidth=700\n");
    int X = 1, Y = 2, W = 3, H = 4;
    EXPECT_FALSE(Stats->LegacyWindowPos(X, Y, W, H));
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadLegacy(O));
    EXPECT_TRUE(Stats->TakeSettingsMessage().contains("it is not a text file"));
    EXPECT_FALSE(Stats->ReadSettings(O)); // the settings file is read instead
    EXPECT_EQ(O.CardBack, 60);
    EXPECT_EQ(O.Window.Width, 700);
    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_EQ(ReadAll(LegacyPath()), Binary);
}

TEST_F(StoreFiles, ALegacyFileIsNotImportedOverASettingsFileThatCannotBeKept) {
    WriteAll(LegacyPath(), Legacy);
    const QByteArray Current = "[Options]\nVersion=2.2\nUser0=Zed\n";
    WriteAll(IniPath(), Current);
    ASSERT_TRUE(QFile::setPermissions(IniPath(), {}));
    bool Imported;
    {
        TPermissionsHold Hold;
        if (!Hold.Active && geteuid() == 0) GTEST_SKIP() << "cannot hold root to permission bits";
        TGameOptions O;
        Imported = Stats->ReadLegacy(O);
    }
    ASSERT_TRUE(QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(Imported);
    EXPECT_TRUE(Stats->TakeSettingsMessage().contains("was not imported"));
    EXPECT_EQ(IniText(), Current);
    EXPECT_EQ(ReadAll(LegacyPath()), Legacy);
}

TEST_F(StoreFiles, LegacyCountsThatCannotStandAreCorrected) {
    WriteAll(LegacyPath(), "[Stats for Ann]\nGolf=9 4 1\nKlondike=-1 -1 -1\n");
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    EXPECT_EQ(Stats->Stats[0][gnGolf], (Stat_Info{4, 4, 1}));
    EXPECT_EQ(Stats->Stats[0][gnKlondike], (Stat_Info{0, 0, -1}));
}

TEST_F(StoreFiles, LegacyWindowBoundsBeyondTheLargestTableAreFitted) {
    WriteAll(LegacyPath(), "xpos=2147483647\nypos=9000\nwidth=2147483647\nheight=100000\n");
    int X = 0, Y = 0, W = 0, H = 0;
    ASSERT_TRUE(Stats->LegacyWindowPos(X, Y, W, H));
    EXPECT_EQ((TWindowPos{X, Y, W, H}),
              (TWindowPos{MaxTableExtent, MaxTableExtent, MaxTableExtent, MaxTableExtent}));
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    EXPECT_EQ(O.Window, (TWindowPos{X, Y, W, H}));
}

TEST_F(StoreFiles, NoLegacyFileChangesNothing) {
    TGameOptions O;
    O.CardBack = 60;
    EXPECT_FALSE(Stats->ReadLegacy(O));
    EXPECT_EQ(O.CardBack, 60);
    int X = 1, Y = 2, W = 3, H = 4;
    EXPECT_FALSE(Stats->LegacyWindowPos(X, Y, W, H));
    EXPECT_EQ((TWindowPos{X, Y, W, H}), (TWindowPos{1, 2, 3, 4}));
    EXPECT_TRUE(Stats->SettingsMessage().isEmpty());
}

TEST_F(StoreFiles, ALegacyFileThatCannotBeReadIsNeitherImportedNorDeleted) {
    ASSERT_TRUE(QDir().mkpath(LegacyPath()));
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadLegacy(O));
    EXPECT_FALSE(Stats->TakeSettingsMessage().isEmpty());
    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_TRUE(QFileInfo(LegacyPath()).isDir());
}

TEST_F(StoreFiles, EachLegacyPlayerBeyondThirtyTwoReplacesTheLast) {
    QByteArray Text;
    for (int P = 0; P < 34; ++P)
        Text += QString("[Stats for P%1]\nGolf=%1 %2 0\n").arg(P).arg(P + 100).toUtf8();
    Text += "[Stats for P33]\nKlondike=1 1 0\n"; // the same player again: another slot
    Text += "[Stats for  ]\nGolf=5 5 5\n";       // a name no file can hold: skipped
    WriteAll(LegacyPath(), Text);
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    for (int P = 0; P < 31; ++P) {
        EXPECT_EQ(Stats->Names[size_t(P)], QString("P%1").arg(P));
        EXPECT_EQ(Stats->Stats[size_t(P)][gnGolf], (Stat_Info{P, P + 100, 0}));
    }
    EXPECT_EQ(Stats->Names[31], "P33");
    EXPECT_EQ(Stats->Stats[31][gnGolf], Stat_Info{});
    EXPECT_EQ(Stats->Stats[31][gnKlondike], (Stat_Info{1, 1, 0}));
}

TEST_F(StoreFiles, LegacyNamesAreNormalised) {
    WriteAll(LegacyPath(), "[Stats for Ann=Bo]\nGolf=1 1 0\n[Stats for Ren\xE9]\nGolf=2 2 0\n");
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    EXPECT_EQ(Stats->Names[0], "Ann-Bo");
    EXPECT_EQ(Stats->Names[1], QString::fromUtf8("Ren\xC3\xA9")); // the Windows character set
    EXPECT_EQ(Stats->Stats[1][gnGolf], (Stat_Info{2, 2, 0}));
}

} // namespace
