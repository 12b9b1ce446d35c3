/* The fake banner library: see fake_advert.h. */
#include "tests/fake_advert/fake_advert.h"

#include <dlfcn.h>
#include <stdarg.h>
#include <stddef.h>
#include <string.h>

/* Stands in for a banner library: its entry points show no adverts but write down how they were
   called. Everything lives in this one struct, which the test shares. The test sets what the
   library answers, such as Refuse, ConnectAnswer, StatusWord and PaintColour, and reads back the
   calls, callbacks and flags. Entry points go through Record, which logs the call and decides
   whether it is refused. */
fake_advert FakeAdvertData;

fake_advert_state FakeAdvertState;
/* Hands out the struct itself, not a copy, so a value written through the pointer takes effect at
   the next call. It has static storage and must not be freed. */
fake_advert* FakeAdvertState(void) {
    return &FakeAdvertData;
}

/* Writes a call down with its arguments; answers 0 when the test refuses it. */
static advert_bool16 Record(const char* Name, advert_context* Ctx, int ArgCount, ...) {
    fake_advert* S = &FakeAdvertData;
    /* The first context seen becomes the reference; a later call with another one sets
       ContextChanged, which nothing here clears. */
    if (!S->Context) S->Context = Ctx;
    if (Ctx != S->Context) S->ContextChanged = 1;
    /* When the log is full, further calls are not written down and CallCount stays at the maximum,
       but they still get their answer. */
    if (S->CallCount < FAKE_ADVERT_MAX_CALLS) {
        fake_advert_call* C = &S->Calls[S->CallCount++];
        va_list Args;
        /* The field's last byte is never written here, so its zero from static storage ends a name
           that is cut short. */
        strncpy(C->Name, Name, sizeof C->Name - 1);
        /* Holds the number passed, even where the loop below keeps only the first
           FAKE_ADVERT_MAX_ARGS values. */
        C->ArgCount = ArgCount;
        va_start(Args, ArgCount);
        /* Each value is read as int64_t, so callers must cast every argument to it; a plain int
           would be undefined behaviour. */
        for (int I = 0; I < ArgCount && I < FAKE_ADVERT_MAX_ARGS; ++I)
            C->Args[I] = va_arg(Args, int64_t);
        va_end(Args);
    }
    /* A refused call has already been logged by now, so a test can see that it was made. */
    return strcmp(S->Refuse, Name) == 0 ? 0 : 1;
}

/* Logs only whether a callback was given, as 1 or 0, and keeps the pointers in slot Which: 0, 1
   and 2 for the three setters below. They are kept even when the call is refused. */
static advert_bool16 Keep(const char* Name, advert_context* Ctx, int Which,
                          advert_callback* Callback, void* Control) {
    const advert_bool16 Ok = Record(Name, Ctx, 1, (int64_t)(Callback != NULL));
    FakeAdvertData.Callbacks[Which] = Callback;
    FakeAdvertData.Controls[Which] = Control;
    return Ok;
}

/* Declares the function through its type from the header, so a definition that drifts from that
   type fails to compile. The other entry points do the same. */
advert_startup _Startup;
advert_bool16 _Startup(advert_context* Ctx, void* LibraryHandle, int32_t Zero, int32_t ProgramID,
                       uint8_t Size, uint32_t Options) {
    fake_advert* S = &FakeAdvertData;
    /* Looking the struct up through the handle gives this very address only if the handle reaches
       this loaded library. Null is ruled out first because dlsym may take it as a request for the
       default search. */
    S->HandleIsOwn = LibraryHandle && dlsym(LibraryHandle, "FakeAdvertData") == (void*)S;
    S->ContextAsDocumented = Ctx && Ctx->Word && *Ctx->Word == 0 && Ctx->Second == 0;
    const advert_bool16 Ok = Record("_Startup", Ctx, 4, (int64_t)Zero, (int64_t)ProgramID,
                                    (int64_t)Size, (int64_t)Options);
    /* A refused start leaves Started at 0, and _GetStatus then reports 0. */
    S->Started = Ok != 0;
    return Ok;
}

advert_paint _Paint;
/* Fills the whole picture with one colour the test can look for. Nothing is returned, so naming
   this call in Refuse does not stop the painting. */
