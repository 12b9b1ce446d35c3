/*
 * Start first cancels and joins the old thread, so two searches never overlap; the new thread
 * queues its answer to the object's own thread, where Answer runs it.
 */
#include "ui/background_search.h"

#include <QMetaObject>

#include <utility>

TBackgroundSearch::~TBackgroundSearch() {
    Cancel();
}

void TBackgroundSearch::Start(TWork Work) {
    Cancel();
    Stop = std::make_shared<std::atomic<bool>>(false);
    Pending = true;
    const unsigned Run = ++Runs;
    Worker = std::thread([this, Run, Work = std::move(Work), Flag = Stop] {
        TAnswer A = Work(*Flag);
        if (Flag->load()) return;
        // Queued to this object: dropped by Qt if the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, Run, A = std::move(A)] { Answer(Run, A); }, Qt::QueuedConnection);
    });
}

void TBackgroundSearch::Cancel() {
    if (Stop) Stop->store(true);
    if (Worker.joinable()) Worker.join();
    Pending = false;
}

void TBackgroundSearch::Answer(unsigned Run, const TAnswer& A) {
    // An answer queued just before a Cancel can still arrive here; Pending or the run number gives
    // it away.
    if (Run != Runs || !Pending) return;
    Worker.join();
    Pending = false;
    if (A) A();
}
