#pragma once

// Prints the report lines in order onto a paged device (the printer of the print dialog, a PDF
// file), in the chosen font, with margins, page breaks and the page number in the footer.

#include <QFont>
#include <QString>

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace corvane {

// Returns an error text when the device cannot be printed on, else an empty text.
QString PrintReport(const std::vector<std::string>& lines, QPagedPaintDevice& device,
                    const QFont& font);

} // namespace corvane
