#pragma once

// Draws the calculation sheet's diagrams (core/state/sheet_diagram.h) onto any paint device: the
// printed page, the PDF file, the viewer's sheet and a test's image share these two functions.
// Each drawing is to scale where it says so (bar and arrow lengths in proportion to the values,
// heights to the heights), labelled with the values as the sheet prints them, black on white
// with line styles and hatching rather than colours, and kept inside the area it is given.
//
// The labels are text, so that a checker can search and copy them from a PDF; a diagram is drawn
// after its step's lines, so that its text follows theirs. A label never touches its leader (the
// dashed level lines of a storey diagram stop a character's width short of it), nor lies on a
// hatching, a bar, an arrow or another label.

#include "core/state/sheet_diagram.h"

#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace corvane {

// The height a diagram wants drawn `width` wide with its labels in the font of `fm`.
qreal DiagramHeight(const SheetDiagram& diagram, const QFontMetricsF& fm, qreal width);

// Where a diagram's labels go, for a test of their places: the box of every text drawn, and
// whether to draw them (with the leaders that run to them) or only the rest of the drawing.
struct DiagramLabels {
    bool drawn = true;
    struct Label {
        QRectF box;
        QString text;
    };
    std::vector<Label> labels;
};

// Draws `diagram` within `area`, its labels in the painter's font; the painter is left as it was.
void DrawDiagram(QPainter& painter, const SheetDiagram& diagram, const QRectF& area,
                 DiagramLabels* labels = nullptr);

} // namespace corvane
