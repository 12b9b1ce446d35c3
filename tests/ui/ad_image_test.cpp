// The banner control with the fake library: creation, the start and what it hands over,
// the setters and queries, painting, clicks, callbacks, and shutting down.
#include "tests/ui/ad_fixture.h"

#include "draw/canvas.h"

#include <QMouseEvent>
#include <QThread>

#include <thread>

namespace {

const QStringList StartCalls{"_Startup",
                             "_SetCallback",
                             "_SetNetworkCallback",
                             "_SetAdRecordedCallback",
                             "_SetBandwidthThrottle",
                             "_SetMinimumAdDisplayTime"};

class AdImageTest : public TAdTest {
protected:
    TFakeAdvert Fake;
    TAdImage& Make() { return TAdTest::Make(Fake.Folder()); }
};

} // namespace

TEST_F(AdImageTest, CreationSetsTheDefaultsAndCallsNothing) {
    TAdImage& B = Make();
    EXPECT_TRUE(B.AutoLoad());
    EXPECT_TRUE(B.Options().Empty());
    EXPECT_EQ(B.ProgramID(), 0);
    EXPECT_EQ(B.BandwidthThrottle(), 2147483647);
    EXPECT_EQ(B.MinimumAdDisplayTime(), 0);
    EXPECT_EQ(B.Size(), ADS468x60);
    EXPECT_EQ(B.size(), QSize(468, 60));
    EXPECT_FALSE(B.Started());
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_EQ(Fake.State().CallCount, 0);
    // A light child: no window of its own, opaque, on its parent.
    EXPECT_FALSE(B.testAttribute(Qt::WA_NativeWindow));
    EXPECT_TRUE(B.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(B.parentWidget(), Parent.get());
}

TEST_F(AdImageTest, StartHandsOverTheSettingsInOrder) {
    TAdImage& B = Make();
    B.SetProgramID(342);
    ASSERT_TRUE(B.Start());
    EXPECT_TRUE(B.Started());
    EXPECT_EQ(Fake.Names(), StartCalls);
    EXPECT_EQ(Fake.Args("_Startup"), (std::vector<std::int64_t>{0, 342, 1, 0}));
    for (const char* Name : {"_SetCallback", "_SetNetworkCallback", "_SetAdRecordedCallback"})
        EXPECT_EQ(Fake.Args(Name), std::vector<std::int64_t>{1}) << Name;
    for (void* Control : Fake.State().Controls) EXPECT_EQ(Control, &B);
    EXPECT_EQ(Fake.Args("_SetBandwidthThrottle"), std::vector<std::int64_t>{2147483647});
    EXPECT_EQ(Fake.Args("_SetMinimumAdDisplayTime"), std::vector<std::int64_t>{0});
    EXPECT_TRUE(Fake.State().HandleIsOwn);
    EXPECT_TRUE(Fake.State().ContextAsDocumented);
    EXPECT_FALSE(Fake.State().ContextChanged);
}

TEST_F(AdImageTest, StartHandsOverTheFormatOptionsAndSettingsSetBefore) {
    TAdImage& B = Make();
    B.SetSize(ADS120x240);
    B.SetOptions({adoNoConnect, adoDelayedStartup});
    B.SetBandwidthThrottle(4000);
    B.SetMinimumAdDisplayTime(45);
    EXPECT_EQ(Fake.State().CallCount, 0); // stored only, before the start
    ASSERT_TRUE(B.Start());
    EXPECT_EQ(Fake.Args("_Startup"), (std::vector<std::int64_t>{0, 0, 11, 5}));
    EXPECT_EQ(Fake.Args("_SetBandwidthThrottle"), std::vector<std::int64_t>{4000});
    EXPECT_EQ(Fake.Args("_SetMinimumAdDisplayTime"), std::vector<std::int64_t>{45});
}

TEST_F(AdImageTest, StartStopsAtTheFirstCallThatFails) {
    for (int Refused = 0; Refused < StartCalls.size(); ++Refused) {
        SCOPED_TRACE(StartCalls[Refused].toStdString());
        Fake.State() = fake_advert{};
        Fake.Refuse(qPrintable(StartCalls[Refused]));
        TAdImage& B = Make();
        EXPECT_FALSE(B.Start());
        EXPECT_EQ(Fake.Names(), StartCalls.mid(0, Refused + 1));
        // Only a refused start leaves the control unstarted.
        EXPECT_EQ(B.Started(), Refused > 0);
        Banner.reset();
        EXPECT_EQ(Fake.Count("_Shutdown"), Refused > 0 ? 1 : 0);
    }
}

TEST_F(AdImageTest, SettersReachTheLibraryOnlyOnceStarted) {
    TAdImage& B = Make();
    B.SetNetworkIsUp(true);
    B.SetBandwidthThrottle(7);
    EXPECT_EQ(Fake.State().CallCount, 0);
    ASSERT_TRUE(B.Start());
    Fake.ForgetCalls();
    B.SetBandwidthThrottle(1200);
    B.SetMinimumAdDisplayTime(30);
    B.SetNetworkIsUp(true);
    B.SetNetworkIsUp(false);
    EXPECT_EQ(Fake.Names(), (QStringList{"_SetBandwidthThrottle", "_SetMinimumAdDisplayTime",
                                         "_SetNetworkState", "_SetNetworkState"}));
    EXPECT_EQ(Fake.Args("_SetBandwidthThrottle"), std::vector<std::int64_t>{1200});
    EXPECT_EQ(Fake.Args("_SetMinimumAdDisplayTime"), std::vector<std::int64_t>{30});
    EXPECT_EQ(Fake.State().Calls[2].Args[0], 1);
    EXPECT_EQ(Fake.State().Calls[3].Args[0], 0);
    EXPECT_EQ(B.BandwidthThrottle(), 1200);
    EXPECT_EQ(B.MinimumAdDisplayTime(), 30);
}

TEST_F(AdImageTest, NetworkIsUpOnlyWhenStartedAndTheLibrarySaysSo) {
    Fake.State().ConnectAnswer = 1;
    TAdImage& B = Make();
    EXPECT_FALSE(B.NetworkIsUp());
    EXPECT_EQ(Fake.Count("_IsConnectOkay"), 0);
    ASSERT_TRUE(B.Start());
    EXPECT_TRUE(B.NetworkIsUp());
    Fake.State().ConnectAnswer = 0;
    EXPECT_FALSE(B.NetworkIsUp());
    Fake.State().ConnectAnswer = 1;
    Fake.Refuse("_IsConnectOkay");
    EXPECT_FALSE(B.NetworkIsUp());
    EXPECT_EQ(Fake.Count("_IsConnectOkay"), 3);
}

TEST_F(AdImageTest, StatusIsEmptyBeforeAStartAndThenWhatTheLibraryReports) {
    Fake.State().StatusWord = 0x1 | 0x20 | 0x1000 | 0x400; // 0x400 means nothing
    TAdImage& B = Make();
    EXPECT_TRUE(B.Status().Empty());
    ASSERT_TRUE(B.Start());
    EXPECT_EQ(B.Status(), (TAdStatusSet{adiWinsockStarted, adiConnectHasWorked, adiIdle}));
    EXPECT_EQ(Fake.Args("_GetStatus"), std::vector<std::int64_t>{0});
}

TEST_F(AdImageTest, AutoLoadStartsWhenLoaded) {
    TAdImage& B = Make();
    B.SetAutoLoad(false);
    B.Loaded();
    EXPECT_EQ(Fake.State().CallCount, 0);
    B.SetAutoLoad(true);
    B.Loaded();
    EXPECT_TRUE(B.Started());
    EXPECT_EQ(Fake.Names(), StartCalls);
}

TEST_F(AdImageTest, ShutsTheLibraryDownOnlyWhenStarted) {
    Make();
    Banner.reset();
    EXPECT_EQ(Fake.State().CallCount, 0);
    TAdImage& B = Make();
    ASSERT_TRUE(B.Start());
    Banner.reset();
    EXPECT_EQ(Fake.Names().last(), "_Shutdown");
    EXPECT_EQ(Fake.Count("_Shutdown"), 1);
}

TEST_F(AdImageTest, PaintLetsTheLibraryDrawAtTheControlsSize) {
    TAdImage& B = Make();
    B.SetBounds(10, 0, 130, 100);
    Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fake.Count("_Paint") > 0; }));
    EXPECT_EQ(Fake.Args("_Paint"), (std::vector<std::int64_t>{120, 90, 480, 0, 0}));
    EXPECT_EQ(B.Picture().size(), QSize(120, 90));
    EXPECT_EQ(B.grab().toImage().pixel(60, 45), 0xFF3060C0);
}

