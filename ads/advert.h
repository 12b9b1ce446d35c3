/*
 * The banner library interface: what the game's banner control calls in "libadvert.so".
 *
 * The control loads the library at run time from the program's own folder (never from the
 * current folder or a search path) and looks up the sixteen entry points below by their
 * names, with C linkage. A library that offers them, with these arguments and results,
 * serves; an entry point it lacks is never called. Plain C, free of anything else, so that
 * any banner library can be built against it.
 *
 * Every call comes from the program's user-interface thread. "_Paint", "_OnClick" and
 * "_GetStatus" may come before "_Startup" has succeeded, or without it: the library then
 * draws nothing and reports no status. Every other call comes only after a successful
 * "_Startup", and "_Startup" may come again for the same context, to start afresh. The
 * three callbacks may be called from any thread of the library's; once "_Shutdown" has
 * returned, none may be.
 */
#ifndef QUELLMOOR_ADVERT_H
#define QUELLMOOR_ADVERT_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A 16-bit result: 0 means failure, anything else success. */
typedef int16_t advert_bool16;

/* The control's context record, the first argument of every call; one per control, at the
 * same address for the control's whole life. Word points to a 32-bit word of the control
 * that starts at 0; Second starts at 0. The library may keep what it likes in both. */
typedef struct advert_context {
    uint32_t* Word;
    uint32_t Second;
} advert_context;

/* The control's off-screen picture, which "_Paint" draws into: Height lines of Width
 * pixels, BytesPerLine apart, each pixel a 32-bit premultiplied ARGB word in the machine's
 * byte order (0xAARRGGBB as a uint32_t). Where the library leaves a pixel transparent, the
 * table shows through. The picture lives only for the call. */
typedef struct advert_picture {
    int32_t Width;
    int32_t Height;
    int32_t BytesPerLine;
    uint32_t* Pixels;
} advert_picture;

/* The banner's formats, handed to "_Startup" as a byte. */
enum {
    ADVERT_SIZE_150X40 = 0,
    ADVERT_SIZE_468X60 = 1,
    ADVERT_SIZE_300X50 = 2,
    ADVERT_SIZE_70X70 = 3,
    ADVERT_SIZE_50X200 = 4,
    ADVERT_SIZE_392X72 = 5,
    ADVERT_SIZE_234X60 = 6,
    ADVERT_SIZE_125X125 = 7,
    ADVERT_SIZE_120X90 = 8,
    ADVERT_SIZE_120X60 = 9,
    ADVERT_SIZE_88X31 = 10,
    ADVERT_SIZE_120X240 = 11
};

/* Bits of the start-up option word; all ones asks for everything. */
#define ADVERT_OPTION_NO_CONNECT 0x1u
#define ADVERT_OPTION_NO_DIAL_ON_DEMAND 0x2u
#define ADVERT_OPTION_DELAYED_STARTUP 0x4u
#define ADVERT_OPTION_ALL 0xFFFFFFFFu

/* Bits of the status word that "_GetStatus" answers. */
#define ADVERT_STATUS_WINSOCK_STARTED 0x1u
#define ADVERT_STATUS_NETWORK_IS_UP 0x2u
#define ADVERT_STATUS_CONNECT_HAS_FAILED 0x10u
#define ADVERT_STATUS_CONNECT_HAS_WORKED 0x20u
#define ADVERT_STATUS_PROXY_HAS_FAILED 0x40u
#define ADVERT_STATUS_PROXY_HAS_WORKED 0x80u
#define ADVERT_STATUS_CLICK_HAS_FAILED 0x100u
#define ADVERT_STATUS_CLICK_HAS_WORKED 0x200u
#define ADVERT_STATUS_IDLE 0x1000u
#define ADVERT_STATUS_CONNECTING 0x2000u
#define ADVERT_STATUS_WORKING 0x4000u

/* A callback: Control is the value registered with it. The repaint callback asks the
 * control to paint again, the network callback asks for the network, the counted callback
 * reports an advertisement as counted. */
typedef void advert_callback(void* Control);

/* The entry points, as function types, each with its name. The control calls them through
 * pointers to these types; a library declares each under its name before defining it
 * (advert_startup _Startup;), so that its compiler checks the arguments. The names:
 * _Startup, _Paint, _OnClick, _SetCallback, _SetNetworkCallback, _SetAdRecordedCallback,
 * _SetBandwidthThrottle, _SetMinimumAdDisplayTime, _IsConnectOkay, _RetryConnect,
 * _SetNetworkState, _SetProxy, _GetStatus, _UseDefaultAd, _Shutdown, _debugTriggerEvent. */

/* _Startup: starts the library for one control. LibraryHandle is the library's own handle as the
 * platform's loader gave it (dlopen); the third argument is 0. Called first. */
typedef advert_bool16 advert_startup(advert_context* Ctx, void* LibraryHandle, int32_t Zero,
                                     int32_t ProgramID, uint8_t Size, uint32_t Options);
/* _Paint: draws the banner into Picture, which has the control's size; the last two are 0. */
typedef void advert_paint(advert_context* Ctx, advert_picture* Picture, int32_t Zero1,
                          int32_t Zero2);
/* _OnClick: the player clicked the banner. */
typedef void advert_on_click(advert_context* Ctx);
/* _SetCallback, _SetNetworkCallback, _SetAdRecordedCallback: register the repaint, network
 * or counted callback with the value to hand it. */
typedef advert_bool16 advert_set_callback(advert_context* Ctx, advert_callback* Callback,
                                          void* Control);
/* _SetBandwidthThrottle: the bandwidth the library may use; 2147483647 sets no limit. */
typedef advert_bool16 advert_set_bandwidth_throttle(advert_context* Ctx, int32_t Value);
/* _SetMinimumAdDisplayTime: the shortest time an advertisement stays, in seconds; 0 leaves it to
 * the library. */
typedef advert_bool16 advert_set_minimum_ad_display_time(advert_context* Ctx, int32_t Value);
/* _IsConnectOkay: whether the network is up, in *Answer (non-zero: up). */
typedef advert_bool16 advert_is_connect_okay(advert_context* Ctx, uint32_t* Answer);
/* _RetryConnect: tries to connect again. */
typedef advert_bool16 advert_retry_connect(advert_context* Ctx);
/* _SetNetworkState: tells the library that the network is up (1) or down (0). */
typedef void advert_set_network_state(advert_context* Ctx, int16_t IsUp);
/* _SetProxy: the proxy to connect through, "host:port"; an empty text means none. */
typedef advert_bool16 advert_set_proxy(advert_context* Ctx, const char* Proxy);
/* _GetStatus: the status bits, in *Status; the last argument is 0. */
typedef void advert_get_status(advert_context* Ctx, uint32_t* Status, int32_t Zero);
/* _UseDefaultAd: shows the library's own advertisement from now on. */
typedef advert_bool16 advert_use_default_ad(advert_context* Ctx);
/* _Shutdown: ends the library's work for this control; no callback comes after it has returned. */
typedef void advert_shutdown(advert_context* Ctx);
/* _debugTriggerEvent: for testing a library, raises a callback as if it had happened (0 repaint, 1
 * network, 2 counted). */
typedef advert_bool16 advert_debug_trigger_event(advert_context* Ctx, int32_t Event);

#ifdef __cplusplus
}
#endif

#endif
