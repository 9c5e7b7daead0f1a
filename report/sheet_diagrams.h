#pragma once

// Draws the calculation sheet's diagrams (state/sheet_diagram.h) onto any paint device: the
// printed page, the PDF file, the viewer's sheet and a test's image share these two functions.
// Each drawing is to scale where it says so (bar and arrow lengths in proportion to the values,
// heights to the heights), labelled with the values as the sheet prints them, black on white
// with line styles and hatching rather than colours, and kept inside the area it is given.
//
// The labels are drawn as the outlines of their letters: the text of a printed sheet, copied or
// searched from a PDF, is the sheet's lines and nothing else, while every value a diagram labels
// is printed in those lines too.

#include "state/sheet_diagram.h"

#include <QRectF>

class QFontMetricsF;
class QPainter;

namespace corvane {

// The height a diagram wants drawn `width` wide with its labels in the font of `fm`.
qreal DiagramHeight(const SheetDiagram& diagram, const QFontMetricsF& fm, qreal width);

// Draws `diagram` within `area`, its labels in the painter's font; the painter is left as it was.
void DrawDiagram(QPainter& painter, const SheetDiagram& diagram, const QRectF& area);

} // namespace corvane
