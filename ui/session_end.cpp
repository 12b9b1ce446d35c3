#include "ui/session_end.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int Pipe[2] = {-1, -1};

extern "C" void OnSessionSignal(int) {
    const int Saved = errno;
    const char Byte = 1;
    // A full pipe already holds a wake-up; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t N = write(Pipe[1], &Byte, 1);
    errno = Saved;
}

} // namespace

bool TSessionEnd::Install() {
    if (Pipe[0] >= 0) return true;
    if (pipe2(Pipe, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    struct sigaction Action = {};
    Action.sa_handler = OnSessionSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    // Ctrl+C in the terminal that started the program ends it as a logout does.
    for (const int Signal : {SIGTERM, SIGHUP, SIGINT})
        if (sigaction(Signal, &Action, nullptr) != 0) return false;
    return true;
}

TSessionEnd::TSessionEnd(QObject* Parent) : QObject(Parent) {
    if (Pipe[0] < 0) return;
    Notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TSessionEnd::Drain);
}

void TSessionEnd::Drain() {
    char Buffer[64];
    while (read(Pipe[0], Buffer, sizeof Buffer) > 0) {}
    emit Ended();
}