void _Paint(advert_context* Ctx, advert_picture* Picture, int32_t Zero1, int32_t Zero2) {
    Record("_Paint", Ctx, 5, (int64_t)Picture->Width, (int64_t)Picture->Height,
           (int64_t)Picture->BytesPerLine, (int64_t)Zero1, (int64_t)Zero2);
    for (int Y = 0; Y < Picture->Height; ++Y) {
        /* Rows are stepped in bytes because a line may be longer than its pixels: with Width 3 and
           BytesPerLine 16, row 2 starts at byte 32 and 12 bytes are written. */
        uint32_t* Line = (uint32_t*)((char*)Picture->Pixels + (ptrdiff_t)Y * Picture->BytesPerLine);
        for (int X = 0; X < Picture->Width; ++X) Line[X] = FakeAdvertData.PaintColour;
    }
}

#ifndef FAKE_ADVERT_WITHOUT_ON_CLICK
/* Building with the macro defined leaves this symbol out, so a lookup of it by name in the library
   fails. */
advert_on_click _OnClick;
void _OnClick(advert_context* Ctx) {
    Record("_OnClick", Ctx, 0);
}
#endif

advert_set_callback _SetCallback;
advert_bool16 _SetCallback(advert_context* Ctx, advert_callback* Callback, void* Control) {
    return Keep("_SetCallback", Ctx, 0, Callback, Control);
}

advert_set_callback _SetNetworkCallback;
advert_bool16 _SetNetworkCallback(advert_context* Ctx, advert_callback* Callback, void* Control) {
    return Keep("_SetNetworkCallback", Ctx, 1, Callback, Control);
}

advert_set_callback _SetAdRecordedCallback;
advert_bool16 _SetAdRecordedCallback(advert_context* Ctx, advert_callback* Callback,
                                     void* Control) {
    return Keep("_SetAdRecordedCallback", Ctx, 2, Callback, Control);
}

advert_set_bandwidth_throttle _SetBandwidthThrottle;
advert_bool16 _SetBandwidthThrottle(advert_context* Ctx, int32_t Value) {
    return Record("_SetBandwidthThrottle", Ctx, 1, (int64_t)Value);
}

#ifndef FAKE_ADVERT_WITHOUT_DISPLAY_TIME
advert_set_minimum_ad_display_time _SetMinimumAdDisplayTime;
advert_bool16 _SetMinimumAdDisplayTime(advert_context* Ctx, int32_t Value) {
    return Record("_SetMinimumAdDisplayTime", Ctx, 1, (int64_t)Value);
}
#endif

advert_is_connect_okay _IsConnectOkay;
/* The answer is filled in even when the call is refused; only the returned value tells the two
   apart. */
advert_bool16 _IsConnectOkay(advert_context* Ctx, uint32_t* Answer) {
    *Answer = FakeAdvertData.ConnectAnswer;
    return Record("_IsConnectOkay", Ctx, 0);
}

advert_retry_connect _RetryConnect;
advert_bool16 _RetryConnect(advert_context* Ctx) {
    return Record("_RetryConnect", Ctx, 0);
}

advert_set_network_state _SetNetworkState;
void _SetNetworkState(advert_context* Ctx, int16_t IsUp) {
    Record("_SetNetworkState", Ctx, 1, (int64_t)IsUp);
}

advert_set_proxy _SetProxy;
advert_bool16 _SetProxy(advert_context* Ctx, const char* Proxy) {
    (void)Proxy;
    /* The proxy text is not kept; the log shows only that the call was made, with no arguments. */
    return Record("_SetProxy", Ctx, 0);
}

advert_get_status _GetStatus;
void _GetStatus(advert_context* Ctx, uint32_t* Status, int32_t Zero) {
    Record("_GetStatus", Ctx, 1, (int64_t)Zero);
    *Status = FakeAdvertData.Started ? FakeAdvertData.StatusWord : 0;
}

advert_use_default_ad _UseDefaultAd;
advert_bool16 _UseDefaultAd(advert_context* Ctx) {
    return Record("_UseDefaultAd", Ctx, 0);
}

advert_shutdown _Shutdown;
/* Clears Started only. The log, callbacks and remembered context stay readable, and a later start
   with another context counts as a change. */
void _Shutdown(advert_context* Ctx) {
    Record("_Shutdown", Ctx, 0);
    FakeAdvertData.Started = 0;
}

advert_debug_trigger_event _debugTriggerEvent;
/* Logs the event number and nothing more; the kept callbacks are not called from here. */
advert_bool16 _debugTriggerEvent(advert_context* Ctx, int32_t Event) {
    return Record("_debugTriggerEvent", Ctx, 1, (int64_t)Event);
}
