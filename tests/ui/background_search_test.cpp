// The search beside the table: its answer comes back on the window's thread, and an answer
// that was cancelled or overtaken never arrives.
#include "ui/background_search.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <chrono>
#include <vector>

namespace {

// Work that runs until it is stopped, then answers Value.
TBackgroundSearch::TWork UntilStopped(std::vector<int>& Got, int Value) {
    return [&Got, Value](const std::atomic<bool>& Stop) -> TBackgroundSearch::TAnswer {
        while (!Stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return [&Got, Value] { Got.push_back(Value); };
    };
}

TEST(BackgroundSearch, TheAnswerRunsOnTheWindowsThread) {
    TBackgroundSearch Search;
    QThread* AnsweredOn = nullptr;
    QThread* WorkedOn = nullptr;
    Search.Start([&](const std::atomic<bool>&) -> TBackgroundSearch::TAnswer {
        WorkedOn = QThread::currentThread();
        return [&] { AnsweredOn = QThread::currentThread(); };
    });
    EXPECT_TRUE(Search.Running());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Search.Running(); }, 5000));
    EXPECT_EQ(AnsweredOn, QThread::currentThread());
    EXPECT_NE(WorkedOn, QThread::currentThread());
}

TEST(BackgroundSearch, ACancelledSearchStopsAndNeverAnswers) {
    TBackgroundSearch Search;
    std::vector<int> Got;
    Search.Start(UntilStopped(Got, 1));
    Search.Cancel(); // returns only once the work has seen the stop
    EXPECT_FALSE(Search.Running());
    QTest::qWait(20);
    EXPECT_TRUE(Got.empty());
}

TEST(BackgroundSearch, ANewSearchOvertakesTheOneRunning) {
    TBackgroundSearch Search;
    std::vector<int> Got;
    Search.Start(UntilStopped(Got, 1));
    Search.Start([&Got](const std::atomic<bool>&) -> TBackgroundSearch::TAnswer {
        return [&Got] { Got.push_back(2); };
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Search.Running(); }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(Got, std::vector<int>{2});
}

// An answer already queued when the search is cancelled is dropped too.
TEST(BackgroundSearch, AnAnswerQueuedBeforeTheCancelIsDropped) {
    TBackgroundSearch Search;
    std::vector<int> Got;
    std::atomic<bool> Done = false;
    Search.Start([&](const std::atomic<bool>&) -> TBackgroundSearch::TAnswer {
        Done = true;
        return [&Got] { Got.push_back(1); };
    });
    while (!Done.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QThread::msleep(20); // the answer is queued by now, not yet run
    Search.Cancel();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Got.empty());
}

} // namespace
