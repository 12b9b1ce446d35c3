// A game belongs to the thread that plays it: two games on two threads at once play exactly
// as they do one after the other.

#include "tests/support/test_data.h"
#include "tools/cli/cli_window.h"
#include "tools/cli/script.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <thread>
#include <vector>

namespace {

struct TTranscript {
    int GameNo = 0;
    uint32_t DealNo = 0;
    QString Script;
};

// Every driver transcript of the test data: "# play GAME DEAL" on its first line.
std::vector<TTranscript> Transcripts() {
    std::vector<TTranscript> All;
    const QDir Folder(TestDataPath("transcripts"));
    for (const QString& Name : Folder.entryList({"*.script"}, QDir::Files, QDir::Name)) {
        QFile F(Folder.filePath(Name));
        if (!F.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QString Text = QString::fromUtf8(F.readAll());
        const QStringList Head = Text.section('\n', 0, 0).split(' ', Qt::SkipEmptyParts);
        if (Head.size() < 4 || Head[1] != "play") continue;
        All.push_back({Head[2].toInt(), QString(Head[3]).remove(':').toUInt(), Text});
    }
    return All;
}

// What the driver prints for the transcript, played on a window of this thread's own.
QStringList Play(const TTranscript& T) {
    TCliWindow Window;
    QStringList Printed;
    Window.GetHost().Out = [&Printed](const QString& Line) { Printed << Line; };
    Window.OpenDeal(T.GameNo, T.DealNo);
    Window.RunTimerDown();
    QString Text = T.Script;
    QTextStream In(&Text);
    TScript Script(Window);
    if (!Script.Run(In)) Printed << "error: " + Script.Error;
    return Printed;
}

TEST(GameThreads, TwoGamesOnTwoThreadsPlayAsOneAfterTheOther) {
    const std::vector<TTranscript> All = Transcripts();
    ASSERT_GE(All.size(), 5u);
    std::vector<QStringList> Alone;
    for (const TTranscript& T : All) Alone.push_back(Play(T));

    // Both threads play every transcript, in opposite orders, so that different games and
    // the same game meet at the same moment.
    std::vector<QStringList> Forward(All.size()), Backward(All.size());
    std::thread First([&] {
        for (size_t I = 0; I < All.size(); ++I) Forward[I] = Play(All[I]);
    });
    std::thread Second([&] {
        for (size_t I = All.size(); I-- > 0;) Backward[I] = Play(All[I]);
    });
    First.join();
    Second.join();
    for (size_t I = 0; I < All.size(); ++I) {
        EXPECT_FALSE(Alone[I].isEmpty());
        EXPECT_EQ(Forward[I], Alone[I]) << "transcript " << I;
        EXPECT_EQ(Backward[I], Alone[I]) << "transcript " << I;
    }
}

} // namespace
