// A failing disk at save time: every system call of a save fails in turn, with each error a
// disk or a file system gives. After each, the settings file is the old one or the new one,
// whole; a failed save says why; nothing is left beside the file; the next save works.
#include "store/safe_write.h"
#include "store_files.h"

#include <fcntl.h>

#include <cerrno>

namespace {

enum TStep { stOpen, stWrite, stFsync, stClose, stLink, stRename };
const char* const StepNames[] = {"open", "write", "fsync", "close", "link", "rename"};

// The fault in force: the Nth call of Step fails with Errno. Unnamed false plays a file
// system without unnamed files; Short makes every write take at most a few bytes.
struct TFault {
    TStep Step = stOpen;
    int Errno = 0;
    int Nth = 1;
    bool Unnamed = true;
    bool Short = false;
};

TFault Fault;
int Calls[6];

bool Fires(TStep Step) {
    if (Fault.Errno == 0 || Fault.Step != Step || ++Calls[Step] != Fault.Nth) return false;
    errno = Fault.Errno;
    return true;
}

const TFileOps System = SystemFileOps();

int Open(const char* Path, int Flags, mode_t Mode) {
    if (!Fault.Unnamed && (Flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return Fires(stOpen) ? -1 : System.Open(Path, Flags, Mode);
}
ssize_t Write(int Fd, const void* Data, size_t Size) {
    return Fires(stWrite) ? -1
                          : System.Write(Fd, Data, Fault.Short ? std::min<size_t>(Size, 7) : Size);
}
int Fsync(int Fd) {
    return Fires(stFsync) ? -1 : System.Fsync(Fd);
}
// A failing close still lets the descriptor go, as the system's does.
int Close(int Fd) {
    const int Result = System.Close(Fd);
    return Fires(stClose) ? -1 : Result;
}
int Link(int Fd, const char* To) {
    return Fires(stLink) ? -1 : System.Link(Fd, To);
}
int Rename(const char* From, const char* To) {
    return Fires(stRename) ? -1 : System.Rename(From, To);
}

class SaveFaults : public StoreFiles {
protected:
    void SetUp() override {
        StoreFiles::SetUp();
        FileOps() = {Open, Write, Fsync, Close, Link, Rename};
        Fault = {};
    }
    void TearDown() override { FileOps() = SystemFileOps(); }

    // A store that has loaded the old file and has played since.
    void PlayOnTheOldFile() {
        QDir(ConfigFolder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
        WriteAll(IniPath(), Old);
        Stats = NewStore();
        ASSERT_FALSE(Stats->ReadSettings(Options));
        Stats->AddPlayed(0, gnGolf, 1);
        Stats->AddWon(0, gnGolf);
    }

    // Saves under Fault; answers whether the save said it worked, after checking that the
    // file is the old one after a failure and the new one after a success.
    bool SaveAndCheck(const std::string& Case) {
        std::fill(std::begin(Calls), std::end(Calls), 0);
        const bool Saved = Stats->WriteSettings(Options);
        const TFault Was = Fault;
        Fault = {};
        EXPECT_EQ(Saved, Stats->SaveError().isEmpty()) << Case;
        EXPECT_EQ(ConfigFiles(), QStringList{"Qmoor.Ini"}) << Case << ": left beside it";
        const QByteArray After = IniText();
        EXPECT_TRUE(Stats->WriteSettings(Options)) << Case << ": the next save";
        const QByteArray New = IniText();
        EXPECT_NE(New, Old);
        EXPECT_EQ(After, Saved ? New : Old) << Case;
        Fault = Was;
        return Saved;
    }

    const QByteArray Old = "[Options]\nVersion=2.2\nUser0=Ann\n[Stats for Ann]\nGolf=1 2 0\n";
    TGameOptions Options;
};

TEST_F(SaveFaults, EveryCallOfASaveThatFailsLeavesTheOldFileWholeAndIsTold) {
    const int Errors[] = {ENOSPC, EIO, EDQUOT, EACCES, EXDEV};
    int Cases = 0;
    for (const bool Unnamed : {true, false})
        for (const TStep Step : {stOpen, stWrite, stFsync, stClose, stLink, stRename}) {
            if (!Unnamed && Step == stLink) continue; // a named file needs no link
            for (const int Error : Errors)
                for (const bool Short : {false, true}) {
                    if (Short && Step != stWrite) continue;
                    PlayOnTheOldFile();
                    // With short writes, the write that fails comes after some have worked.
                    Fault = {Step, Error, Short ? 3 : 1, Unnamed, Short};
                    const std::string Case = std::string(StepNames[Step]) + " " + strerror(Error) +
                                             (Unnamed ? "" : ", named") +
                                             (Short ? ", after short writes" : "");
                    EXPECT_FALSE(SaveAndCheck(Case)) << Case << ": the fault was not seen";
                    EXPECT_EQ(Calls[Step], Fault.Nth) << Case << ": the call was never made";
                    ++Cases;
                }
        }
    EXPECT_EQ(Cases, 65);
}

TEST_F(SaveFaults, WritesThatTakeAFewBytesAtATimeStillSaveEverything) {
    for (const bool Unnamed : {true, false}) {
        PlayOnTheOldFile();
        Fault = {stWrite, 0, 1, Unnamed, true};
        EXPECT_TRUE(SaveAndCheck(Unnamed ? "short writes" : "short writes, named"));
        EXPECT_TRUE(SectionLines(IniText(), "Stats for Ann").contains("Golf=2 3 0"));
    }
}

TEST_F(SaveFaults, AFolderThatCannotBeWrittenFailsTheSaveAndKeepsTheFile) {
    PlayOnTheOldFile();
    const std::optional<bool> Saved = SaveIntoAReadOnlyFolder(Options);
    if (!Saved) GTEST_SKIP() << "cannot hold root to permission bits";
    EXPECT_FALSE(*Saved);
    EXPECT_TRUE(Stats->SaveError().contains("Permission denied"))
        << Stats->SaveError().toStdString();
    EXPECT_EQ(IniText(), Old);
    EXPECT_EQ(ConfigFiles(), QStringList{"Qmoor.Ini"});
    EXPECT_TRUE(Stats->WriteSettings(Options));
}

// The new file keeps the permissions of the one it replaces.
TEST_F(SaveFaults, TheNewFileHasTheOldOnesPermissions) {
    for (const bool Unnamed : {true, false}) {
        PlayOnTheOldFile();
        ASSERT_TRUE(QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner));
        Fault.Unnamed = Unnamed;
        ASSERT_TRUE(Stats->WriteSettings(Options));
        EXPECT_EQ(QFile::permissions(IniPath()),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
}

} // namespace
