// Settings files that cannot be read, and saves that cannot be written.
#include "store_files.h"

#include <QFileInfo>

#include <sys/resource.h>

#include <csignal>

namespace {

// While it lives, no file may grow beyond Limit bytes: a write past it fails as on a full
// disk.
class TDiskFull {
public:
    explicit TDiskFull(rlim_t Limit) {
        getrlimit(RLIMIT_FSIZE, &Saved);
        // The default action of SIGXFSZ ends the process. Once ignored, an oversized write returns
        // an error instead, so this must come before the limit drops.
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit goes down. The hard limit stays as it was found, since a process
        // without privileges could not raise it again and the destructor could not put Saved back.
        const rlimit Small{Limit, Saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &Small);
    }
    ~TDiskFull() {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }

private:
    rlimit Saved{};
    void (*OldHandler)(int) = nullptr;
};

const QByteArray GoodFile = "[Options]\nVersion=2.2\nInitial=Golf\nCardBack=60\nUser0=Ann\n"
                            "[Stats for Ann]\nKlondike=3 10 0\n";

struct TDamageCase {
    const char* What;
    QByteArray Bytes;
};

class DamagedFiles : public StoreFiles {
protected:
    // The load started afresh and kept the file aside, as it was, under its own name.
    void ExpectKeptAside(const TGameOptions& O, bool FirstRun, const char* What) {
        EXPECT_TRUE(FirstRun) << What;
        EXPECT_EQ(O, TGameOptions{}) << What;
        EXPECT_TRUE(Stats->Names[0].isEmpty()) << What;
        EXPECT_EQ(Stats->Stats[0][gnKlondike], Stat_Info{}) << What;
        // Fatal, because the message check below indexes this list. It ends only this helper, not
        // the test that called it.
        ASSERT_EQ(KeptFiles().size(), 1) << What;
        EXPECT_FALSE(QFileInfo::exists(IniPath())) << What;
        const QString Message = Stats->TakeSettingsMessage();
        EXPECT_TRUE(Message.contains("could not be read")) << What;
        EXPECT_TRUE(Message.contains(KeptFiles()[0])) << Message.toStdString();
        // Taking the message also clears it, so a second call must come back empty.
        EXPECT_TRUE(Stats->TakeSettingsMessage().isEmpty()) << "told twice: " << What;
    }
};

TEST_F(DamagedFiles, AFileThatIsNotSettingsIsKeptAsideAndTheGameStartsAfresh) {
    QByteArray Binary;
    // 37 is odd, so I * 37 % 256 takes each byte value once in 256 steps: 0, 37, 74 and so on. The
    // 600 bytes thus hold zeros, control bytes and sequences that are not UTF-8.
    for (int I = 0; I < 600; ++I) Binary.append(char(I * 37 % 256));
    // A last line cut before its '=' or ']' is enough to refuse the whole file. In the last case
    // \xE9 opens a three-byte UTF-8 sequence, but a line end follows. An empty file counts as
    // damaged too, unlike a missing one, which is a first run without a message.
    const TDamageCase Cases[] = {
        {"truncated in a key", GoodFile + "Golf=1 2 0\nPyram"},
        {"truncated in a section", "[Options]\nVersion=2.2\nUser0=Ann\n[Stats fo"},
        {"empty", ""},
        {"blank", "\n\n  \n"},
        {"binary", Binary},
        {"text with a zero byte", GoodFile + QByteArray(1, '\0') + "Golf=1 1 0\n"},
        {"not UTF-8", "[Options]\nVersion=2.2\nUser0=Ren\xE9\n"},
    };
    for (const TDamageCase& C : Cases) {
        // A new folder and store for each case, so the one kept file and the one message can only
        // come from this load.
        QDir(ConfigFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
        WriteAll(IniPath(), C.Bytes);
        Stats = NewStore();
        TGameOptions O;
        // Differs from the default 55, so the comparison in ExpectKeptAside shows that the load
        // reset it.
        O.CardBack = 66;
        const bool FirstRun = Stats->ReadSettings(O);
        ExpectKeptAside(O, FirstRun, C.What);
        // value(0) gives an empty name for an empty list, where [0] would read out of range; the
        // loop gets here even when the helper has failed.
        EXPECT_EQ(ReadAll(QDir(ConfigFolder()).filePath(KeptFiles().value(0))), C.Bytes) << C.What;

        Stats->Names[0] = "Bob";
        ASSERT_TRUE(Stats->WriteSettings(O)) << C.What;
        EXPECT_EQ(Reload(O)->Names[0], "Bob") << C.What;
        EXPECT_EQ(KeptFiles().size(), 1) << C.What;
    }
}

TEST_F(DamagedFiles, ASettingsPathThatIsAFolderIsMovedAside) {
    // Makes Qmoor.Ini itself a folder, and one with contents, so the check below can tell that it
    // was moved whole and not replaced by an empty one.
    ASSERT_TRUE(QDir().mkpath(IniPath() + "/inside"));
    TGameOptions O;
    const bool FirstRun = Stats->ReadSettings(O);
    ExpectKeptAside(O, FirstRun, "folder");
    EXPECT_TRUE(QFileInfo(QDir(ConfigFolder()).filePath(KeptFiles()[0]) + "/inside").isDir());
    EXPECT_TRUE(Stats->WriteSettings(O));
    EXPECT_TRUE(QFileInfo(IniPath()).isFile());
}

TEST_F(DamagedFiles, AFileWithoutReadPermission) {
    WriteAll(IniPath(), GoodFile);
    ASSERT_TRUE(QFile::setPermissions(IniPath(), {}));
    TPermissionsHold Hold;
    // A trial open tells whether the permission bits bind this process. Root may read the file
    // regardless; if Hold is not active either, the case cannot be set up and is skipped.
    const bool Readable = QFile(IniPath()).open(QIODevice::ReadOnly);
    if (!Hold.Active && Readable) GTEST_SKIP() << "cannot take away root's right to read";
    ASSERT_FALSE(Readable);
    TGameOptions O;
    const bool FirstRun = Stats->ReadSettings(O);
    ExpectKeptAside(O, FirstRun, "no read permission");
    // A file that cannot be opened can be moved but not copied, and it keeps its empty permissions
    // when moved. The owner's rights must return before its bytes can be compared.
    ASSERT_TRUE(QFile::setPermissions(QDir(ConfigFolder()).filePath(KeptFiles()[0]),
                                      QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(ReadAll(QDir(ConfigFolder()).filePath(KeptFiles()[0])), GoodFile);
}

TEST_F(DamagedFiles, RootReadsAFileWithoutReadPermissionAsItIs) {
    if (geteuid() != 0) GTEST_SKIP() << "only root reads such a file";
    WriteAll(IniPath(), GoodFile);
    ASSERT_TRUE(QFile::setPermissions(IniPath(), {}));
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadSettings(O));
    EXPECT_EQ(O.CardBack, 60);
    EXPECT_EQ(Stats->Stats[0][gnKlondike], (Stat_Info{3, 10, 0}));
    EXPECT_TRUE(KeptFiles().isEmpty());
    EXPECT_TRUE(Stats->SettingsMessage().isEmpty());
}

TEST_F(DamagedFiles, UnreadableCountsStartFromZeroAndTheFileIsCopiedAsideOnce) {
    // A row needs exactly three whole numbers. Golf has two, Pyramid has a letter and Gaps has
    // four, so these start from zero, while Idiot's 7 8 9 loads as it stands.
    const QByteArray Bytes = GoodFile + "Golf=1 2\nPyramid=4 x 0\nGaps=1 2 3 4\nIdiot=7 8 9\n";
    WriteAll(IniPath(), Bytes);
    TGameOptions O;
    EXPECT_FALSE(Stats->ReadSettings(O));
    EXPECT_EQ(O.CardBack, 60); // the rest of the file is believed
    EXPECT_EQ(Stats->Stats[0][gnKlondike], (Stat_Info{3, 10, 0}));
    EXPECT_EQ(Stats->Stats[0][21], (Stat_Info{7, 8, 9}));
    EXPECT_EQ(Stats->Stats[0][gnGolf], Stat_Info{});
    EXPECT_EQ(Stats->Stats[0][29], Stat_Info{});
    EXPECT_EQ(Stats->Stats[0][18], Stat_Info{});
    ASSERT_EQ(KeptFiles().size(), 1);
    EXPECT_EQ(ReadAll(QDir(ConfigFolder()).filePath(KeptFiles()[0])), Bytes);
    // Unlike a file refused as a whole, this one stays in place and only a copy goes aside.
    EXPECT_EQ(IniText(), Bytes);
    EXPECT_TRUE(Stats->TakeSettingsMessage().contains(KeptFiles()[0]));

    Stats->Stats[0][gnGolf] = {1, 1, 0};
    ASSERT_TRUE(Stats->WriteSettings(O));
    EXPECT_TRUE(SectionLines(IniText(), "Stats for Ann").contains("Golf=1 1 0"));
    EXPECT_EQ(KeptFiles().size(), 1);
}

TEST_F(DamagedFiles, ASaveTheDiskRefusesLeavesTheOldFileAsItWas) {
    WriteAll(IniPath(), GoodFile);
    Stats->Names[0] = "Ann";
    Stats->Names[1] = "Bob";
    bool Saved;
    {
        // GoodFile is 89 bytes and was written before the limit. The new text, with a line per
        // game for two players, goes far beyond 100. The block ends the limit before the checks
        // run.
        TDiskFull Full(100);
        Saved = Stats->WriteSettings(TGameOptions{});
    }
    EXPECT_FALSE(Saved);
    EXPECT_FALSE(Stats->SaveError().isEmpty());
    EXPECT_EQ(IniText(), GoodFile);
    EXPECT_EQ(ConfigFiles(), QStringList{"Qmoor.Ini"});
}

TEST_F(DamagedFiles, ASaveIntoAFolderThatCannotBeWrittenFailsAndChangesNothing) {
    WriteAll(IniPath(), GoodFile);
    WriteAll(LegacyPath(), "[Stats for Old]\nGolf=1 1 0\n");
    TGameOptions O;
    ASSERT_TRUE(Stats->ReadLegacy(O));
    // An empty optional means the folder could not be closed to this process; otherwise it holds
    // the answer of the save.
    const std::optional<bool> Saved = SaveIntoAReadOnlyFolder(O);
    if (!Saved) GTEST_SKIP() << "cannot hold root to permission bits";
    EXPECT_FALSE(*Saved);
    EXPECT_EQ(IniText(), GoodFile);
    // The copy the import kept, and nothing else.
    ASSERT_EQ(ConfigFiles().size(), 2);
    EXPECT_TRUE(ConfigFiles()[1].startsWith("Qmoor.Ini.before-import-"));
    EXPECT_TRUE(QFileInfo::exists(LegacyPath())); // removed only after a save that worked
}

TEST_F(DamagedFiles, ASettingsFolderThatCannotBeMadeFailsTheSave) {
    QDir(ConfigFolder()).removeRecursively();
    // A plain file holds the folder's path, so the folder cannot be created. The save must fail
    // without removing what is in the way.
    WriteAll(ConfigFolder(), "a file where the folder should be");
    EXPECT_FALSE(Stats->WriteSettings(TGameOptions{}));
    EXPECT_EQ(ReadAll(ConfigFolder()), "a file where the folder should be");
}

} // namespace
