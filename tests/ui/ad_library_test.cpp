// Finding the banner library: only by its full path in the folder the window names, with a
// message for the library and for every entry point that is not there.
#include "tests/ui/ad_fixture.h"

#include "draw/canvas.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>
#include <unistd.h>

namespace {

bool IsLoaded(const QString& Path) {
    void* H = dlopen(QFile::encodeName(Path).constData(), RTLD_LAZY | RTLD_NOLOAD);
    if (H) dlclose(H);
    return H != nullptr;
}

class AdLibraryTest : public TAdTest {};

// Runs the test in a current folder of its own, holding a copy of the fake library.
class PlantedLibraryTest : public TAdTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Temp.isValid());
        ASSERT_TRUE(QDir(Temp.path()).mkpath("cwd"));
        ASSERT_TRUE(QDir(Temp.path()).mkpath("empty"));
        Planted = Temp.filePath("cwd/libadvert.so");
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QUELLMOOR_FAKE_ADVERT_DIR "/whole/libadvert.so"), Planted));
        Before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(Temp.filePath("cwd")));
    }
    void TearDown() override {
        TAdTest::TearDown();
        QDir::setCurrent(Before);
    }

    QTemporaryDir Temp;
    QString Planted, Before;
};

} // namespace

TEST_F(AdLibraryTest, AMissingLibraryIsToldWithEveryEntryPointAndTheControlRunsOn) {
    QTemporaryDir Empty;
    TAdImage& B = Make(Empty.path());
    EXPECT_EQ(Messages, MissingLibraryMessages());
    bool Clicked = false;
    B.OnClick = [&](TAdImage*) { Clicked = true; };
    EXPECT_FALSE(B.Start());
    EXPECT_FALSE(B.Started());
    EXPECT_TRUE(B.Status().Empty());
    EXPECT_FALSE(B.NetworkIsUp());
    B.SetNetworkIsUp(true);
    B.SetBandwidthThrottle(10);
    EXPECT_EQ(B.BandwidthThrottle(), 10);
    B.Click();
    EXPECT_TRUE(Clicked);
    Parent->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Parent.get()));
    EXPECT_EQ(B.grab().toImage().pixel(200, 30), TableGreen);
    EXPECT_EQ(Messages.size(), 17);
}

TEST_F(AdLibraryTest, ALibraryWithoutOnClickSkipsOnlyThatCall) {
    TFakeAdvert Fake("no_on_click");
    TAdImage& B = Make(Fake.Folder());
    EXPECT_EQ(Messages, QStringList{"Assertion Failed: Couldn't find address of _OnClick"});
    ASSERT_TRUE(B.Start());
    bool Clicked = false;
    B.OnClick = [&](TAdImage*) { Clicked = true; };
    B.Click();
    EXPECT_TRUE(Clicked);
    EXPECT_EQ(B.Status(), TAdStatusSet{});
    EXPECT_EQ(Fake.Count("_GetStatus"), 1);
    Banner.reset();
    EXPECT_EQ(Fake.Count("_Shutdown"), 1);
}

// A missing setter fails the start like a refusing one; the rest of the library works.
TEST_F(AdLibraryTest, ALibraryWithoutOneSetterFailsTheStartThereAndWorksOtherwise) {
    TFakeAdvert Fake("no_display_time");
    TAdImage& B = Make(Fake.Folder());
    EXPECT_EQ(Messages,
              QStringList{"Assertion Failed: Couldn't find address of _SetMinimumAdDisplayTime"});
    EXPECT_FALSE(B.Start());
    EXPECT_TRUE(B.Started());
    EXPECT_EQ(Fake.Names(), (QStringList{"_Startup", "_SetCallback", "_SetNetworkCallback",
                                         "_SetAdRecordedCallback", "_SetBandwidthThrottle"}));
    B.SetMinimumAdDisplayTime(12);
    B.Click();
    EXPECT_EQ(B.MinimumAdDisplayTime(), 12);
    EXPECT_EQ(Fake.Names().last(), "_OnClick");
}

TEST_F(PlantedLibraryTest, ALibraryInTheCurrentFolderIsNeverLoaded) {
    for (const QString& Folder : {Temp.filePath("empty"), QString(), QStringLiteral(".")}) {
        SCOPED_TRACE(Folder.toStdString());
        Messages.clear();
        TAdImage& B = Make(Folder);
        EXPECT_EQ(Messages, MissingLibraryMessages());
        EXPECT_FALSE(B.Start());
        EXPECT_FALSE(IsLoaded(Planted));
    }
}

// The same file is found when the folder holding it is named in full.
TEST_F(PlantedLibraryTest, TheLibraryLoadsFromTheFolderNamedInFull) {
    TAdImage& B = Make(Temp.filePath("cwd"));
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_TRUE(IsLoaded(Planted));
    EXPECT_TRUE(B.Start());
    Banner.reset();
    EXPECT_FALSE(IsLoaded(Planted));
}
