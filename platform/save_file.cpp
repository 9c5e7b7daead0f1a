#include "platform/save_file.h"

#include <QFile>
#include <QSaveFile>

namespace corvane {

QString WriteFileKeepingBackup(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    // Only a complete new version takes the old one's place; the old one becomes the backup.
    if (QFile::exists(path)) {
        const QString backup = path + QLatin1Char('~');
        QFile::remove(backup);
        if (!QFile::copy(path, backup)) {
            file.cancelWriting();
            return QStringLiteral("The previous version could not be kept as %1.").arg(backup);
        }
    }
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace corvane
