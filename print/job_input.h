#pragma once

// Reading a job file for the program and the command-line report. A job comes from anyone:
// only a regular file of a job's size is read, so that a FIFO, a device or a huge file is
// refused at once instead of blocking the program or filling its memory.

#include <QString>

#include <optional>
#include <string>

namespace corvane {

// What a name that is no regular file is, from its mode: "a FIFO", "a device", "a disk",
// "a socket".
const char* FileKind(unsigned mode);

// A file or folder name as a message, a caption, a page's footer or standard error shows it:
// its control characters escaped (\u202E), so that a name cannot reorder the text around it nor
// reach a terminal as a command.
QString ShownName(const QString& path);

// The file's bytes, or nothing with the reason (the system's, "Is a directory", "it is not a
// regular file but a FIFO", "it is larger than 16 MB, far more than a job holds").
std::optional<std::string> ReadJobFileBytes(const QString& path, QString& error);

} // namespace corvane