// The table shows through wherever the library leaves the picture transparent.
TEST_F(AdImageTest, PaintShowsTheTableWhereTheLibraryDrawsNothing) {
    Fake.State().PaintColour = 0;
    TAdImage& B = Make();
    Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fake.Count("_Paint") > 0; }));
    const QImage Shown = B.grab().toImage();
    EXPECT_EQ(Shown.pixel(0, 0), TableGreen);
    EXPECT_EQ(Shown.pixel(467, 59), TableGreen);
}

TEST_F(AdImageTest, AClickRaisesOnClickThenTellsTheLibrary) {
    TAdImage& B = Make();
    int LibraryCallsAtOnClick = -1;
    B.OnClick = [&](TAdImage* Sender) {
        EXPECT_EQ(Sender, &B);
        LibraryCallsAtOnClick = Fake.Count("_OnClick");
    };
    Show();
    QTest::mouseClick(&B, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(LibraryCallsAtOnClick, 0);
    EXPECT_EQ(Fake.Count("_OnClick"), 1);
    // Neither the right button nor a release away from the control is a click.
    QTest::mouseClick(&B, Qt::RightButton, {}, QPoint(100, 30));
    QTest::mousePress(&B, Qt::LeftButton, {}, QPoint(100, 30));
    QTest::mouseRelease(&B, Qt::LeftButton, {}, QPoint(100, 90));
    EXPECT_EQ(Fake.Count("_OnClick"), 1);
}

// Without double clicks, a quick second click is a click like the first.
TEST_F(AdImageTest, ADoubleClickIsTwoClicks) {
    TAdImage& B = Make();
    Show();
    const QPointF P(50, 20);
    const auto Send = [&](QEvent::Type Type) {
        QMouseEvent E(Type, P, B.mapToGlobal(P), Qt::LeftButton,
                      Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&B, &E);
    };
    for (QEvent::Type T : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                           QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
        Send(T);
    EXPECT_EQ(Fake.Count("_OnClick"), 2);
}

// The library may call back from a thread of its own; the events come on the control's.
TEST_F(AdImageTest, CallbacksFromAnotherThreadReachTheControlOnItsOwn) {
    TAdImage& B = Make();
    QThread* RaisedOn[2] = {nullptr, nullptr};
    B.OnNetworkRequest = [&](TAdImage* Sender) {
        EXPECT_EQ(Sender, &B);
        RaisedOn[0] = QThread::currentThread();
    };
    B.OnAdCounted = [&](TAdImage* Sender) {
        EXPECT_EQ(Sender, &B);
        RaisedOn[1] = QThread::currentThread();
    };
    Show();
    ASSERT_TRUE(B.Start());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Fake.Count("_Paint") > 0; }));
    const int Paints = Fake.Count("_Paint");
    fake_advert& S = Fake.State();
    std::thread([&S] {
        for (int I = 0; I < 3; ++I) S.Callbacks[I](S.Controls[I]);
    }).join();
    EXPECT_TRUE(QTest::qWaitFor([&] { return RaisedOn[1] && Fake.Count("_Paint") > Paints; }));
    EXPECT_EQ(RaisedOn[0], B.thread());
    EXPECT_EQ(RaisedOn[1], B.thread());
}

TEST_F(AdImageTest, CallbacksStillQueuedWhenTheControlGoesAreDropped) {
    bool Raised = false;
    TAdImage& B = Make();
    B.OnAdCounted = [&](TAdImage*) { Raised = true; };
    ASSERT_TRUE(B.Start());
    fake_advert& S = Fake.State();
    std::thread([&S] { S.Callbacks[2](S.Controls[2]); }).join();
    Banner.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Raised);
}

TEST_F(AdImageTest, SettingTheFormatSetsTheBounds) {
    TAdImage& B = Make();
    B.move(30, 5);
    B.SetSize(ads50x200);
    EXPECT_EQ(B.geometry(), QRect(30, 5, 50, 200));
    B.SetBounds(12, 8, 300, 300);
    EXPECT_EQ(B.Size(), ads300x50);
    EXPECT_EQ(B.geometry(), QRect(12, 8, 300, 50));
}
