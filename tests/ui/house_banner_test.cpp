// Our own banner library, the one that ships beside the program, through the control: it
// starts, stays off the network, draws a banner at every format, changes on a click and once
// every display time.
#include "tests/ui/ad_fixture.h"

#include "draw/canvas.h"

#include <QSet>

namespace {

class HouseBannerTest : public TAdTest {
protected:
    TAdImage& MakeStarted() {
        TAdImage& B = Make(QStringLiteral(QUELLMOOR_BIN_DIR));
        EXPECT_TRUE(Messages.isEmpty()) << qPrintable(Messages.join('\n'));
        EXPECT_TRUE(B.Start());
        return B;
    }
    // What the control shows now.
    QImage Shown() { return Banner->grab().toImage(); }
};

int Colours(const QImage& Image) {
    QSet<QRgb> Seen;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) Seen.insert(Image.pixel(X, Y));
    return int(Seen.size());
}

} // namespace

TEST_F(HouseBannerTest, StaysOffTheNetworkAndIdle) {
    TAdImage& B = MakeStarted();
    EXPECT_EQ(B.Status(), TAdStatusSet{adiIdle});
    EXPECT_FALSE(B.NetworkIsUp());
    B.SetNetworkIsUp(true);
    EXPECT_FALSE(B.NetworkIsUp());
    EXPECT_EQ(B.Status(), TAdStatusSet{adiIdle});
}

TEST_F(HouseBannerTest, DrawsNothingBeforeItStarts) {
    TAdImage& B = Make(QStringLiteral(QUELLMOOR_BIN_DIR));
    EXPECT_TRUE(B.Status().Empty());
    Show();
    const QImage Before = Shown();
    EXPECT_EQ(Colours(Before), 1);
    EXPECT_EQ(Before.pixel(0, 0), TableGreen);
}

TEST_F(HouseBannerTest, DrawsABannerAtEveryFormat) {
    TAdImage& B = MakeStarted();
    Parent->resize(600, 400);
    Show();
    for (int S = 0; S < 12; ++S) {
        B.SetSize(TAdImageSize(S));
        const QImage Picture = Shown();
        const TAdDimensions D = AdDimensions(TAdImageSize(S));
        ASSERT_EQ(Picture.size(), QSize(D.Width, D.Height)) << S;
        // The whole banner is drawn, and it holds more than a plain panel: a frame, a badge
        // and text.
        EXPECT_GT(Colours(Picture), 20) << S;
        EXPECT_EQ(Picture.pixel(0, 0), B.Picture().pixel(0, 0)) << S;
        EXPECT_NE(Picture.pixel(0, 0), TableGreen) << S;
        EXPECT_NE(Picture.pixel(D.Width - 1, D.Height - 1), TableGreen) << S;
    }
}

TEST_F(HouseBannerTest, AClickShowsTheNextBannerAndIsCounted) {
    TAdImage& B = MakeStarted();
    int Counted = 0;
    B.OnAdCounted = [&](TAdImage*) { ++Counted; };
    Show();
    const QImage First = Shown();
    B.Click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counted == 1; }));
    const QImage Second = Shown();
    EXPECT_NE(Second, First);
    // The banners come round again after every one has been shown.
    int Clicks = 1;
    for (; Shown() != First && Clicks < 100; ++Clicks) B.Click();
    EXPECT_GT(Clicks, 40);
    EXPECT_LT(Clicks, 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Counted == Clicks; }));
}

// With a display time of one second, the banner changes about once a second by itself, and
// no more often.
TEST_F(HouseBannerTest, ChangesOnceEveryDisplayTime) {
    TAdImage& B = MakeStarted();
    Show();
    int Paints = 0;
    struct TCounter : QObject {
        int* Count;
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == QEvent::Paint) ++*Count;
            return false;
        }
    } Counter;
    Counter.Count = &Paints;
    QImage Last = Shown();
    B.installEventFilter(&Counter);
    B.SetMinimumAdDisplayTime(1);
    QTest::qWait(3500);
    B.removeEventFilter(&Counter);
    EXPECT_GE(Paints, 2);
    EXPECT_LE(Paints, 4);
    EXPECT_NE(Shown(), Last);
}
