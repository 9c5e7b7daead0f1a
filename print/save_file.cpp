#include "print/save_file.h"

#include "print/job_input.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace corvane {

namespace {

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor however a step ends.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        const int closed = ::close(fd);
        fd = -1;
        return closed;
    }
};

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A name in `dir` that nothing has, for a file made there and renamed into place.
QByteArray FreshName(const QByteArray& dir, const QByteArray& base) {
    static unsigned counter = 0;
    for (;;) {
        // Short enough beside the longest name a folder allows.
        QByteArray name = dir + "/." + base.left(200) + "." + QByteArray::number(::getpid()) + "." +
                          QByteArray::number(++counter);
        struct stat st {};
        // Taken names are passed over; any other fault is the open's to report.
        if (::lstat(name.constData(), &st) != 0) return name;
    }
}

// Whether a hidden name is one FreshName gave for `base` (.BASE.PID.N), and the process it names.
std::optional<pid_t> FreshNameProcess(const QByteArray& name, const QByteArray& base) {
    const QByteArray head = "." + base.left(200) + ".";
    if (!name.startsWith(head)) return std::nullopt;
    const QList<QByteArray> numbers = name.mid(head.size()).split('.');
    if (numbers.size() != 2) return std::nullopt;
    for (const QByteArray& n : numbers)
        if (n.isEmpty() || n.size() > 10 ||
            !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
    const long long pid = numbers[0].toLongLong();
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(pid);
}

// A program killed in the middle of a write leaves its new version behind under its fresh
// name: those of this file's name (and of its backup's) whose process is gone are removed. A
// name of another pattern, a process still running (perhaps another copy of the program, saving
// now), another user's file or anything but a plain file is left alone.
void RemoveLeftovers(const QByteArray& dir, const QByteArray& base) {
    DIR* folder = ::opendir(dir.constData());
    if (!folder) return;
    std::vector<QByteArray> gone;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        for (const QByteArray& of : {base, base + "~"}) {
            const auto pid = FreshNameProcess(name, of);
            if (!pid || *pid == ::getpid() || ::kill(*pid, 0) == 0 || errno != ESRCH) continue;
            gone.push_back(dir + "/" + name);
        }
    }
    ::closedir(folder);
    for (const QByteArray& path : gone) {
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
            ::unlink(path.constData());
    }
}

// The previous version as NAME~: a second name of the job's file, given in one rename, so that
// the backup is complete at every instant and has the job's mode; where the folder's file system
// has no second names, a copy with the job's mode, also renamed into place.
QString KeepPrevious(const QByteArray& job, const QByteArray& dir, const QByteArray& base,
                     mode_t mode) {
    const QByteArray backup = job + "~";
    QByteArray fresh;
    for (int tries = 0; tries < 100; ++tries) {
        fresh = FreshName(dir, base + "~");
        if (::link(job.constData(), fresh.constData()) == 0) break;
        if (errno == EEXIST) continue;
        if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP &&
            errno != ENOSYS)
            return Reason(errno);
        // No second names here: a copy.
        Descriptor in{::open(job.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
        if (in.fd < 0) return Reason(errno);
        Descriptor out{
            ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
        if (out.fd < 0) return Reason(errno);
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || (n > 0 && !WriteAll(out.fd, buffer, static_cast<size_t>(n)))) {
                const int error = errno;
                ::unlink(fresh.constData());
                return Reason(error);
            }
            if (n == 0) break;
        }
        if (::fchmod(out.fd, mode) != 0 || ::fsync(out.fd) != 0 || out.Release() != 0) {
            const int error = errno;
            ::unlink(fresh.constData());
            return Reason(error);
        }
        break;
    }
    // Whatever NAME~ was, a file or a link, it is replaced by the name, not written through.
    if (::rename(fresh.constData(), backup.constData()) != 0) {
        const int error = errno;
        ::unlink(fresh.constData());
        return Reason(error);
    }
    // Where NAME~ already was a name of the job's file (a save killed after keeping it), the
    // rename leaves both names as they are: the fresh one goes.
    ::unlink(fresh.constData());
    return {};
}

