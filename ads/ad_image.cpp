// The banner control: properties, events and the calls into the banner library.
#include "ads/ad_image.h"

#include "ads/ad_library.h"
#include "draw/canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The library may call back from a thread of its own: each callback is queued to the
// control's thread, and dropped if the control is gone by then.
void Queue(void* Control, void (*Act)(TAdImage& Banner)) {
    // HandOverSettings registers the control's own TAdImage pointer, so the cast back from void*
    // has to name that same type; through a base class such as QWidget the address could differ.
    auto* Banner = static_cast<TAdImage*>(Control);
    QMetaObject::invokeMethod(
        Banner, [Banner, Act] { Act(*Banner); }, Qt::QueuedConnection);
}

// Events are optional. Calling an empty std::function would throw std::bad_function_call, so an
// event without a handler is skipped.
void Raise(TAdImage& Banner, const TAdImage::TEvent& Event) {
    if (Event) Event(&Banner);
}

} // namespace

extern "C" {
static void RepaintCallback(void* Control) {
    Queue(Control, [](TAdImage& Banner) { Banner.update(); });
}
static void NetworkCallback(void* Control) {
    Queue(Control, [](TAdImage& Banner) { Raise(Banner, Banner.OnNetworkRequest); });
}
static void CountedCallback(void* Control) {
    Queue(Control, [](TAdImage& Banner) { Raise(Banner, Banner.OnAdCounted); });
}
}

TAdImage::TAdImage(QWidget* Owner, const TAdSeam& Seam) : QWidget(Owner) {
    // Qt no longer erases the background before a paint event, so Paint has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // This comes before the picture is made, because width() and height() only give 468 and 60
    // once SetSize has resized the control.
    SetSize(ADS468x60);
    OffScreen = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    OffScreen.fill(Qt::transparent);
    const auto Tell = [Show = Seam.ShowMessage](const QString& Text) {
        if (Show) Show(QStringLiteral("Assertion Failed"), Text);
    };
    // From here until the destructor Lib is not null, even if loading failed, so the other methods
    // test only the entry points.
    Lib = std::make_unique<TAdLibrary>(Seam.LibraryFolder, Tell);
}

TAdImage::~TAdImage() {
    // The order matters: Shutdown is code inside the library and writes to Context, so it has to
    // run before the reset unloads that code.
    if (StartedValue && Lib->Shutdown) Lib->Shutdown(&Context);
    Lib.reset();
}

void TAdImage::Loaded() {
    if (AutoLoadValue) Start();
}

bool TAdImage::Start() {
    if (!Lib->Startup) return false;
    // Program ID, format and options reach the library only here; changing them later has no
    // effect on it until the next Start. The format goes as its enum number, so 468 x 60 is sent
    // as 1.
    if (!Lib->Startup(&Context, Lib->Handle(), 0, ProgramIDValue, SizeValue, OptionWord))
        return false;
    // Stays true even if a setting is refused below, so that the destructor still shuts the
    // library down.
    StartedValue = true;
    const bool AllHandedOver = HandOverSettings();
    update();
    return AllHandedOver;
}

// The callbacks, then the settings, stopping at the first the library refuses or lacks.
bool TAdImage::HandOverSettings() {
    const TAdLibrary& L = *Lib;
    // Each && tests the pointer before calling through it. Without _SetNetworkCallback, for
    // example, the repaint callback stays registered, but the counted callback, the throttle and
    // the display time are not handed over.
    return L.SetCallback && L.SetCallback(&Context, &RepaintCallback, this) &&
           L.SetNetworkCallback && L.SetNetworkCallback(&Context, &NetworkCallback, this) &&
           L.SetAdRecordedCallback && L.SetAdRecordedCallback(&Context, &CountedCallback, this) &&
           L.SetBandwidthThrottle && L.SetBandwidthThrottle(&Context, Throttle) &&
           L.SetMinimumAdDisplayTime && L.SetMinimumAdDisplayTime(&Context, DisplayTime);
}

void TAdImage::SetBandwidthThrottle(int Value) {
    // Kept even before the start, since HandOverSettings passes the stored value on at each
    // successful one.
    Throttle = Value;
    if (StartedValue && Lib->SetBandwidthThrottle) Lib->SetBandwidthThrottle(&Context, Value);
}

void TAdImage::SetMinimumAdDisplayTime(int Value) {
    DisplayTime = Value;
    if (StartedValue && Lib->SetMinimumAdDisplayTime) Lib->SetMinimumAdDisplayTime(&Context, Value);
}

bool TAdImage::NetworkIsUp() const {
    std::uint32_t Answer = 0;
    return StartedValue && Lib->IsConnectOkay && Lib->IsConnectOkay(&Context, &Answer) &&
           Answer != 0;
}

void TAdImage::SetNetworkIsUp(bool Up) {
    if (StartedValue && Lib->SetNetworkState) Lib->SetNetworkState(&Context, Up ? 1 : 0);
}

TAdStatusSet TAdImage::Status() const {
    // Not tied to StartedValue, as the interface allows this call before a start. Word begins at
    // 0, so a library that writes nothing gives an empty set.
    if (!Lib->GetStatus) return {};
    std::uint32_t Word = 0;
    Lib->GetStatus(&Context, &Word, 0);
    return AdStatusOf(Word);
}

void TAdImage::SetSize(TAdImageSize Size) {
    SizeValue = Size;
    // The off-screen picture keeps its old size until the next Paint notices the difference.
    const TAdDimensions D = AdDimensions(Size);
    resize(D.Width, D.Height);
}

void TAdImage::SetBounds(int Left, int Top, int Width, int Height) {
    // Sets the corner first; SetSize then changes only the width and height. Asked for 400 x 80 at
    // 10, 20, the control ends up 392 x 72 at 10, 20.
    setGeometry(Left, Top, Width, Height);
    SetSize(NearestAdSize(Width, Height));
}

void TAdImage::Click() {
    Raise(*this, OnClick);
    if (Lib->OnClick) Lib->OnClick(&Context);
}

void TAdImage::paintEvent(QPaintEvent*) {
    Paint();
}

// Where the library leaves the picture transparent, or paints nothing, the table shows.
void TAdImage::Paint() {
    // A new QImage holds undefined pixels, hence the fill. A picture of the right size keeps what
    // was last painted.
    if (OffScreen.size() != size()) {
        OffScreen = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        OffScreen.fill(Qt::transparent);
    }
    LetLibraryPaint();
    QPainter P(this);
    P.fillRect(rect(), QColor(TableGreen));
    P.drawImage(0, 0, OffScreen);
}

void TAdImage::LetLibraryPaint() {
    // QImage is null for an empty size, so there would be no pixels to hand over.
    if (!Lib->Paint || OffScreen.isNull()) return;
    advert_picture Picture{OffScreen.width(), OffScreen.height(), int32_t(OffScreen.bytesPerLine()),
                           reinterpret_cast<std::uint32_t*>(OffScreen.bits())};
    Lib->Paint(&Context, &Picture, 0, 0);
}

void TAdImage::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) Pressed = true;
}

// Without double clicks, the second press of one is a press like the first.
void TAdImage::mouseDoubleClickEvent(QMouseEvent* Event) {
    mousePressEvent(Event);
}

void TAdImage::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton || !Pressed) return;
    // Cleared whether or not a click follows, so one press gives at most one click, and releasing
    // outside the control cancels it.
    Pressed = false;
    if (rect().contains(Event->position().toPoint())) Click();
}
