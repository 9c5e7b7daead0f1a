// Saving a file beside an old version: a link planted at NAME~ is replaced, never written
// through; the backup has the job's mode; killed at any moment, a save leaves the job and its
// previous version complete; names that are no files are refused with their reason.

#include "ui_test.h"

#include "print/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvane;

namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

mode_t Mode(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Version n of a large file: its number at both ends, so that a piece of one shows.
QByteArray Version(int n, int size) {
    const QByteArray head = "VERSION " + QByteArray::number(n) + "\n";
    const QByteArray tail = "END " + QByteArray::number(n) + "\n";
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// The version a file holds whole, or -1.
int WholeVersion(const QByteArray& bytes, int size) {
    if (bytes.size() != size || !bytes.startsWith("VERSION ")) return -1;
    const int n = bytes.mid(8, bytes.indexOf('\n') - 8).toInt();
    return bytes == Version(n, size) ? n : -1;
}

// What `write` returns, run in a child that is not root (root may write anywhere): the reason a
// write gave, or "(lost)" when the child could not say it.
template <class Write> QString AsAnotherUser(Write write) {
    int pipe[2];
    if (::pipe(pipe) != 0) return QStringLiteral("(lost)");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        const QByteArray reason = write().toUtf8();
        ::_exit(::write(pipe[1], reason.constData(), reason.size()) == reason.size() ? 0 : 4);
    }
    ::close(pipe[1]);
    char buffer[512];
    const ssize_t n = child > 0 ? ::read(pipe[0], buffer, sizeof buffer) : -1;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    if (child <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("(lost)");
    return QString::fromUtf8(buffer, n > 0 ? n : 0);
}

} // namespace

class SaveFileTest : public QObject {
    Q_OBJECT

private slots:
    // Another user's link at NAME~, to a file of ours or to nothing: the save replaces the link
    // with the previous version and leaves what it pointed to alone.
    void aPlantedBackupLinkIsReplacedNotFollowed() {
        for (const bool dangling : {false, true}) {
            QTemporaryDir dir;
            const QString job = dir.filePath(QStringLiteral("hall.cdl"));
            const QString victim = dir.filePath(QStringLiteral("victim.txt"));
            Write(job, "first");
            if (!dangling) Write(victim, "precious");
            QVERIFY(QFile::link(victim, job + QLatin1Char('~')));
            QCOMPARE(WriteFileKeepingBackup(job, "second"), QString());
            QCOMPARE(Read(job), QByteArray("second"));
            QVERIFY(!QFileInfo(job + QLatin1Char('~')).isSymLink());
            QCOMPARE(Read(job + QLatin1Char('~')), QByteArray("first"));
            if (dangling)
                QVERIFY(!QFileInfo::exists(victim));
            else
                QCOMPARE(Read(victim), QByteArray("precious"));
        }
    }

    void theBackupHasTheJobsMode() {
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("private.cdl"));
        Write(job, "first");
        QVERIFY(::chmod(QFile::encodeName(job).constData(), 0600) == 0);
        QCOMPARE(WriteFileKeepingBackup(job, "second"), QString());
        QCOMPARE(Mode(job) & 07777, mode_t(0600));
        QCOMPARE(Mode(job + QLatin1Char('~')) & 07777, mode_t(0600));
        QCOMPARE(WriteFileKeepingBackup(job, "third"), QString());
        QCOMPARE(Read(job + QLatin1Char('~')), QByteArray("second"));
        QCOMPARE(Mode(job + QLatin1Char('~')) & 07777, mode_t(0600));
    }

    // A child saves a large file over and over and is killed at a random moment, 50 times: after
    // each kill the file is a whole version and its backup the whole version before it (or the
    // same, killed just before the new one took its place).
    void killedDuringSavesTheVersionsStayWhole() {
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("large.cdl"));
        const int size = 20 * 1024 * 1024;
        int next = 1;
        QCOMPARE(WriteFileKeepingBackup(job, Version(next++, size)), QString());
        QCOMPARE(WriteFileKeepingBackup(job, Version(next++, size)), QString());
        QRandomGenerator random(7);
        for (int kill = 0; kill < 50; ++kill) {
            const int first = next;
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                for (int n = first;; ++n)
                    if (!WriteFileKeepingBackup(job, Version(n, size)).isEmpty()) ::_exit(2);
            }
            ::usleep(random.bounded(5000, 120000));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            QVERIFY(WIFSIGNALED(status));
            const int saved = WholeVersion(Read(job), size);
            const int previous = WholeVersion(Read(job + QLatin1Char('~')), size);
            QVERIFY2(saved > 0,
                     qPrintable(QStringLiteral("kill %1: the job is not whole").arg(kill)));
            QVERIFY2(previous == saved - 1 || previous == saved,
                     qPrintable(QStringLiteral("kill %1: job %2, backup %3")
                                    .arg(kill)
                                    .arg(saved)
                                    .arg(previous)));
            next = saved + 1;
        }
        // The next save removes what the killed ones left half written.
        QCOMPARE(WriteFileKeepingBackup(job, Version(next, size)), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("large.cdl"), QStringLiteral("large.cdl~")}));
    }

    // Only the leftovers of this file's own names, made by a process that is gone: never a file
    // of another name, of a process alive, another user's, or anything but a plain file.
    void onlyLeftoversOfItsOwnAreRemoved() {
        QTemporaryDir dir;
        const QString job = dir.filePath(QStringLiteral("hall.cdl"));
        Write(job, "first");
        const QString gone = QString::number(std::numeric_limits<int>::max()); // no such process
        const QString alive = QString::number(::getppid());
        const QStringList removed = {".hall.cdl." + gone + ".1", ".hall.cdl~." + gone + ".7"};
        const QStringList kept = {".hall.cdl." + alive + ".1", ".hall.cdl." + gone,
                                  ".hall.cdl." + gone + ".x",  ".hall.cdl.x" + gone + ".1",
                                  ".other.cdl." + gone + ".1", "hall.cdl." + gone + ".1",
                                  ".hall.cdl.." + gone + ".1", ".hall.cdl." + gone + ".1.2"};
        for (const QString& name : removed + kept)
            Write(dir.filePath(name), "left");
        const QString folder = dir.filePath(".hall.cdl." + gone + ".2");
        QVERIFY(QDir().mkdir(folder)); // not a plain file
        const QString others = dir.filePath(".hall.cdl." + gone + ".3");
        Write(others, "theirs");
        const bool root = ::geteuid() == 0;
        if (root) QVERIFY(::chown(QFile::encodeName(others).constData(), 65534, 65534) == 0);

        QCOMPARE(WriteFileKeepingBackup(job, "second"), QString());
        for (const QString& name : removed)
            QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFile::exists(others), root); // as another user's, kept
        QCOMPARE(Read(job), QByteArray("second"));
    }

    // Names that are no files a job can be written onto are refused with their reason, at once,
    // and leave what is there alone.
    void namesThatAreNoFilesAreRefused() {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe.cdl"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QCOMPARE(WriteFileKeepingBackup(fifo, "job"),
                 QStringLiteral("it is a FIFO, not a file a job can be written onto"));
        QVERIFY(S_ISFIFO(Mode(fifo)));
        QCOMPARE(WriteFileKeepingBackup(QStringLiteral("/dev/zero"), "job"),
                 QStringLiteral("it is a device, not a file a job can be written onto"));
        // What is written is named.
        QCOMPARE(WriteFileWhole(fifo, "pdf", QStringLiteral("a PDF")),
                 QStringLiteral("it is a FIFO, not a file a PDF can be written onto"));
        QCOMPARE(WriteFileKeepingBackup(dir.path(), "job"), SystemReason(EISDIR));
        const QString dangling = dir.filePath(QStringLiteral("gone.cdl"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere.cdl")), dangling));
        QCOMPARE(WriteFileKeepingBackup(dangling, "job"),
                 QStringLiteral("it is a link to %1, which does not exist")
                     .arg(dir.filePath(QStringLiteral("nowhere.cdl"))));
        // A link of the user's own to a job: the job it points to is written, the link stays.
        const QString real = dir.filePath(QStringLiteral("real.cdl"));
        const QString shortcut = dir.filePath(QStringLiteral("shortcut.cdl"));
        Write(real, "first");
        QVERIFY(QFile::link(real, shortcut));
        QCOMPARE(WriteFileKeepingBackup(shortcut, "second"), QString());
        QVERIFY(QFileInfo(shortcut).isSymLink());
        QCOMPARE(Read(real), QByteArray("second"));
        QCOMPARE(Read(real + QLatin1Char('~')), QByteArray("first"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5);
    }

    // A folder the user may not write to: the system's reason. Root may write anywhere, so the
    // save runs in a child that gives up root first.
    void aReadOnlyFolderIsRefused() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        const QString job = folder + QStringLiteral("/hall.cdl");
        Write(job, "first");
        QVERIFY(::chmod(QFile::encodeName(job).constData(), 0666) == 0);
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QCOMPARE(AsAnotherUser([&] { return WriteFileKeepingBackup(job, "second"); }),
                 SystemReason(EACCES));
        QCOMPARE(Read(job), QByteArray("first"));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }

    // A read-only file named as an output (a PDF, the results) is refused with the system's
    // reason, as the shell's > refuses it, and stays as it was; the job's save, which has asked
    // the user first, writes over a read-only job. A file the user may write is replaced.
    void aReadOnlyOutputIsRefused() {
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        const struct {
            const char* name;
            mode_t mode;
            bool keepPrevious;
            QString reason;
        } rows[] = {
            {"report.pdf", 0444, false, SystemReason(EACCES)},
            {"results.csv", 0444, false, SystemReason(EACCES)},
            {"hall.cdl", 0444, true, QString()},
            {"open.pdf", 0666, false, QString()},
        };
        for (const auto& r : rows) {
            const QString path = dir.filePath(QLatin1String(r.name));
            Write(path, "first");
            QVERIFY(::chmod(QFile::encodeName(path).constData(), r.mode) == 0);
            const QString reason = AsAnotherUser([&] {
                return r.keepPrevious ? WriteFileKeepingBackup(path, "second")
                                      : WriteFileWhole(path, "second", QStringLiteral("a PDF"));
            });
            QCOMPARE(reason, r.reason);
            QCOMPARE(Read(path), r.reason.isEmpty() ? QByteArray("second") : QByteArray("first"));
        }
    }
};

CORVANE_UI_TEST_MAIN(SaveFileTest)
#include "save_file_test.moc"
