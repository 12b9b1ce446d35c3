// The banner in the main window: set up at creation, started on the first paint, centred
// at the top of the table, and a window that plays on without its library.
#include "tests/ui/ad_fixture.h"
#include "tests/ui/ui_fixture.h"

#include "ui/table_view.h"

namespace {

class FormBannerTest : public TFormTest {
protected:
    void SetUp() override {
        TFormTest::SetUp();
        WriteQuietIni();
    }
    QStringList BannerMessages() const {
        return Runner.Messages.filter(QStringLiteral("Assertion Failed: "));
    }

    TFakeAdvert Fake;
};

} // namespace

TEST_F(FormBannerTest, TheWindowSetsTheBannerUpAndStartsItOnTheFirstPaint) {
    Start();
    TAdImage& B = Form->AdImage();
    EXPECT_FALSE(B.AutoLoad());
    EXPECT_TRUE(B.Options().Empty());
    EXPECT_EQ(B.ProgramID(), 342);
    EXPECT_EQ(B.Size(), ADS468x60);
    EXPECT_EQ(B.parentWidget(), &Form->Table());
    EXPECT_TRUE(BannerMessages().isEmpty());
    EXPECT_EQ(Fake.State().CallCount, 0);
    Form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fake.Count("_Paint") > 0; }));
    EXPECT_TRUE(B.Started());
    EXPECT_EQ(Fake.Args("_Startup"), (std::vector<std::int64_t>{0, 342, 1, 0}));
    EXPECT_EQ(B.geometry(), QRect((Form->Table().width() - 468) / 2, 0, 468, 60));
    EXPECT_EQ(Form->BannerBounds(), B.geometry());
    // Later paints start nothing again.
    Form->FormPaint();
    Form->Table().repaint();
    EXPECT_EQ(Fake.Count("_Startup"), 1);
    // A banner that starts sets nothing about the network.
    EXPECT_EQ(Fake.Count("_SetNetworkState"), 0);
}

TEST_F(FormBannerTest, AFailedStartTellsTheBannerTheNetworkIsDown) {
    Fake.Refuse("_SetBandwidthThrottle");
    Start();
    Form->FormPaint();
    EXPECT_EQ(Fake.Names().mid(4), (QStringList{"_SetBandwidthThrottle", "_SetNetworkState"}));
    EXPECT_EQ(Fake.Args("_SetNetworkState"), std::vector<std::int64_t>{0});
}

// Unstarted, the banner passes nothing on, not even that the network is down.
TEST_F(FormBannerTest, ARefusedStartLeavesTheBannerUnstarted) {
    Fake.Refuse("_Startup");
    Start();
    Form->FormPaint();
    EXPECT_FALSE(Form->AdImage().Started());
    EXPECT_EQ(Fake.Names(), QStringList{"_Startup"});
}

TEST_F(FormBannerTest, WithoutItsLibraryTheWindowTellsSoAndPlaysOn) {
    QTemporaryDir Empty;
    AdFolder = Empty.path();
    Start();
    EXPECT_EQ(BannerMessages(), MissingLibraryMessages());
    EXPECT_EQ(Runner.Messages.size(), 17);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_FALSE(Form->AdImage().Started());
    const int Played = Current().Played;
    Form->NewMItmClick();
    QTest::mouseClick(&Form->Table(), Qt::LeftButton, {}, QPoint(2, Form->Table().height() - 3));
    EXPECT_TRUE(G().IsPlayed());
    EXPECT_EQ(Current().Played, Played); // the untouched deal was taken back, the new one counted
    EXPECT_EQ(Runner.Messages.size(), 17);
}

// A click on the banner is the banner's, not the table's.
TEST_F(FormBannerTest, AClickOnTheBannerDoesNotPlay) {
    Start();
    Form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->AdImage().Started(); }));
    // Through the window, which sends the click to whatever lies under the pointer.
    const QPoint P = Form->Table().mapTo(Form.get(), Form->BannerBounds().center());
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, {}, P);
    EXPECT_EQ(Fake.Count("_OnClick"), 1);
    EXPECT_FALSE(G().IsPlayed());
}

TEST_F(FormBannerTest, ClosingTheWindowShutsTheBannerDown) {
    Start();
    Form->FormPaint();
    Form->close();
    Form.reset();
    EXPECT_EQ(Fake.Names().last(), "_Shutdown");
}
