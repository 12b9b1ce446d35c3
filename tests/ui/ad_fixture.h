#pragma once

#include "ads/ad_image.h"
#include "ads/ad_seam.h"
#include "tests/fake_advert/fake_advert.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <memory>
#include <vector>

// One build of the fake banner library ("whole", "no_on_click", "no_display_time"), held
// loaded by the test itself, below Qt, so that its record outlives the controls that load
// and unload it.
class TFakeAdvert {
public:
    explicit TFakeAdvert(const QString& Build = QStringLiteral("whole"))
        : Dir(QStringLiteral(QUELLMOOR_FAKE_ADVERT_DIR "/") + Build),
          Handle(dlopen(QFile::encodeName(Path()).constData(), RTLD_NOW)) {
        auto* Get = Handle ? reinterpret_cast<fake_advert_state*>(dlsym(Handle, "FakeAdvertState"))
                           : nullptr;
        EXPECT_NE(Get, nullptr) << dlerror();
        S = Get ? Get() : &Dummy;
        *S = fake_advert{};
        S->PaintColour = 0xFF3060C0;
    }

    ~TFakeAdvert() {
        if (Handle) dlclose(Handle);
    }
    TFakeAdvert(const TFakeAdvert&) = delete;
    TFakeAdvert& operator=(const TFakeAdvert&) = delete;

    QString Folder() const { return Dir; }
    QString Path() const { return Dir + QStringLiteral("/libadvert.so"); }
    fake_advert& State() { return *S; }
    void Refuse(const char* Name) { qstrncpy(S->Refuse, Name, sizeof S->Refuse); }
    void ForgetCalls() { S->CallCount = 0; }

    QStringList Names() const {
        QStringList L;
        for (int I = 0; I < S->CallCount; ++I) L << QString::fromLatin1(S->Calls[I].Name);
        return L;
    }
    int Count(const QString& Name) const { return int(Names().count(Name)); }
    // The arguments of the last call of Name (empty when there was none).
    std::vector<std::int64_t> Args(const QString& Name) const {
        for (int I = S->CallCount - 1; I >= 0; --I)
            if (Name == QLatin1String(S->Calls[I].Name))
                return {S->Calls[I].Args, S->Calls[I].Args + S->Calls[I].ArgCount};
        return {};
    }

private:
    QString Dir;
    void* Handle;
    fake_advert Dummy{};
    fake_advert* S = nullptr;
};

// A banner control on a parent of its own, with a seam that writes its messages down.
class TAdTest : public testing::Test {
protected:
    void TearDown() override {
        Banner.reset();
        Parent.reset();
    }

    TAdSeam Seam(const QString& Folder) {
        TAdSeam S;
        S.LibraryFolder = Folder;
        S.ShowMessage = [this](const QString& Caption, const QString& Text) {
            Messages << Caption + ": " + Text;
        };
        return S;
    }
    TAdImage& Make(const QString& Folder) {
        Banner.reset();
        Parent = std::make_unique<QWidget>();
        Parent->resize(640, 200);
        Banner = std::make_unique<TAdImage>(Parent.get(), Seam(Folder));
        return *Banner;
    }
    // Shown, so that it paints.
    void Show() {
        Parent->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Parent.get()));
    }

    QStringList Messages;
    std::unique_ptr<QWidget> Parent;
    std::unique_ptr<TAdImage> Banner;
};

// The seventeen messages of a library that is not there.
inline QStringList MissingLibraryMessages() {
    QStringList L{QStringLiteral("Assertion Failed: Couldn't load libadvert.so")};
    for (const char* Name :
         {"_Startup", "_Paint", "_OnClick", "_SetCallback", "_SetNetworkCallback",
          "_SetAdRecordedCallback", "_SetBandwidthThrottle", "_SetMinimumAdDisplayTime",
          "_IsConnectOkay", "_RetryConnect", "_SetNetworkState", "_SetProxy", "_GetStatus",
          "_UseDefaultAd", "_Shutdown", "_debugTriggerEvent"})
        L << QStringLiteral("Assertion Failed: Couldn't find address of ") + QLatin1String(Name);
    return L;
}
