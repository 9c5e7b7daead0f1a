#pragma once

// Writes a file whole or not at all: the text goes to a new file that replaces the old one only
// once it is complete, so a crash or a full disk never leaves half a file. The previous version
// is kept beside it as NAME~.

#include <QByteArray>
#include <QString>

namespace corvane {

// The system's reason when the file could not be written (the old file and its backup are then
// as they were), else an empty text. A backup that could not be kept, the file being written,
// is said in `backupWarning`.
QString WriteFileKeepingBackup(const QString& path, const QByteArray& bytes,
                               QString* backupWarning = nullptr);

} // namespace corvane
