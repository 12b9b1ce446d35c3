// The entry points of our own banner library: house banners about the games of the
// collection, drawn here, changing on a timer and on a click. It never touches the network:
// it reports the network down, its status idle, and refuses to connect.
#include "ads/advert.h"
#include "ads/house/house_banner.h"
#include "ads/house/house_notices.h"
#include "ads/house/house_paint.h"

#include <QImage>

#include <map>
#include <memory>
#include <mutex>
#include <random>

// Declared through the interface's types, so that the compiler checks every signature.
extern "C" {
advert_startup _Startup;
advert_paint _Paint;
advert_on_click _OnClick;
advert_set_callback _SetCallback;
advert_set_callback _SetNetworkCallback;
advert_set_callback _SetAdRecordedCallback;
advert_set_bandwidth_throttle _SetBandwidthThrottle;
advert_set_minimum_ad_display_time _SetMinimumAdDisplayTime;
advert_is_connect_okay _IsConnectOkay;
advert_retry_connect _RetryConnect;
advert_set_network_state _SetNetworkState;
advert_set_proxy _SetProxy;
advert_get_status _GetStatus;
advert_use_default_ad _UseDefaultAd;
advert_shutdown _Shutdown;
advert_debug_trigger_event _debugTriggerEvent;
}

#define HOUSE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One banner per control that has started the library, by its context record.
std::mutex RegistryLock;
std::map<const advert_context*, std::unique_ptr<THouseBanner>> Banners;

THouseBanner* Find(const advert_context* Ctx) {
    std::lock_guard Guard(RegistryLock);
    const auto It = Banners.find(Ctx);
    return It == Banners.end() ? nullptr : It->second.get();
}

// The banner's thread is stopped outside the registry's lock.
std::unique_ptr<THouseBanner> Take(const advert_context* Ctx) {
    std::lock_guard Guard(RegistryLock);
    const auto It = Banners.find(Ctx);
    if (It == Banners.end()) return nullptr;
    std::unique_ptr<THouseBanner> Banner = std::move(It->second);
    Banners.erase(It);
    return Banner;
}

// Each start opens at another notice, so that the first minutes of play are not always the same.
int FirstNotice() {
    std::random_device Seed;
    return int(Seed() % HouseNotices().size());
}

advert_bool16 Register(const advert_context* Ctx, THouseBanner::TCallback Which,
                       advert_callback* Callback, void* Control) {
    THouseBanner* Banner = Find(Ctx);
    if (!Banner) return 0;
    Banner->SetCallback(Which, Callback, Control);
    return 1;
}

} // namespace

HOUSE_EXPORT advert_bool16 _Startup(advert_context* Ctx, void*, int32_t, int32_t, uint8_t Size,
                                    uint32_t) {
    if (!Ctx || Size > ADVERT_SIZE_120X240) return 0;
    Take(Ctx); // a second start begins afresh
    auto Banner = std::make_unique<THouseBanner>(FirstNotice());
    std::lock_guard Guard(RegistryLock);
    Banners[Ctx] = std::move(Banner);
    return 1;
}

HOUSE_EXPORT void _Paint(advert_context* Ctx, advert_picture* Picture, int32_t, int32_t) {
    const THouseBanner* Banner = Find(Ctx);
    if (!Banner || !Picture || !Picture->Pixels || Picture->Width <= 0 || Picture->Height <= 0 ||
        Picture->BytesPerLine < Picture->Width * 4)
        return;
    QImage Image(reinterpret_cast<uchar*>(Picture->Pixels), Picture->Width, Picture->Height,
                 Picture->BytesPerLine, QImage::Format_ARGB32_Premultiplied);
    PaintHouseNotice(Image, HouseNotices()[size_t(Banner->Notice())]);
}

HOUSE_EXPORT void _OnClick(advert_context* Ctx) {
    if (THouseBanner* Banner = Find(Ctx)) Banner->Click();
}

HOUSE_EXPORT advert_bool16 _SetCallback(advert_context* Ctx, advert_callback* Callback,
                                        void* Control) {
    return Register(Ctx, THouseBanner::cbRepaint, Callback, Control);
}

HOUSE_EXPORT advert_bool16 _SetNetworkCallback(advert_context* Ctx, advert_callback* Callback,
                                               void* Control) {
    return Register(Ctx, THouseBanner::cbNetwork, Callback, Control);
}

HOUSE_EXPORT advert_bool16 _SetAdRecordedCallback(advert_context* Ctx, advert_callback* Callback,
                                                  void* Control) {
    return Register(Ctx, THouseBanner::cbCounted, Callback, Control);
}

// Nothing is ever downloaded, so any limit is kept to.
HOUSE_EXPORT advert_bool16 _SetBandwidthThrottle(advert_context* Ctx, int32_t) {
    return Find(Ctx) ? 1 : 0;
}

HOUSE_EXPORT advert_bool16 _SetMinimumAdDisplayTime(advert_context* Ctx, int32_t Seconds) {
    THouseBanner* Banner = Find(Ctx);
    if (!Banner) return 0;
    Banner->SetDisplayTime(Seconds);
    return 1;
}

HOUSE_EXPORT advert_bool16 _IsConnectOkay(advert_context* Ctx, uint32_t* Answer) {
    if (!Answer) return 0;
    *Answer = 0;
    return Find(Ctx) ? 1 : 0;
}

HOUSE_EXPORT advert_bool16 _RetryConnect(advert_context*) {
    return 0;
}

// The network stays untouched, whatever the program believes of it.
HOUSE_EXPORT void _SetNetworkState(advert_context*, int16_t) {}

HOUSE_EXPORT advert_bool16 _SetProxy(advert_context*, const char*) {
    return 0;
}

HOUSE_EXPORT void _GetStatus(advert_context* Ctx, uint32_t* Status, int32_t) {
    if (Status) *Status = Find(Ctx) ? ADVERT_STATUS_IDLE : 0;
}

// The house banners are the only ones there are.
HOUSE_EXPORT advert_bool16 _UseDefaultAd(advert_context* Ctx) {
    return Find(Ctx) ? 1 : 0;
}

HOUSE_EXPORT void _Shutdown(advert_context* Ctx) {
    Take(Ctx);
}

HOUSE_EXPORT advert_bool16 _debugTriggerEvent(advert_context* Ctx, int32_t Event) {
    THouseBanner* Banner = Find(Ctx);
    if (!Banner || Event < THouseBanner::cbRepaint || Event > THouseBanner::cbCounted) return 0;
    Banner->Trigger(THouseBanner::TCallback(Event));
    return 1;
}
