#pragma once

// Writes a file whole or not at all, keeping the previous version beside it as NAME~. The new
// text goes to a file of its own in the same folder, complete and on disk, before it replaces the
// old one; the previous version becomes NAME~ (a second name of the same file, so with its mode)
// just before. At every instant the previous version exists complete on disk, a crash or a full
// disk never leaves half a file, and whatever was at NAME~ (a link another user planted) is
// replaced, never written through.

#include <QByteArray>
#include <QString>

namespace corvane {

// The reason when the file could not be written (the system's, or that the name is a folder, a
// FIFO, a device or a link to nothing; the old file and its backup are then as they were), else
// an empty text. A backup that could not be kept, the file being written, is said in
// `backupWarning`.
QString WriteFileKeepingBackup(const QString& path, const QByteArray& bytes,
                               QString* backupWarning = nullptr);

// The same, without keeping the previous version (a printed report written as a PDF file).
QString WriteFileWhole(const QString& path, const QByteArray& bytes);

} // namespace corvane
