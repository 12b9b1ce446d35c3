// One control's house banner and its timer thread.
#include "ads/house/house_banner.h"

#include "ads/house/house_notices.h"

#include <pthread.h>

THouseBanner::THouseBanner(int FirstNotice)
    : Due(TClock::now() + Shown), Current(FirstNotice), Timer([this] { Run(); }) {
    // Named, so that it can be told apart in the program's list of threads.
    pthread_setname_np(Timer.native_handle(), "house banner");
}

THouseBanner::~THouseBanner() {
    {
        std::lock_guard Guard(Lock);
        Stopping = true;
    }
    Wake.notify_all();
    Timer.join();
}

void THouseBanner::SetCallback(TCallback Which, advert_callback* Callback, void* Control) {
    std::lock_guard Guard(Lock);
    Callbacks[Which] = {Callback, Control};
}

void THouseBanner::SetDisplayTime(int Seconds) {
    {
        std::lock_guard Guard(Lock);
        Shown = std::chrono::seconds(Seconds > 0 ? Seconds : DefaultSeconds);
        Due = TClock::now() + Shown;
        Rescheduled = true;
    }
    Wake.notify_all();
}

int THouseBanner::Notice() const {
    std::lock_guard Guard(Lock);
    return Current;
}

void THouseBanner::Click() {
    {
        std::lock_guard Guard(Lock);
        Advance();
        Rescheduled = true;
    }
    Wake.notify_all();
    Call(Registered(cbRepaint));
    Call(Registered(cbCounted));
}

void THouseBanner::Trigger(TCallback Which) {
    Call(Registered(Which));
}

// Sleeps until the notice's time is up, or until the time changes or the banner stops.
void THouseBanner::Run() {
    std::unique_lock Guard(Lock);
    while (!Stopping) {
        if (Wake.wait_until(Guard, Due, [this] { return Stopping || Rescheduled; })) {
            Rescheduled = false;
            continue;
        }
        Advance();
        const TRegistered Repaint = Callbacks[cbRepaint];
        Guard.unlock(); // the control may call in while it repaints
        Call(Repaint);
        Guard.lock();
    }
}

// With the lock held.
void THouseBanner::Advance() {
    Current = (Current + 1) % int(HouseNotices().size());
    Due = TClock::now() + Shown;
}

THouseBanner::TRegistered THouseBanner::Registered(TCallback Which) const {
    std::lock_guard Guard(Lock);
    return Callbacks[Which];
}

void THouseBanner::Call(const TRegistered& R) {
    if (R.Callback) R.Callback(R.Control);
}
