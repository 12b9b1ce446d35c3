// The end of the desktop session: SIGTERM, SIGHUP and SIGINT reach the event loop as one Ended.
#include "ui/session_end.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>

TEST(SessionEnd, SignalsBecomeOneEndedInTheEventLoop) {
    ASSERT_TRUE(TSessionEnd::Install());
    TSessionEnd End;
    int Ended = 0;
    QObject::connect(&End, &TSessionEnd::Ended, [&] { ++Ended; });
    // The process lives on: the handler only notes the signal.
    ASSERT_EQ(raise(SIGTERM), 0);
    ASSERT_EQ(raise(SIGHUP), 0);
    EXPECT_EQ(Ended, 0); // nothing happens inside the handler
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended > 0; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(Ended, 1); // both signals were read at once
    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended == 2; }, 5000));
    ASSERT_EQ(raise(SIGINT), 0); // Ctrl+C in the terminal
    EXPECT_TRUE(QTest::qWaitFor([&] { return Ended == 3; }, 5000));
}
