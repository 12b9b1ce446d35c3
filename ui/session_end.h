#pragma once

#include <QObject>

class QSocketNotifier;

// The end of the desktop session: a logout sends SIGTERM or SIGHUP, and Ctrl+C in a terminal
// SIGINT; each ends the program as closing its window does. The handler only writes
// a byte to a pipe (all a signal handler may safely do); the event loop reads it and raises
// Ended, however many signals came.
class TSessionEnd : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; call it first thing, so no signal finds the default action.
    static bool Install();

    explicit TSessionEnd(QObject* Parent = nullptr);

signals:
    void Ended();

private:
    void Drain();

    QSocketNotifier* Notifier = nullptr;
};
