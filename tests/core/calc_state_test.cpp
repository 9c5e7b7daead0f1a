/*
 * Checks what InitialiseState puts into a fresh CalcState: the starting markers of the inputs and
 * the built-in code tables. Each test fills a state of its own, so they can run in any order. The
 * tables are compared row by row with copies written out here, their position included, because a
 * row is picked by its index. Row 0 of every table is blank, and the first real entry is row 1.
 */
#include "core/state/calc_state.h"

#include <gtest/gtest.h>

using namespace corvane;

// The seismic zone starts at -1 while the other numbers start at 0. The force factor texts speak
// of zones 0 and 1, so 0 is a zone in its own right and cannot stand for no choice. The use group
// starts as the word ZERO, not as an empty text.
TEST(InitialiseState, Markers) {
    CalcState s;
    InitialiseState(s);
    EXPECT_EQ(s.SeismicZone, -1);
    EXPECT_EQ(s.UseGroup, "ZERO");
    EXPECT_EQ(s.SeismicImportance, 0);
    EXPECT_EQ(s.ForceFactorK, 0);
    EXPECT_EQ(s.SoilFactorS, 0);
    EXPECT_EQ(s.SeismicAv, 0);
    EXPECT_EQ(s.FloorCount, 0);
    EXPECT_TRUE(s.ReportTitle.empty());
    EXPECT_TRUE(s.ReportEngineer.empty());
    EXPECT_TRUE(s.ReportDate.empty());
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(s.ReportContents[k], 0);
    EXPECT_EQ(s.BaseWindSpeed, 0);
    EXPECT_EQ(s.WindExposure, 0);
    EXPECT_EQ(s.GroundSnowLoad, 0);
    // Walks the container itself, so the check still covers every flag if their number changes.
    for (auto f : s.UniformLiveFlags)
        EXPECT_EQ(f, 0);
}

// Letters and names live in two separate arrays, and both are checked at the same index. A row
// added to one of them alone would pair a letter with the wrong name and fail here.
TEST(InitialiseState, UseGroups) {
    CalcState s;
    InitialiseState(s);
    const char* const rows[][2] = {
        {"", ""},
        {"A", "ASSEMBLY"},
        {"B", "BUSINESS"},
        {"E", "EDUCATIONAL"},
        {"F", "FACTORY & INDUSTRIAL"},
        {"H", "HIGH HAZARD"},
        {"I", "INSTITUTIONAL"},
        {"M", "MERCANTILE"},
        {"R1", "HOTELS"},
        {"R2", "MULTI FAMILY > 2"},
        {"R3", "MULTI FAMILY 1 OR 2"},
        {"S", "STORAGE"},
        {"U", "UTILITY & MISC."},
    };
    for (int i = 0; i <= 12; ++i) {
        EXPECT_EQ(s.UseGroupLetters[i], rows[i][0]) << "row " << i;
        EXPECT_EQ(s.UseGroupNames[i], rows[i][1]) << "row " << i;
    }
}

