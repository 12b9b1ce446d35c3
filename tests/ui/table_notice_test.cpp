// The notice line on the table: it shows, it expires, it keeps to the bottom edge, and it
// lets clicks through to the table.
#include "ui/table_notice.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

TEST(TableNotice, AnExpiringNoticeGoesAndAStandingOneStays) {
    QWidget Table;
    Table.resize(400, 300);
    Table.show();
    TTableNotice Notice(&Table);
    EXPECT_EQ(Notice.Shown(), QString());
    Notice.Show(QStringLiteral("brief"), 30);
    EXPECT_EQ(Notice.Shown(), QStringLiteral("brief"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Notice.Shown().isEmpty(); }, 2000));
    Notice.Show(QStringLiteral("standing"), 30);
    Notice.Show(QStringLiteral("standing"));
    QTest::qWait(80);
    EXPECT_EQ(Notice.Shown(), QStringLiteral("standing"));
}

TEST(TableNotice, ItKeepsToTheBottomEdgeAndTakesNoClicks) {
    QWidget Table;
    Table.resize(400, 300);
    Table.show();
    TTableNotice Notice(&Table);
    Notice.Show(QStringLiteral("Looking"));
    EXPECT_EQ(Notice.geometry().bottom(), 300 - 4 - 1);
    Table.resize(500, 200);
    EXPECT_EQ(Notice.geometry().bottom(), 200 - 4 - 1);
    EXPECT_TRUE(Notice.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Shown while the window is still being made, it keeps to the edge of the table's final size.
TEST(TableNotice, ShownBeforeTheTableItFollowsTheTablesFirstSize) {
    QWidget Table;
    TTableNotice Notice(&Table);
    Notice.Show(QStringLiteral("Looking"));
    Table.resize(500, 200);
    Table.show();
    EXPECT_EQ(Notice.Shown(), QStringLiteral("Looking"));
    EXPECT_EQ(Notice.geometry().bottom(), 200 - 4 - 1);
}

} // namespace
