#pragma once

// Shared by the store's tests: a store whose settings folder and current folder are
// folders of a temporary folder, and small file helpers.
#include "store/all_stats.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

inline QByteArray ReadAll(const QString& Path) {
    QFile F(Path);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

inline void WriteAll(const QString& Path, const QByteArray& Bytes) {
    QFile F(Path);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Path.toStdString();
    ASSERT_EQ(F.write(Bytes), Bytes.size());
}

// The lines of one section of a settings file's text, without its header.
inline QStringList SectionLines(const QByteArray& Text, const QString& Section) {
    QStringList Out;
    bool In = false;
    for (const QString& Line : QString::fromUtf8(Text).split('\n')) {
        if (Line.startsWith('['))
            In = Line == '[' + Section + ']';
        else if (In && !Line.isEmpty())
            Out << Line;
    }
    return Out;
}

// While it lives, the process is held to file permission bits even when it runs as root
// (as the tests here do): the capabilities that override them are out of effect.
class TPermissionsHold {
public:
    TPermissionsHold() {
        if (syscall(SYS_capget, &Header, Saved) != 0) return;
        __user_cap_data_struct Held[2] = {Saved[0], Saved[1]};
        Held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        Active = syscall(SYS_capset, &Header, Held) == 0;
    }
    ~TPermissionsHold() {
        if (Active) syscall(SYS_capset, &Header, Saved);
    }
    bool Active = false;

private:
    __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Saved[2]{};
};

class StoreFiles : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        ASSERT_TRUE(QDir(Temp.path()).mkpath("config"));
        ASSERT_TRUE(QDir(Temp.path()).mkpath("cwd"));
        Stats = NewStore();
    }

    std::unique_ptr<All_Stats> NewStore() const {
        auto S = std::make_unique<All_Stats>();
        S->SetSettingsFolder(ConfigFolder());
        S->SetLegacyFolder(Temp.filePath("cwd"));
        return S;
    }

    QString ConfigFolder() const { return Temp.filePath("config"); }
    QString IniPath() const { return Temp.filePath("config/Qmoor.Ini"); }
    QString LegacyPath() const { return Temp.filePath("cwd/patience.ini"); }
    QByteArray IniText() const { return ReadAll(IniPath()); }
    QStringList ConfigFiles() const {
        return QDir(ConfigFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }
    QStringList KeptFiles() const {
        return QDir(ConfigFolder())
            .entryList({"Qmoor.Ini.damaged-*"}, QDir::AllEntries | QDir::System, QDir::Name);
    }

    // Saves O with the settings folder read-only for that save alone, the process held to
    // the permission bits; the answer is none where it runs as root and cannot be held.
    std::optional<bool> SaveIntoAReadOnlyFolder(const TGameOptions& O) {
        EXPECT_TRUE(QFile::setPermissions(ConfigFolder(), QFile::ReadOwner | QFile::ExeOwner));
        std::optional<bool> Saved;
        {
            TPermissionsHold Hold;
            if (Hold.Active || geteuid() != 0) Saved = Stats->WriteSettings(O);
        }
        EXPECT_TRUE(QFile::setPermissions(ConfigFolder(),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return Saved;
    }

    // A fresh store loading the settings file, as at the next start.
    std::unique_ptr<All_Stats> Reload(TGameOptions& O, bool* FirstRun = nullptr) const {
        auto S = NewStore();
        const bool First = S->ReadSettings(O);
        if (FirstRun) *FirstRun = First;
        return S;
    }

    QTemporaryDir Temp;
    std::unique_ptr<All_Stats> Stats;
};
