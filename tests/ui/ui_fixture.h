#pragma once

#include "engine/game.h"
#include "store/all_stats.h"
#include "ui/dialog_runner.h"
#include "ui/pat_form.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

// Shows each dialog without a modal loop, lets the test act on it, and writes down every
// dialog and message box.
class TScriptRunner : public TDialogRunner {
public:
    using TScript = std::function<void(QDialog&)>;

    // Acted on the dialogs in turn; a dialog without a script is cancelled.
    std::deque<TScript> Scripts;
    QStringList Dialogs;  // class names, in order
    QStringList Messages; // "caption: text"
    QStringList Details;

    int Run(QDialog& D) override {
        Dialogs << QString::fromUtf8(D.metaObject()->className());
        D.show();
        if (!Scripts.empty()) {
            const TScript S = Scripts.front();
            Scripts.pop_front();
            S(D);
        }
        if (D.isVisible()) D.reject();
        return D.result();
    }
    void Message(QWidget*, const QString& Caption, const QString& Text, QMessageBox::Icon,
                 const QString& Detail) override {
        Messages << Caption + ": " + Text;
        Details << Detail;
    }
};

// A main window on a settings folder of its own, with the first-run dialogs off unless a
// test writes other settings.
class TFormTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        ASSERT_TRUE(QDir(Temp.path()).mkpath("config"));
        ASSERT_TRUE(QDir(Temp.path()).mkpath("cwd"));
    }
    void TearDown() override { Form.reset(); }

    QString ConfigFolder() const { return Temp.filePath("config"); }
    QString IniPath() const { return Temp.filePath("config/Qmoor.Ini"); }
    QString HelpPath = QStringLiteral(QUELLMOOR_BIN_DIR "/Qmoor.hlp");
    // The banner library the window loads: the tests' fake unless a test says otherwise.
    QString AdFolder = QStringLiteral(QUELLMOOR_FAKE_ADVERT_DIR "/whole");

    void WriteIni(const QByteArray& Text) {
        QFile F(IniPath());
        ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
        F.write(Text);
    }
    QByteArray ReadIni() const {
        QFile F(IniPath());
        return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
    }
    // Settings of a player who has been here before and is not asked his name.
    // Auto-move is off unless asked for, so that no card flies unless a test wants it to.
    void WriteQuietIni(const QByteArray& More = {}, bool AutoMove = false) {
        WriteIni("[Options]\nVersion=2.2\nInitial=Klondike\nAsk4Name=0\nUser0=Ann\nAutoMove=" +
                 QByteArray(AutoMove ? "1" : "0") + "\n" + More);
    }

    void Start() {
        TFormSetup S;
        S.SettingsFolder = ConfigFolder();
        S.LegacyFolder = Temp.filePath("cwd");
        S.HelpPath = HelpPath;
        S.AdFolder = AdFolder;
        S.Runner = &Runner;
        Form = std::make_unique<TPatForm>(S);
    }
    // Closes the window as the player would, and starts the program again.
    void Restart() {
        Form->close();
        Form.reset();
        Start();
    }

    TGame& G() { return Form->GetGame(); }
    All_Stats& Stats() { return Form->GetStats(); }
    Stat_Info& Record(int Player, int GameNo) {
        return Stats().Stats[size_t(Player)][size_t(GameNo)];
    }
    Stat_Info& Current() { return Record(G().PlayerIndex, G().GetGameIndex()); }

    QTemporaryDir Temp;
    TScriptRunner Runner;
    std::unique_ptr<TPatForm> Form;
};
