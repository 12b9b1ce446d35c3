#pragma once

#include "ads/ad_seam.h"
#include "ads/ad_types.h"
#include "ads/advert.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class TAdLibrary;

// The banner: a light child widget (no window of its own, opaque, no double clicks) showing
// what the banner library paints into an off-screen picture. The control owns the library
// binding and turns the library's flat calls into properties and events. Its bounds are
// always those of one of the banner formats.
class TAdImage : public QWidget {
    Q_OBJECT
public:
    using TEvent = std::function<void(TAdImage* Sender)>;

    // Sets the defaults, 468 x 60, then loads the library and looks up its entry points,
    // telling each failure through the seam.
    TAdImage(QWidget* Owner, const TAdSeam& Seam);
    // Shuts the library down if it was started, then unloads it.
    ~TAdImage() override;

    bool AutoLoad() const { return AutoLoadValue; }
    void SetAutoLoad(bool On) { AutoLoadValue = On; }
    TAdOptions Options() const { return AdOptionsOf(OptionWord); }
    void SetOptions(TAdOptions Options) { OptionWord = AdOptionWord(Options); }
    int ProgramID() const { return ProgramIDValue; }
    void SetProgramID(int Id) { ProgramIDValue = Id; }
    int BandwidthThrottle() const { return Throttle; }
    void SetBandwidthThrottle(int Value);
    int MinimumAdDisplayTime() const { return DisplayTime; }
    void SetMinimumAdDisplayTime(int Value);
    // Asks or tells the library; false unless started.
    bool NetworkIsUp() const;
    void SetNetworkIsUp(bool Up);
    TAdImageSize Size() const { return SizeValue; }
    // Gives the control the format's width and height.
    void SetSize(TAdImageSize Size);
    // Asks the library; empty without it.
    TAdStatusSet Status() const;
    bool Started() const { return StartedValue; }

    // Raised when the library asks for the network, and when it reports an advertisement as
    // counted; always on the control's thread.
    TEvent OnNetworkRequest;
    TEvent OnAdCounted;
    // Raised by a click, before the library hears of it.
    TEvent OnClick;

    // Once the window has set the properties: starts the library when AutoLoad is on.
    void Loaded();
    // Starts the library and hands it the callbacks and settings; false when the start or
    // any of those fails.
    bool Start();
    void Click();
    // The bounds change: the format nearest to Width x Height, at Left, Top.
    void SetBounds(int Left, int Top, int Width, int Height);
    // What the library last painted.
    const QImage& Picture() const { return OffScreen; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void Paint();
    bool HandOverSettings();
    void LetLibraryPaint();

    std::unique_ptr<TAdLibrary> Lib;
    bool AutoLoadValue = true;
    std::uint32_t OptionWord = 0;
    int ProgramIDValue = 0;
    int Throttle = 2147483647;
    int DisplayTime = 0;
    TAdImageSize SizeValue = ADS468x60;
    bool StartedValue = false;
    bool Pressed = false;
    // The context record the library gets with every call; it is the library's to write,
    // on a query as well.
    mutable std::uint32_t ContextWord = 0;
    mutable advert_context Context{&ContextWord, 0};
    QImage OffScreen;
};
