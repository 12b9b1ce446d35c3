#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Runs one search at a time on a thread of its own, so the table never waits for it, and
// hands its answer back to the window's thread. Starting another search, or Cancel, stops
// the one running and drops its answer: an answer about a position the player has left
// would be wrong.
class TBackgroundSearch : public QObject {
public:
    // What runs on the window's thread once the work is done.
    using TAnswer = std::function<void()>;
    // The work, run on the search's thread; it ends soon after Stop is set.
    using TWork = std::function<TAnswer(const std::atomic<bool>& Stop)>;

    TBackgroundSearch() = default;
    ~TBackgroundSearch() override;
    TBackgroundSearch(const TBackgroundSearch&) = delete;
    TBackgroundSearch& operator=(const TBackgroundSearch&) = delete;

    void Start(TWork Work);
    void Cancel();
    // True from Start until the answer has run or the search was cancelled.
    bool Running() const { return Pending; }

private:
    void Answer(unsigned Run, const TAnswer& A);

    std::thread Worker;
    std::shared_ptr<std::atomic<bool>> Stop;
    unsigned Runs = 0; // counts the searches started, so a stale answer is known
    bool Pending = false;
};
