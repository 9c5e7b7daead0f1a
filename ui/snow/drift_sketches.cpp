#include "ui/snow/drift_sketches.h"

#include "ui/platform/picture_box.h"

#include <initializer_list>

namespace corvane {

namespace {

// Short 45-degree strokes under a ground line at y, count of them every step twips from x.
void Hatch(PictureBox& box, int x, int y, int count, int step) {
    for (int i = 0; i < count; ++i)
        box.Line(x + i * step, y, x + i * step - 90, y + 90);
}

// A hidden or implied line drawn as count dashes from (x1, y1) to (x2, y2), the gaps half a dash.
void Dashed(PictureBox& box, int x1, int y1, int x2, int y2, int count) {
    const double units = count * 1.5 - 0.5;
    for (int i = 0; i < count; ++i) {
        const double a = i * 1.5 / units, b = (i * 1.5 + 1.0) / units;
        box.Line(qRound(x1 + (x2 - x1) * a), qRound(y1 + (y2 - y1) * a), qRound(x1 + (x2 - x1) * b),
                 qRound(y1 + (y2 - y1) * b));
    }
}

// The first three sketches are sections through the building, the fourth a view from above at
// an angle; all are in twips from the box's top left corner, and the labels name the quantities of
// the drift calculation.

// 1: a high roof stepping down to a lower roof, with the drift against the step.
void SurchargeOnLowerRoof(PictureBox& box) {
    DrawLines(box,
              {{300, 1380, 1650, 1380}, // upper roof, its wall and the step down to the lower roof
               {300, 1380, 300, 2850},
               {1650, 1380, 1650, 2430},
               // lower roof and its wall
               {1650, 2430, 4000, 2430},
               {4000, 2430, 4000, 2850},
               // ground
               {150, 2850, 4150, 2850},
               // drift surface from near the top of the step down to the balanced snow
               {1650, 1530, 2500, 2130},
               // balanced snow, hb deep, to the roof edge
               {2500, 2130, 4000, 2130},
               {4000, 2130, 4000, 2430},
               // extension lines for Wb and Wd
               {300, 1215, 300, 1335},
               {1650, 1215, 1650, 1335},
               {2500, 1215, 2500, 2070},
               // Wb
               {300, 1275, 1650, 1275},
               {300, 1275, 380, 1305},
               {300, 1275, 380, 1245},
               {1650, 1275, 1570, 1245},
               {1650, 1275, 1570, 1305},
               // Wd
               {1650, 1275, 2500, 1275},
               {1650, 1275, 1730, 1305},
               {1650, 1275, 1730, 1245},
               {2500, 1275, 2420, 1245},
               {2500, 1275, 2420, 1305},
               // hd, from the balanced snow up to the drift top at the step
               {1710, 1530, 3170, 1530},
               {3110, 1530, 3110, 2130},
               {3110, 1530, 3080, 1600},
               {3110, 1530, 3140, 1600},
               {3110, 2130, 3140, 2060},
               {3110, 2130, 3080, 2060},
               // hb, in the balanced snow
               {3690, 2130, 3690, 2430},
               {3690, 2130, 3660, 2200},
               {3690, 2130, 3720, 2200},
               {3690, 2430, 3720, 2360},
               {3690, 2430, 3660, 2360},
               // hr, from the lower roof up to the upper roof
               {1710, 1380, 4190, 1380},
               {4045, 2430, 4190, 2430},
               {4150, 1380, 4150, 2430},
               {4150, 1380, 4120, 1450},
               {4150, 1380, 4180, 1450},
               {4150, 2430, 4180, 2360},
               {4150, 2430, 4120, 2360}});
    Hatch(box, 260, 2850, 19, 215); // ground hatching
    DrawLabel(box, 1020, 210, "Surcharge on Lower Roof");
    DrawLabel(box, 870, 990, "Wb");
    DrawLabel(box, 1965, 1065, "Wd");
    DrawLabel(box, 3165, 1635, "hd");
    DrawLabel(box, 3900, 1710, "hr");
    DrawLabel(box, 3735, 2175, "hb");
}

// 2: the drift on a lower roof across a gap S from a higher building.
void SurchargeOnAdjacentRoof(PictureBox& box) {
    DrawLines(box, {{200, 1390, 1800, 1390}, // higher building
                    {200, 1390, 200, 2900},
                    {1800, 1390, 1800, 2900},
                    // lower building across the gap
                    {2160, 2650, 4250, 2650},
                    {2160, 2650, 2160, 2900},
                    {4250, 2650, 4250, 2900},
                    // ground
                    {100, 2900, 4350, 2900},
                    // drift against the gap edge of the lower roof
                    {2160, 1500, 2160, 2650},
                    {2160, 1500, 3500, 2330},
                    // balanced snow to the far edge
                    {3500, 2330, 4250, 2330},
                    {4250, 2330, 4250, 2650},
                    // extension lines for Wb and Wd
                    {200, 945, 200, 1345},
                    {1800, 945, 1800, 1345},
                    {2160, 1050, 2160, 1455},
                    {3500, 1050, 3500, 2270},
                    // Wb
                    {200, 1005, 1800, 1005},
                    {200, 1005, 280, 1035},
                    {200, 1005, 280, 975},
                    {1800, 1005, 1720, 975},
                    {1800, 1005, 1720, 1035},
                    // Wd
                    {2160, 1110, 3500, 1110},
                    {2160, 1110, 2240, 1140},
                    {2160, 1110, 2240, 1080},
                    {3500, 1110, 3420, 1080},
                    {3500, 1110, 3420, 1140},
                    // hd, at the gap edge, from the balanced snow up to the drift surface
                    {2170, 2330, 2252, 2330},
                    {2212, 1532, 2212, 2330},
                    {2212, 1532, 2182, 1602},
                    {2212, 1532, 2242, 1602},
                    {2212, 2330, 2242, 2260},
                    {2212, 2330, 2182, 2260},
                    // hb, in the balanced snow
                    {3705, 2330, 3705, 2650},
                    {3705, 2330, 3675, 2400},
                    {3705, 2330, 3735, 2400},
                    {3705, 2650, 3735, 2580},
                    {3705, 2650, 3675, 2580},
                    // hr, from the lower roof up to the higher one
                    {1860, 1390, 4440, 1390},
                    {4295, 2650, 4440, 2650},
                    {4400, 1390, 4400, 2650},
                    {4400, 1390, 4370, 1460},
                    {4400, 1390, 4430, 1460},
                    {4400, 2650, 4430, 2580},
                    {4400, 2650, 4370, 2580},
                    // S, the gap between the walls
                    {1800, 2780, 2160, 2780},
                    {1800, 2780, 1880, 2810},
                    {1800, 2780, 1880, 2750},
                    {2160, 2780, 2080, 2750},
                    {2160, 2780, 2080, 2810}});
    Hatch(box, 200, 2900, 19, 230); // ground hatching
    DrawLabel(box, 1125, 180, "Drift Surcharge on Adjacent Roof");
    DrawLabel(box, 810, 1065, "Wb");
    DrawLabel(box, 2280, 1170, "Wd");
    DrawLabel(box, 2265, 1695, "hd");
    DrawLabel(box, 4155, 1905, "hr");
    DrawLabel(box, 3765, 2415, "hb");
    DrawLabel(box, 1980, 2535, "S");
}

// The lines of sketch 3, in twips.
constexpr PictureLine ProjectionLines[] = {
    {150, 2400, 3000, 2400}, // roof, walls and ground
    {150, 2400, 150, 2850},
    {3000, 2400, 3000, 2850},
    {75, 2850, 3150, 2850},
    // the projection on the roof
    {1450, 2400, 1450, 960},
    {1450, 960, 1850, 960},
    {1850, 960, 1850, 2400},
    // balanced snow at the roof edges
    {150, 2085, 900, 2085},
    {150, 2085, 150, 2400},
    {2400, 2085, 3000, 2085},
    {3000, 2085, 3000, 2400},
    // drifts against both sides of the projection
    {1450, 1480, 900, 2085},
    {1850, 1480, 2400, 2085},
    // extension lines for Wb1 and Wb2
    {150, 740, 150, 2025},
    {1450, 740, 1450, 930},
    {1850, 740, 1850, 930},
    {3000, 740, 3000, 2025},
    // Wb1
    {150, 800, 1450, 800},
    {150, 800, 230, 830},
    {150, 800, 230, 770},
    {1450, 800, 1370, 770},
    {1450, 800, 1370, 830},
    // Wb2
    {1850, 800, 3000, 800},
    {1850, 800, 1930, 830},
    {1850, 800, 1930, 770},
    {3000, 800, 2920, 770},
    {3000, 800, 2920, 830},
    // extension lines at the drift toes
    {900, 1110, 900, 2025},
    {2400, 1110, 2400, 2025},
    // Wd on both sides
    {900, 1170, 1450, 1170},
    {900, 1170, 980, 1200},
    {900, 1170, 980, 1140},
    {1450, 1170, 1370, 1140},
    {1450, 1170, 1370, 1200},
    {1850, 1170, 2400, 1170},
    {1850, 1170, 1930, 1200},
    {1850, 1170, 1930, 1140},
    {2400, 1170, 2320, 1140},
    {2400, 1170, 2320, 1200},
    // extension lines at the projection top, the drift top, the balanced snow and the roof
    {1895, 960, 3990, 960},
    {1895, 1480, 3505, 1480},
    {3045, 2085, 3660, 2085},
    {3045, 2400, 3990, 2400},
    // hd, from the balanced snow up to the drift tops
    {3465, 1480, 3465, 2085},
    {3465, 1480, 3435, 1550},
    {3465, 1480, 3495, 1550},
    {3465, 2085, 3495, 2015},
    {3465, 2085, 3435, 2015},
    // hb
    {3620, 2085, 3620, 2400},
    {3620, 2085, 3590, 2155},
    {3620, 2085, 3650, 2155},
    {3620, 2400, 3650, 2330},
    {3620, 2400, 3590, 2330},
    // hr, the height of the projection above the roof
    {3950, 960, 3950, 2400},
    {3950, 960, 3920, 1030},
    {3950, 960, 3980, 1030},
    {3950, 2400, 3980, 2330},
    {3950, 2400, 3920, 2330}};

// 3: a projection on the roof with a drift on each side.
void DriftsOnRoofProjection(PictureBox& box) {
    DrawLines(box, ProjectionLines);
    Hatch(box, 185, 2850, 15, 210); // ground hatching
    DrawLabel(box, 990, 75, "Drifts on Roof Projections");
    DrawLabel(box, 750, 540, "Wb1");
    DrawLabel(box, 2250, 585, "Wb2");
    DrawLabel(box, 1050, 1215, "Wd");
    DrawLabel(box, 1980, 1230, "Wd");
    DrawLabel(box, 4005, 1440, "hr");
    DrawLabel(box, 3525, 1620, "hd");
    DrawLabel(box, 3675, 2160, "hb");
}

// The lines of sketch 4, in twips.
constexpr PictureLine IntersectingLines[] = {
    {1111, 1100, 2075, 768}, // the higher block: its roof and the corners above the drifts
    {2075, 768, 3040, 1100},
    {3040, 1100, 2075, 1432},
    {2075, 1432, 1111, 1100},
    {1111, 1100, 1111, 1330},
    {3040, 1100, 3040, 1330},
    {2075, 1432, 2075, 1662},
    // the drifts along both walls: tops, toes and the line where they meet
    {1111, 1330, 2075, 1662},
    {3040, 1330, 2075, 1662},
    {506, 1828, 2038, 2356},
    {3607, 1815, 2038, 2356},
    {2075, 1662, 2038, 2356},
    // the lower roofs
    {1111, 1950, 46, 2317},
    {46, 2317, 1943, 2970},
    {1943, 2970, 3972, 2271},
    {3972, 2271, 3040, 1950},
    // the drift ends and the balanced snow at the roof ends
    {1111, 1330, 506, 1828},
    {506, 1828, 269, 1910},
    {269, 1910, 269, 2240},
    {3040, 1330, 3607, 1815},
    {3607, 1815, 3844, 1897},
    {3844, 1897, 3844, 2227},
    // slope lines down both drifts, long and short by turns
    {1224, 1369, 1055, 1509},
    {1328, 1405, 1026, 1654},
    {1432, 1441, 1263, 1580},
    {1536, 1477, 1234, 1726},
    {1640, 1512, 1471, 1652},
    {1744, 1548, 1442, 1797},
    {1849, 1584, 1679, 1723},
    {1953, 1620, 1650, 1869},
    {2926, 1369, 3085, 1505},
    {2822, 1405, 3106, 1648},
    {2718, 1441, 2877, 1577},
    {2614, 1477, 2898, 1719},
    {2510, 1512, 2669, 1648},
    {2406, 1548, 2690, 1791},
    {2302, 1584, 2461, 1720},
    {2198, 1620, 2482, 1862},
    // extension lines for hr along the left wall
    {1092, 1093, 355, 840},
    {1092, 1943, 355, 1690},
    // hr, the height of the block above the lower roof
    {385, 850, 385, 1700},
    {385, 850, 355, 920},
    {385, 850, 415, 920},
    {385, 1700, 415, 1630},
    {385, 1700, 355, 1630},
    // Wb2 along the back of the high roof
    {2057, 761, 1924, 716},
    {998, 1061, 1962, 729},
    {998, 1061, 1082, 1061},
    {998, 1061, 1064, 1008},
    {1962, 729, 1877, 728},
    {1962, 729, 1895, 781},
    // Wb1 along the other side of the high roof
    {2094, 761, 2208, 722},
    {3059, 1093, 3172, 1054},
    {2170, 735, 3134, 1067},
    {2170, 735, 2237, 788},
    {2170, 735, 2255, 735},
    {3134, 1067, 3068, 1015},
    {3134, 1067, 3050, 1068},
    // hd2 at the left end
    {1102, 1333, 1056, 1349},
    {1070, 1344, 1070, 1634},
    {1070, 1344, 1045, 1414},
    {1070, 1344, 1095, 1414},
    {1070, 1634, 1095, 1564},
    {1070, 1634, 1045, 1564},
    // hd1 and hb at the right end
    {3049, 1333, 3094, 1349},
    {3049, 1623, 3094, 1639},
    {3070, 1340, 3070, 1630},
    {3070, 1340, 3045, 1410},
    {3070, 1340, 3095, 1410},
    {3070, 1630, 3095, 1560},
    {3070, 1630, 3045, 1560},
    {3070, 1630, 3070, 1960},
    {3070, 1630, 3045, 1700},
    {3070, 1630, 3095, 1700},
    {3070, 1960, 3095, 1890},
    {3070, 1960, 3045, 1890},
    // Wd2, under the left roof end
    {1111, 1970, 1111, 2030},
    {506, 2178, 506, 2238},
    {1111, 2010, 506, 2218},
    {1111, 2010, 1026, 2010},
    {1111, 2010, 1044, 2063},
    {506, 2218, 591, 2219},
    {506, 2218, 572, 2166},
    // Wd1, under the right roof end
    {3040, 1970, 3040, 2030},
    {3607, 2165, 3607, 2225},
    {3040, 2010, 3607, 2205},
    {3040, 2010, 3106, 2063},
    {3040, 2010, 3125, 2010},
    {3607, 2205, 3541, 2153},
    {3607, 2205, 3522, 2206}};

// 4: an L-shaped lower roof around the corner of a higher block, seen from above at an angle; the
// drifts along the two walls meet in the inside corner of the lower roof.
void IntersectingDrifts(PictureBox& box) {
    DrawLines(box, IntersectingLines);
    Dashed(box, 1111, 1620, 506, 1828, 6); // balanced snow under the drift at the left end
    DrawLabel(box, 1005, 45, "Drifts on intc. Roofs");
    DrawLabel(box, 1335, 585, "Wb2");
    DrawLabel(box, 2565, 630, "Wb1");
    DrawLabel(box, 165, 870, "hr");
    DrawLabel(box, 735, 1215, "hd2");
    DrawLabel(box, 3135, 1215, "hd1");
    DrawLabel(box, 3180, 1695, "hb");
    DrawLabel(box, 3165, 2235, "Wd1");
    DrawLabel(box, 465, 2265, "Wd2");
}

} // namespace

void DrawDriftSketch(PictureBox& box, int driftCase) {
    switch (driftCase) {
    case 1:
        SurchargeOnLowerRoof(box);
        break;
    case 2:
        SurchargeOnAdjacentRoof(box);
        break;
    case 3:
        DriftsOnRoofProjection(box);
        break;
    case 4:
        IntersectingDrifts(box);
        break;
    default:
        break;
    }
}

} // namespace corvane
