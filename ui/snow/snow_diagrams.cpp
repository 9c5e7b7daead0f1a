#include "ui/snow/snow_diagrams.h"

#include "ui/platform/picture_box.h"

#include <initializer_list>

namespace corvane {

void DrawCurvedLoadDiagram(PictureBox& box) {
    box.SetFontSize(9);
    DrawLines(box, {{1320, 390, 1320, 255}, // header ticks over the crest and the eave
                    {2340, 285, 2340, 195},
                    // slope at the eave below 30 deg.: from the crest up to the eave
                    {420, 615, 2340, 615},
                    {1320, 615, 1320, 495},
                    {2340, 615, 2340, 330},
                    {1320, 495, 2340, 330},
                    // 30 to 70 deg.: up to its peak, then down to the eave
                    {420, 1170, 2280, 1170},
                    {1320, 1170, 1320, 1050},
                    {2280, 1170, 2280, 990},
                    {2280, 990, 2010, 810},
                    {2010, 810, 1320, 1050},
                    {1995, 855, 1995, 1215}, // the 30-degree point
                    // above 70 deg.: no load beyond the 70-degree point
                    {420, 1710, 2280, 1710},
                    {1350, 1710, 1350, 1590},
                    {2055, 1710, 1770, 1395},
                    {1770, 1395, 1350, 1590},
                    {1770, 1500, 1770, 1755},   // the 30-degree point
                    {2055, 1755, 2055, 1815}}); // the 70-degree point
    const struct {
        int x, y;
        const char* text;
    } texts[] = {{30, 100, "Slope at eave"}, {30, 420, "< 30"},
                 {30, 990, "30 to 70"},      {30, 1470, "> 70"},
                 {1065, 30, "Crest"},        {2100, 30, "Eave"},
                 {1950, 1245, "30"},         {1665, 1770, "30"},
                 {2100, 1770, "70"},         {165, 1845, "Load Distribution"}};
    for (const auto& t : texts)
        box.PrintAt(t.x, t.y, QString::fromLatin1(t.text));
}

} // namespace corvane
