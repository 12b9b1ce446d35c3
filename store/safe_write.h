#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Writes Data to Path so that Path holds either its old contents or all of Data and never
// a part: the new contents go to a file beside it, which is flushed to disk and renamed over
// Path in one step. On failure Error says why, the old file is untouched and nothing is left
// beside it.
bool WriteFileAtomically(const QString& Path, const QByteArray& Data, QString& Error);

// The system calls a save makes, gathered so that a test can make any one of them fail as a
// failing disk would. The program never changes them.
struct TFileOps {
    int (*Open)(const char* Path, int Flags, mode_t Mode);
    ssize_t (*Write)(int Fd, const void* Data, size_t Size);
    int (*Fsync)(int Fd);
    int (*Close)(int Fd);
    // Gives the unnamed file open as Fd the name To.
    int (*Link)(int Fd, const char* To);
    int (*Rename)(const char* From, const char* To);
};

// The calls in use, the system's unless a test has put others in.
TFileOps& FileOps();
// The system's own calls.
TFileOps SystemFileOps();
