#include "platform/save_file.h"

#include <QFile>
#include <QSaveFile>

namespace corvane {

namespace {

QString WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}

} // namespace

QString WriteFileKeepingBackup(const QString& path, const QByteArray& bytes,
                               QString* backupWarning) {
    // The previous version is read first and becomes the backup only once the new one is in its
    // place: a write that fails leaves both files as they were.
    QByteArray previous;
    QFile old(path);
    const bool hadPrevious = old.exists();
    if (hadPrevious) {
        if (!old.open(QIODevice::ReadOnly)) return old.errorString();
        previous = old.readAll();
        old.close();
    }
    if (const QString error = WriteWhole(path, bytes); !error.isEmpty()) return error;
    if (hadPrevious) {
        const QString backup = path + QLatin1Char('~');
        const QString error = WriteWhole(backup, previous);
        if (!error.isEmpty() && backupWarning)
            *backupWarning = QStringLiteral("The previous version could not be kept as %1: %2")
                                 .arg(backup, error);
    }
    return {};
}

} // namespace corvane
