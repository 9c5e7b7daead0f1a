/*
 * Reads a job file into memory, or gives the reason why not. The file is opened first, and its
 * kind and size are then asked of the open descriptor, so the checks and the reads concern the
 * same file even if the name is moved to another one meanwhile.
 */
#include "print/job_input.h"

#include "core/state/job_file.h"
#include "core/state/outside_text.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString TooLarge() {
    return QStringLiteral("it is larger than %1 MB, far more than a job holds")
        .arg(MaxJobFileBytes / (1024LL * 1024));
}

} // namespace

QString ShownName(const QString& path) {
    return QString::fromStdString(EscapedText(path.toStdString(), MaxShownName));
}

// A folder would get the last text too; ReadJobFileBytes deals with folders before it asks here.
const char* FileKind(unsigned mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a device";
    if (S_ISBLK(mode)) return "a disk";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

// An empty file gives an empty string, not nullopt; `error` is set only on failure.
std::optional<std::string> ReadJobFileBytes(const QString& path, QString& error) {
    // Opened without waiting for a writer (a FIFO), then looked at before a byte is read.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = SystemReason(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every way out, the early returns included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = SystemReason(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        // A folder can be opened for reading without an error, so the system's text for one is
        // asked for by its code.
        error = SystemReason(EISDIR);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("it is not a regular file but %1")
                    .arg(QLatin1String(FileKind(st.st_mode)));
        return std::nullopt;
    }
    if (st.st_size > MaxJobFileBytes) {
        error = TooLarge();
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal came before any byte was read: nothing is lost, and the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = SystemReason(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // Tested after each block, so the string passes the limit by at most one buffer, 65536
        // bytes.
        if (bytes.size() > static_cast<size_t>(MaxJobFileBytes)) { // it grew while being read
            error = TooLarge();
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace corvane
