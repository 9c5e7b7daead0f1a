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
// FIFO, a device or a link to nothing: "it is a FIFO, not a file a PDF can be written onto"; the
// old file and its backup are then as they were), else an empty text. `what` names what is written
// in a refusal ("a job", "a PDF", "the results"). A backup that could not be kept, the file being
// written, is said in `backupWarning`.
//
// The new version's name is hidden and names the process that made it (.NAME.PID.N); a write
// first removes such files of the same NAME that a process no longer running left behind (a
// program killed in the middle of a save), never a file of another name or of a process alive.
QString WriteFileKeepingBackup(const QString& path, const QByteArray& bytes,
                               QString* backupWarning = nullptr,
                               const QString& what = QStringLiteral("a job"));

// The same, without keeping the previous version (a printed report written as a PDF file). An
// existing file its user may not write (a read-only one) is refused with the system's reason, as
// the shell's > refuses it, though the folder would let it be replaced.
QString WriteFileWhole(const QString& path, const QByteArray& bytes, const QString& what);

// A limit on the size of a file (ulimit -f) kills a process that writes past it, unless that
// signal is ignored; ignored, the write fails with EFBIG ("File too large"), which is said like a
// full disk, and the old file stays whole. Both programs ignore it from their start, and every
// write above makes sure of it.
void IgnoreFileSizeSignal();

} // namespace corvane
