#pragma once

#include "ads/advert.h"

#include <QLibrary>
#include <QString>

#include <functional>

// The banner library, loaded by its full path from one folder, with its entry points looked
// up by name. An entry point that is missing stays null and is never called.
class TAdLibrary {
public:
    static constexpr const char* FileName = "libadvert.so";
    using TReport = std::function<void(const QString& Text)>;

    // Loads the library and looks up every entry point in order, reporting each failure: a
    // library that fails to load reports itself and then every entry point.
    TAdLibrary(const QString& Folder, const TReport& Report);
    ~TAdLibrary();
    TAdLibrary(const TAdLibrary&) = delete;
    TAdLibrary& operator=(const TAdLibrary&) = delete;

    // The library's own handle, as the platform's loader gave it; null when not loaded.
    void* Handle() const { return NativeHandle; }

    advert_startup* Startup = nullptr;
    advert_paint* Paint = nullptr;
    advert_on_click* OnClick = nullptr;
    advert_set_callback* SetCallback = nullptr;
    advert_set_callback* SetNetworkCallback = nullptr;
    advert_set_callback* SetAdRecordedCallback = nullptr;
    advert_set_bandwidth_throttle* SetBandwidthThrottle = nullptr;
    advert_set_minimum_ad_display_time* SetMinimumAdDisplayTime = nullptr;
    advert_is_connect_okay* IsConnectOkay = nullptr;
    advert_retry_connect* RetryConnect = nullptr;
    advert_set_network_state* SetNetworkState = nullptr;
    advert_set_proxy* SetProxy = nullptr;
    advert_get_status* GetStatus = nullptr;
    advert_use_default_ad* UseDefaultAd = nullptr;
    advert_shutdown* Shutdown = nullptr;
    advert_debug_trigger_event* DebugTriggerEvent = nullptr;

private:
    bool Load(const QString& Folder);
    void BindAll(const TReport& Report);
    template <typename F> void Bind(F*& Entry, const char* Name, const TReport& Report);

    QLibrary Lib;
    void* NativeHandle = nullptr;
};