// The values are compared exactly, which works because both sides are single literals of the same
// decimals; 1.33 as a double would not equal 1.33f.
TEST(InitialiseState, SeismicTables) {
    CalcState s;
    InitialiseState(s);
    struct Row {
        float value;
        const char* text;
    };
    const Row importance[] = {{0, ""},
                              {1.0f, "ALL STRUCTURES EXCEPT THOSE LISTED BELOW"},
                              {1.25f, "STRUCTURES OF USE GROUP A, WITH OVER 300 PEOPLE GROUPED"},
                              {1.5f, "STRUCTURES DESIGNED AS ESSENTIAL FACILITIES"}};
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(s.ImportanceValues[i], importance[i].value) << i;
        EXPECT_EQ(s.ImportanceTexts[i], importance[i].text) << i;
    }
    // Rows 1, 8 and 13 are titles of groups and hold 100, where the other filled rows lie between
    // 0.67 and 4.0. Several rows share a value, such as 1.33 in rows 2, 3 and 5, so a value alone
    // does not tell which row was picked.
    const Row k[] = {
        {0, ""},
        {100, "BEARING WALL SYSTEMS, BRACED WITH THE FOLLOWING"},
        {1.33f, "Reinforced Masonry shear walls or braced frames in all zones"},
        {1.33f, "Other Masonry shear walls or braced frames in zones 0 & 1"},
        {4.0f, "Other Masonry shear walls or braced frames in zone 2"},
        {1.33f, "Reinforced Concrete shear walls or braced frames"},
        {1.0f, "One or Two story Wood or Metal frame walls"},
        {1.0f, "Building Frame Systems"},
        {100, "MOMENT RESISTING FRAME SYSTEMS"},
        {1.5f, "Ordinary Concrete Frames"},
        {1.0f, "Ordinary Steel Frames"},
        {1.0f, "Semi-Ductile Concrete Frames"},
        {0.67f, "For Special Frames, see 1113.9.3.1 & 1113.9.3.3"},
        {100, "DUAL SYSTEMS"},
        {0.8f, "Moment Resisting Frames and Shear Walls or Braced Frames"},
        {1.0f, "Semi-Ductile, Moment Resisting Frames and Shear Walls or Braced Frames"},
        {2.5f, "ELEVATED TANKS"},
        {2.0f, "Structures other than buildings and those listed above"},
    };
    for (int i = 0; i <= 17; ++i) {
        EXPECT_EQ(s.ForceFactorValues[i], k[i].value) << i;
        EXPECT_EQ(s.ForceFactorTexts[i], k[i].text) << i;
    }
    // The period table has texts but no values to compare.
    EXPECT_EQ(s.PeriodBuildingTexts[0], "");
    EXPECT_EQ(s.PeriodBuildingTexts[1],
              "Buildings with shear walls or ext. conc. frames, using deep beams or wide piers.");
    EXPECT_EQ(s.PeriodBuildingTexts[2], "Buildings with braced frames or isolated shear walls, "
                                        "not interconnected by frames.");
    EXPECT_EQ(s.PeriodBuildingTexts[3], "Buildings with moment resisting frames, capable of "
                                        "resisting 100% of the lateral forces.");
    // Texts must match to the letter, spelling included, since the calculation sheet prints them
    // as its sources.
    const Row soil[] = {
        {0, ""},
        {1.0f, "Shale or Crystaline Rock, or Stiff soil < 200 ft deep (stable sands, gravels or "
               "stiff clay)"},
        {1.2f, "Deep deposits of stiff soils > 200 ft deep (stable sands, gravel or stiff clay)"},
        {1.5f, "Soft to medium clays and sands, 30 ft or more with no layers of sands or "
               "cohesionless soils"},
    };
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(s.SoilFactorValues[i], soil[i].value) << i;
        EXPECT_EQ(s.SoilFactorTexts[i], soil[i].text) << i;
    }
}

// After the blank row the wind importance rows come in pairs: odd rows for over 100 miles from the
// coast, even rows for within 100 miles, with the larger factor. Rows 1 and 8 both hold 1.0, and
// rows 3 and 5 both hold 1.07, so here too the row cannot be found from the value.
TEST(InitialiseState, WindTables) {
    CalcState s;
    InitialiseState(s);
    struct Row {
        float value;
        const char* text;
    } rows[] = {
        {0, ""},
        {1.0f, "All structures except those listed below (Over 100 miles from Gulf or Atlantic "
               "coast)"},
        {1.05f, "All structures except those listed below (Within 100 miles from Gulf or "
                "Atlantic coast)"},
        {1.07f, "Assembly structures, with over 300 people capacity (Over 100 miles from Gulf or "
                "Atlantic coast)"},
        {1.11f, "Assembly structures, with over 300 people capacity (Within 100 miles from Gulf "
                "or Atlantic coast)"},
        {1.07f, "Structures designated as essential facilities (Over 100 miles from Gulf or "
                "Atlantic coast)"},
        {1.11f, "Structures designated as essential facilities (Within 100 miles from Gulf or "
                "Atlantic coast)"},
        {0.95f, "Low hazard structures (Over 100 miles from Gulf or Atlantic coast)"},
        {1.0f, "Low hazard structures (Within 100 miles from Gulf or Atlantic coast)"},
    };
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(s.WindImportanceValues[i], rows[i].value) << i;
        EXPECT_EQ(s.WindImportanceTexts[i], rows[i].text) << i;
    }
    // The order is part of the check: two names exchanged would fail although both are still
    // present.
    const char* types[] = {"",
                           "Wall",
                           "Roof",
                           "Arched Roof",
                           "Monoslope Roof, over unenclosed building",
                           "Chimneys & Tanks",
                           "Trussed Towers",
                           "Solid Signs",
                           "Open Signs & Lattice Frameworks"};
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(s.WindStructureTypes[i], types[i]) << i;
}
