/*
 * Draws the three fixed line drawings of the natural period panel: one elevation and two plans.
 * Each function clears its box, draws the outlines, then the dimension lines with their
 * arrowheads, and the labels last. Positions are constants in twips with y growing downwards, so a
 * part that moves needs its extension lines, arrowheads and label moved with it.
 */
#include "ui/seismic/seismic_diagrams.h"

#include "ui/platform/picture_box.h"

#include <initializer_list>

namespace corvane {

void DrawElevation(PictureBox& box) {
    box.Cls();
    box.Box(660, 300, 1350, 1275);
    // Each line is x1, y1, x2, y2. The height arrow's lower head ends on the ground line at 1275,
    // its upper head at 315, which is 15 twips under the extension line at 300.
    DrawLines(box, {{390, 1275, 1590, 1275}, // ground
                    {660, 1020, 1350, 1020}, // floors
                    {660, 645, 1350, 645},
                    {600, 300, 390, 300},   // top extension line
                    {495, 300, 495, 1275},  // height dimension
                    {495, 1275, 460, 1205}, // arrowheads
                    {495, 1275, 530, 1205},
                    {495, 315, 460, 385},
                    {495, 315, 530, 385}});
    DrawLabel(box, 195, 645, "H");
    DrawLabel(box, 360, 1350, "BUILDING ELEV.");
}

void DrawPlanOuterWalls(PictureBox& box) {
    box.Cls();
    box.Box(525, 390, 1575, 1215);
    // The extension lines stop short of the outline, at x = 450 against the wall at 525, so that
    // they do not read as walls.
    DrawLines(box, {{450, 390, 180, 390}, // extension lines for D2
                    {450, 1215, 225, 1215},
                    {315, 390, 315, 1215}, // D2
                    {525, 360, 525, 195},  // extension lines for D1
                    {1575, 345, 1575, 195},
                    {525, 270, 1575, 270}, // D1
                    {315, 390, 280, 460},  // arrowheads
                    {315, 390, 350, 460},
                    {315, 1215, 280, 1145},
                    {315, 1215, 350, 1145},
                    {1575, 270, 1485, 240},
                    {1575, 270, 1485, 300},
                    {525, 270, 615, 240},
                    {525, 270, 615, 300}});
    DrawLabel(box, 840, 120, "D1");
    DrawLabel(box, 90, 645, "D2");
    DrawLabel(box, 360, 1350, "BUILDING PLAN");
}

void DrawPlanInnerWalls(PictureBox& box) {
    box.Cls();
    box.Box(405, 225, 1680, 1245);          // outline
    box.Box(870, 1245, 960, 825);           // shear wall from the bottom edge
    box.Box(405, 495, 975, 585);            // shear wall from the left edge
    // D2 runs from 825 to 1245, the full 420 twips of the bottom wall, and D1 from the left edge
    // to 990, 15 twips past the end of the left wall.
    DrawLines(box, {{1035, 825, 1305, 825}, // extension lines
                    {990, 450, 990, 285},
                    {405, 435, 990, 435},    // D1
                    {1170, 1245, 1170, 825}, // D2
                    {990, 435, 900, 405},    // arrowheads
                    {990, 435, 900, 465},
                    {405, 435, 495, 405},
                    {405, 435, 495, 465},
                    {1170, 1245, 1135, 1175},
                    {1170, 1245, 1205, 1175},
                    {1170, 825, 1135, 895},
                    {1170, 825, 1205, 895}});
    DrawLabel(box, 570, 285, "D1");
    DrawLabel(box, 1230, 945, "D2");
    DrawLabel(box, 360, 1380, "BUILDING PLAN");
}

} // namespace corvane
