#pragma once

#include "ads/advert.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// The house banner of one control: which notice shows, and a thread of its own that moves
// to the next one once the display time is up and asks the control to repaint. The thread
// sleeps the whole time between two changes; nothing else runs while the program idles.
class THouseBanner {
public:
    enum TCallback { cbRepaint, cbNetwork, cbCounted };
    static constexpr int DefaultSeconds = 20;

    explicit THouseBanner(int FirstNotice);
    // Stops the thread; no callback comes after.
    ~THouseBanner();
    THouseBanner(const THouseBanner&) = delete;
    THouseBanner& operator=(const THouseBanner&) = delete;

    void SetCallback(TCallback Which, advert_callback* Callback, void* Control);
    // Seconds each notice stays; 0 or less: the default 20. The current one starts afresh.
    void SetDisplayTime(int Seconds);
    int Notice() const;
    // A click: the next notice, counted, and its display time from now.
    void Click();
    // Raises a callback as if it had happened.
    void Trigger(TCallback Which);

private:
    using TClock = std::chrono::steady_clock;
    struct TRegistered {
        advert_callback* Callback = nullptr;
        void* Control = nullptr;
    };

    void Run();
    void Advance();
    TRegistered Registered(TCallback Which) const;
    static void Call(const TRegistered& R);

    mutable std::mutex Lock;
    std::condition_variable Wake;
    std::array<TRegistered, 3> Callbacks{};
    std::chrono::seconds Shown{DefaultSeconds};
    TClock::time_point Due;
    int Current;
    bool Rescheduled = false;
    bool Stopping = false;
    std::thread Timer;
};
