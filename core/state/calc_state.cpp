/*
 * Fills the choice lists of a CalcState and puts the use group and the seismic choices back to not
 * chosen. InitialiseState runs three helpers that write separate fields, so their order is free.
 * Most lists are parallel arrays in which one position ties a text to its value, and position 0 is
 * the blank entry. Inserting or moving an entry in one array therefore means doing the same in its
 * partner.
 */
#include "core/state/calc_state.h"

namespace corvane {

namespace {

// The use groups, shared by the seismic and the snow windows.
void UseGroupTables(CalcState& s) {
    static const char* const groups[][2] = {
        {"A", "ASSEMBLY"},          {"B", "BUSINESS"},
        {"E", "EDUCATIONAL"},       {"F", "FACTORY & INDUSTRIAL"},
        {"H", "HIGH HAZARD"},       {"I", "INSTITUTIONAL"},
        {"M", "MERCANTILE"},        {"R1", "HOTELS"},
        {"R2", "MULTI FAMILY > 2"}, {"R3", "MULTI FAMILY 1 OR 2"},
        {"S", "STORAGE"},           {"U", "UTILITY & MISC."},
    };
    // The rows count from 0 but the lists from 1: groups[0], "A", goes to position 1 and
    // groups[11], "U", to position 12. Position 0 is not written here. The bound 12 is the number
    // of rows and has to change with them.
    for (int i = 1; i <= 12; ++i) {
        s.UseGroupLetters[i] = groups[i - 1][0];
        s.UseGroupNames[i] = groups[i - 1][1];
    }
    // SnowLines compares against this same constant to leave out the use group line.
    s.UseGroup = UseGroupNotChosen;
}

// The seismic window's tables: importance, K, the building types of the period, soil.
void SeismicTables(CalcState& s) {
    // Zone 0 is a real zone, named in the force factor texts below, so 0 could not mark a zone not
    // yet chosen.
    s.SeismicZone = -1;
    s.ImportanceValues = {0.0f, 1.0f, 1.25f, 1.5f};
    s.ImportanceTexts = {"", "ALL STRUCTURES EXCEPT THOSE LISTED BELOW",
                         "STRUCTURES OF USE GROUP A, WITH OVER 300 PEOPLE GROUPED",
                         "STRUCTURES DESIGNED AS ESSENTIAL FACILITIES"};
    // No entry from position 1 on has the value 0, so 0 can stand for no choice. The same holds
    // for ForceFactorK and SoilFactorS below.
    s.SeismicImportance = 0;

    // Paired with ForceFactorTexts by position: 4 is other masonry in zone 2, with 4.0. The value
    // 100 sits at positions 1, 8 and 13, whose texts are headings for the entries after them.
    // Capitals do not mark a heading: "ELEVATED TANKS" at 16 has a value of its own, 2.5.
    s.ForceFactorValues = {0.0f, 100.0f, 1.33f, 1.33f, 4.0f,   1.33f, 1.0f, 1.0f, 100.0f,
                           1.5f, 1.0f,   1.0f,  0.67f, 100.0f, 0.8f,  1.0f, 2.5f, 2.0f};
    s.ForceFactorTexts = {
        "",
        "BEARING WALL SYSTEMS, BRACED WITH THE FOLLOWING",
        "Reinforced Masonry shear walls or braced frames in all zones",
        "Other Masonry shear walls or braced frames in zones 0 & 1",
        "Other Masonry shear walls or braced frames in zone 2",
        "Reinforced Concrete shear walls or braced frames",
        "One or Two story Wood or Metal frame walls",
        "Building Frame Systems",
        "MOMENT RESISTING FRAME SYSTEMS",
        "Ordinary Concrete Frames",
        "Ordinary Steel Frames",
        "Semi-Ductile Concrete Frames",
        "For Special Frames, see 1113.9.3.1 & 1113.9.3.3",
        "DUAL SYSTEMS",
        "Moment Resisting Frames and Shear Walls or Braced Frames",
        "Semi-Ductile, Moment Resisting Frames and Shear Walls or Braced Frames",
        "ELEVATED TANKS",
        "Structures other than buildings and those listed above",
    };
    s.ForceFactorK = 0;

    s.PeriodBuildingTexts = {
        "",
        "Buildings with shear walls or ext. conc. frames, using deep beams or wide piers.",
        "Buildings with braced frames or isolated shear walls, not interconnected by frames.",
        "Buildings with moment resisting frames, capable of resisting 100% of the lateral forces.",
    };

    // Adjacent literals without a comma join into one text, so these are four entries, matching
    // the four values below. A comma added at a line break would shift the later texts against
    // their values.
    s.SoilFactorTexts = {
        "",
        "Shale or Crystaline Rock, or Stiff soil < 200 ft deep (stable sands, gravels or stiff "
        "clay)",
        "Deep deposits of stiff soils > 200 ft deep (stable sands, gravel or stiff clay)",
        "Soft to medium clays and sands, 30 ft or more with no layers of sands or cohesionless "
        "soils",
    };
    s.SoilFactorValues = {0.0f, 1.0f, 1.2f, 1.5f};
    s.SoilFactorS = 0;
}

// The wind window's tables: importance and the structure types.
void WindTables(CalcState& s) {
    // From position 1 the entries come in pairs, the odd position for over 100 miles from the
    // coast and the next even one for within 100 miles. Assembly structures, for example, take
    // 1.07 at position 3 and 1.11 at position 4.
    s.WindImportanceValues = {0.0f, 1.0f, 1.05f, 1.07f, 1.11f, 1.07f, 1.11f, 0.95f, 1.0f};
    s.WindImportanceTexts = {
        "",
        "All structures except those listed below (Over 100 miles from Gulf or Atlantic coast)",
        "All structures except those listed below (Within 100 miles from Gulf or Atlantic coast)",
        "Assembly structures, with over 300 people capacity (Over 100 miles from Gulf or "
        "Atlantic coast)",
        "Assembly structures, with over 300 people capacity (Within 100 miles from Gulf or "
        "Atlantic coast)",
        "Structures designated as essential facilities (Over 100 miles from Gulf or Atlantic "
        "coast)",
        "Structures designated as essential facilities (Within 100 miles from Gulf or Atlantic "
        "coast)",
        "Low hazard structures (Over 100 miles from Gulf or Atlantic coast)",
        "Low hazard structures (Within 100 miles from Gulf or Atlantic coast)",
    };

    s.WindStructureTypes = {"",
                            "Wall",
                            "Roof",
                            "Arched Roof",
                            "Monoslope Roof, over unenclosed building",
                            "Chimneys & Tanks",
                            "Trussed Towers",
                            "Solid Signs",
                            "Open Signs & Lattice Frameworks"};
}

} // namespace

// Fields the helpers do not name keep their contents: calling this on a state in use resets the
// choices above but leaves its snow loads in place.
void InitialiseState(CalcState& s) {
    UseGroupTables(s);
    SeismicTables(s);
    WindTables(s);
}

} // namespace corvane