// The reason an open for writing would give for an existing file the user may not write (a
// read-only one), as the shell's > gives it: the folder alone would let it be replaced.
int WriteRefusal(const QByteArray& file) {
    return ::faccessat(AT_FDCWD, file.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// The job's name is a link of the user's own: the job is written where it points. `job` and `st`
// become the file's; the reason where there is none.
QString FollowLink(QByteArray& job, struct stat& st) {
    char* real = ::realpath(job.constData(), nullptr);
    if (!real) {
        if (errno != ENOENT) return Reason(errno);
        char to[PATH_MAX];
        const ssize_t n = ::readlink(job.constData(), to, sizeof to - 1);
        return QStringLiteral("it is a link to %1, which does not exist")
            .arg(n > 0 ? ShownName(QFile::decodeName(QByteArray(to, n))) : QString());
    }
    job = real;
    std::free(real);
    if (::stat(job.constData(), &st) != 0) return Reason(errno);
    return {};
}

QString WriteWhole(const QString& path, const QByteArray& bytes, bool keepPrevious,
                   QString* backupWarning, const QString& what) {
    IgnoreFileSizeSignal();
    QByteArray job = QFile::encodeName(path);
    struct stat st {};
    bool exists = false;
    if (::lstat(job.constData(), &st) == 0) {
        if (S_ISLNK(st.st_mode))
            if (QString error = FollowLink(job, st); !error.isEmpty()) return error;
        if (S_ISDIR(st.st_mode)) return Reason(EISDIR);
        if (!S_ISREG(st.st_mode))
            return QStringLiteral("it is %1, not a file %2 can be written onto")
                .arg(QLatin1String(FileKind(st.st_mode)), what);
        exists = true;
        // The job's save has asked already whether to write over a read-only job.
        if (!keepPrevious)
            if (const int refused = WriteRefusal(job)) return Reason(refused);
    } else if (errno != ENOENT) {
        return Reason(errno);
    }
    const qsizetype slash = job.lastIndexOf('/');
    const QByteArray dir = slash < 0    ? QByteArray(".")
                           : slash == 0 ? QByteArray("/")
                                        : job.left(slash);
    const QByteArray base = job.mid(slash + 1);

    RemoveLeftovers(dir, base);
    // The new version, complete and on disk, under a name of its own beside the job. A new job
    // gets the mode the user's umask gives a new file; a job written again keeps its own.
    const QByteArray fresh = FreshName(dir, base);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~mask);
    Descriptor out{
        ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
    if (out.fd < 0) return Reason(errno);
    if (!WriteAll(out.fd, bytes.constData(), static_cast<size_t>(bytes.size())) ||
        ::fchmod(out.fd, mode) != 0 || ::fsync(out.fd) != 0 || out.Release() != 0) {
        const int error = errno;
        ::unlink(fresh.constData());
        return Reason(error);
    }
    // The previous version keeps a name of its own before the new one takes the job's.
    if (exists && keepPrevious) {
        const QString error = KeepPrevious(job, dir, base, st.st_mode & 07777);
        if (!error.isEmpty() && backupWarning)
            *backupWarning = QStringLiteral("The previous version could not be kept as %1~: %2")
                                 .arg(ShownName(QFile::decodeName(job)), error);
    }
    if (::rename(fresh.constData(), job.constData()) != 0) {
        const int error = errno;
        ::unlink(fresh.constData());
        return Reason(error);
    }
    Descriptor folder{::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0) ::fsync(folder.fd); // the new names on disk too
    return {};
}

} // namespace

void IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

QString WriteFileKeepingBackup(const QString& path, const QByteArray& bytes, QString* backupWarning,
                               const QString& what) {
    return WriteWhole(path, bytes, true, backupWarning, what);
}

QString WriteFileWhole(const QString& path, const QByteArray& bytes, const QString& what) {
    return WriteWhole(path, bytes, false, nullptr, what);
}

} // namespace corvane
