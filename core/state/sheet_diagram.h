#pragma once

// A diagram of the calculation sheet as plain data: which drawing it is, the values that set its
// sizes and the texts printed beside them. A calculation describes the diagram of a step from the
// very figures the step prints (CalculationStep::diagram); the sheet writes the values' texts as
// it writes the step's and puts the diagram under the step's last line (ReportLines::diagrams);
// the print library draws it (print/sheet_diagrams.h) on the page, the printer and the viewer.

#include <string>
#include <vector>

namespace corvane {

// One value a diagram shows.
struct DiagramValue {
    std::string name;    // which value of the diagram it is: "F_x", "hb", "windward top"
    std::string level;   // a storey diagram's floor ("1" ... "Base"); empty elsewhere
    double value = 0;    // sets the drawing's size
    std::string unit;    // "lbs", "ft", "psf"
    std::string pattern; // the sheet's format of the value ("0.00"); empty: as stored
    std::string text;    // the value as the sheet prints it, with its unit: written by the sheet
};

struct SheetDiagram {
    enum class Kind {
        // One direction's lateral loads against the floors' heights: at each level "1" ... "n"
        // the values "h_x", "F_x", "V_x" and "M_x"; at level "Base" "V_x" and "M_x".
        Storey,
        // A building's section along the wind, "L" long. Where the walls are computed: "H1" and
        // "H2" (the
        // wall's bottom and top above the ground), "windward bottom", "windward top", "leeward
        // bottom", "leeward top", "side bottom", "side top". Where the roof is: "h", "a",
        // "roof windward", "roof lee", "roof parallel".
        WindSection,
        // A drift's profile, configuration `configuration`: "hb", "hd", "hr", "hc", "w", "pf",
        // "pt"; "Wb" (1, 2), "S" (2), "Wb1", "Wb2", "hd1", "hd2" (3, 4), "w1", "w2" (4).
        Drift,
        // The wind on a building in one direction: its height "H" and plan "along" the wind, the
        // leeward pressure "p_l"; at each band of the velocity pressure table "1" ... its top
        // "z" and windward pressure "p"; at each floor "1" ... "n" its height "h_x", the wind's
        // storey shear "wind V_x" and, where seismic loads are stored, the earthquake's
        // "seismic V_x".
        BuildingWind,
    };
    Kind kind = Kind::Storey;
    int configuration = 0;
    std::string title;
    std::vector<DiagramValue> values;
    std::vector<std::string> notes; // printed under the drawing: the sign convention, the scale
};

} // namespace corvane
