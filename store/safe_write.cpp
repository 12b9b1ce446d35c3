#include "store/safe_write.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int SystemOpen(const char* Path, int Flags, mode_t Mode) {
    return ::open(Path, Flags, Mode);
}

// An unnamed file is reached through its descriptor's entry in /proc.
int SystemLink(int Fd, const char* To) {
    const QByteArray Proc = "/proc/self/fd/" + QByteArray::number(Fd);
    return ::linkat(AT_FDCWD, Proc.constData(), AT_FDCWD, To, AT_SYMLINK_FOLLOW);
}

TFileOps Ops = SystemFileOps();

QString Failed(const char* Step) {
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(Step), QString::fromLocal8Bit(strerror(errno)));
}

QByteArray UnusedName(const QByteArray& Target) {
    return Target + ".new-" + QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

// The file being written beside the target. It has no name while the file system allows
// that, so that a crash leaves nothing behind, and is named only once it is whole; whatever
// fails, it is gone again.
class TNewFile {
public:
    explicit TNewFile(const QByteArray& Target) : Target(Target) {}
    ~TNewFile() {
        if (Fd >= 0) Ops.Close(Fd);
        if (!Name.isEmpty()) ::unlink(Name.constData());
    }
    TNewFile(const TNewFile&) = delete;
    TNewFile& operator=(const TNewFile&) = delete;

    bool Open(const QByteArray& Folder);
    bool Write(const QByteArray& Data);
    bool Sync() { return Ops.Fsync(Fd) == 0; }
    bool GiveName();
    bool Close();
    bool Replace();

private:
    bool OpenNamed();
    void KeepPermissions();

    QByteArray Target, Name;
    int Fd = -1;
};

bool TNewFile::Open(const QByteArray& Folder) {
    // An unnamed file can be named only through /proc.
    if (::access("/proc/self/fd", X_OK) != 0) return OpenNamed();
    Fd = Ops.Open(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // A file system without unnamed files answers one of these.
    if (Fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) return OpenNamed();
    if (Fd >= 0) KeepPermissions();
    return Fd >= 0;
}

bool TNewFile::OpenNamed() {
    for (int Try = 0; Try < 100; ++Try) {
        const QByteArray Candidate = UnusedName(Target);
        Fd = Ops.Open(Candidate.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (Fd >= 0) {
            Name = Candidate;
            KeepPermissions();
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// The new file gets the old one's permissions, as a file edited in place keeps them.
void TNewFile::KeepPermissions() {
    struct stat Old;
    if (::stat(Target.constData(), &Old) == 0) (void)::fchmod(Fd, Old.st_mode & 07777);
}

bool TNewFile::Write(const QByteArray& Data) {
    const char* P = Data.constData();
    size_t Left = size_t(Data.size());
    while (Left > 0) {
        const ssize_t N = Ops.Write(Fd, P, Left);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) {
            if (N == 0) errno = EIO;
            return false;
        }
        P += N;
        Left -= size_t(N);
    }
    return true;
}

bool TNewFile::GiveName() {
    if (!Name.isEmpty()) return true;
    for (int Try = 0; Try < 100; ++Try) {
        const QByteArray Candidate = UnusedName(Target);
        if (Ops.Link(Fd, Candidate.constData()) == 0) {
            Name = Candidate;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// A file system may report a failed write only when the file is closed.
bool TNewFile::Close() {
    const int Open = Fd;
    Fd = -1;
    return Ops.Close(Open) == 0;
}

bool TNewFile::Replace() {
    if (Ops.Rename(Name.constData(), Target.constData()) != 0) return false;
    Name.clear();
    return true;
}

// Makes the rename survive a power cut. The file is in place by now, whatever this answers.
void SyncFolder(const QByteArray& Folder) {
    const int Fd = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0) return;
    (void)::fsync(Fd);
    ::close(Fd);
}

} // namespace

TFileOps SystemFileOps() {
    return TFileOps{SystemOpen, ::write, ::fsync, ::close, SystemLink, ::rename};
}

TFileOps& FileOps() {
    return Ops;
}

bool WriteFileAtomically(const QString& Path, const QByteArray& Data, QString& Error) {
    const QByteArray Target = QFile::encodeName(QFileInfo(Path).absoluteFilePath());
    const QByteArray Folder = QFile::encodeName(QFileInfo(Path).absolutePath());
    TNewFile New(Target);
    const char* Step = nullptr;
    if (!New.Open(Folder))
        Step = "making a file beside it";
    else if (!New.Write(Data))
        Step = "writing";
    else if (!New.Sync())
        Step = "flushing it to disk";
    else if (!New.GiveName())
        Step = "naming the new file";
    else if (!New.Close())
        Step = "closing the new file";
    else if (!New.Replace())
        Step = "putting the new file in its place";
    if (Step) {
        Error = Failed(Step);
        return false;
    }
    SyncFolder(Folder);
    return true;
}
