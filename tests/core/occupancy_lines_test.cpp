// The live, impact and special texts: which flags print, in which order, and the exact lines.

#include "core/occupancy/occupancy_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

// Checks the report texts for live, impact and special loads, and the selection lists that offer
// them. Each row of a case table names a producer function, the flags to set and the complete list
// of lines expected back. The parameterised test starts from a new state, applies the flags, runs
// the producer and compares line for line, so an added, lost or reordered line fails. A row goes
// either through a Show function or through a section function, which puts a blank, a title and a
// row of stars in front. A separate test checks the selection lists by size, filled rows and
// sample entries.
enum class Table { Uniform, Concentrated, Impact, Special };

// One flag setting; a row's settings are applied in the order written.
struct Flag {
    Table table;
    // Row number in the table. Rows with a text count from 1; the cases that set slot 0 expect
    // nothing from it.
    std::size_t slot;
    // What counts as chosen depends on the table: the live and special cases print at -1 and not
    // at 1, while the impact cases print at 1, 7 and -1 alike.
    int16_t value;
};

// A slot named twice ends with the later value, and the state keeps no trace of the order in which
// slots were set. That lets a row prove that printing follows the table: U(16), U(49), U(1), U(16)
// comes out as rows 1, 16 and 49, once each.
void Apply(CalcState& s, const std::vector<Flag>& flags) {
    for (const Flag& f : flags) {
        switch (f.table) {
        case Table::Uniform:
            // The checked access throws on a slot past the end, which fails the row instead of
            // writing over other memory. One row sets slots 50 and 75, so the array has to be
            // longer than its 49 rows of text.
            s.UniformLiveFlags.at(f.slot) = f.value;
            break;
        case Table::Concentrated:
            // Has to accept slots up to 25, although the texts end at row 15.
            s.ConcentratedLiveFlags.at(f.slot) = f.value;
            break;
        case Table::Impact:
            s.ImpactFlags.at(f.slot) = f.value;
            break;
        case Table::Special:
            // Slots 8 and 25 are set by one row as well, to show that nothing prints past note 7.
            s.SpecialLoadFlags.at(f.slot) = f.value;
            break;
        }
    }
}

using Producer = ReportLines (*)(const CalcState&);

// Gives a section function, which writes into a sink, the same shape as a Show function, which
// returns its lines. The section is a template argument rather than a call argument, so each
// instance is an ordinary function whose address fits Producer.
template <void (*Section)(const CalcState&, LineSink&)> ReportLines RunSection(const CalcState& s) {
    LineSink sink;
    Section(s, sink);
    return sink.Take();
}

// GoogleTest keeps its own copies of the rows, so the flags and expected lines are held by value.
// The name and the producer are plain pointers, to a literal and a function that last as long as
// the program.
struct LinesCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores; GoogleTest rejects blanks or a repeated name.
    const char* name;
    Producer produce;
    std::vector<Flag> flags;
    // The whole output in order. Empty lines and trailing blanks count, since the strings are
    // compared exactly.
    std::vector<std::string> expected;
};

// A failing row names itself, here and in the test list.
void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

// The default of -1 is the value that prints. A row passes 1 to show that being non-zero is not
// enough for this table.
Flag U(std::size_t slot, int16_t value = -1) {
    return {Table::Uniform, slot, value};
}
Flag C(std::size_t slot, int16_t value = -1) {
    return {Table::Concentrated, slot, value};
}
// The default is 1 here, unlike the -1 of the other three helpers, because impact rows print for 1
// too; rows pass -1 and 7 to show that other non-zero values also do.
Flag I(std::size_t slot, int16_t value = 1) {
    return {Table::Impact, slot, value};
}
Flag S(std::size_t slot, int16_t value = -1) {
    return {Table::Special, slot, value};
}

// Covers slots 1 to last inclusive and leaves slot 0 alone. AllOf(Table::Impact, 5, 1) gives five
// settings, for slots 1 to 5; a last of 0 would give an empty list.
std::vector<Flag> AllOf(Table table, std::size_t last, int16_t value) {
    std::vector<Flag> flags;
    for (std::size_t i = 1; i <= last; ++i)
        flags.push_back({table, i, value});
    return flags;
}

// Gives 49 + 15 = 64 settings. The matching row expects 53 uniform lines rather than 49, because
// slot 39 prints five lines and the other 48 slots print one each.
std::vector<Flag> AllLive() {
    std::vector<Flag> flags = AllOf(Table::Uniform, 49, -1);
    for (const Flag& f : AllOf(Table::Concentrated, 15, -1))
        flags.push_back(f);
    return flags;
}

// The expected strings must match the program's texts character by character. Correcting a word or
// trimming a blank here makes the row fail unless the program's text changes with it. A new table
// row also needs its line in EveryLiveRowChosen or the matching section row, and a new upper bound
// in the AllOf call.
const std::vector<LinesCase>& Cases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the rows do not depend on the order in which other static objects are set up.
    static const std::vector<LinesCase> cases{
        // --- nothing chosen ---------------------------------------------------------------------
        {"LiveResultsNothingChosen",
         ShowLiveResults,
         {},
         {"UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS"}},
        {"ImpactResultsNothingChosen", ShowImpactResults, {}, {}},
        {"SpecialResultsNothingChosen", ShowSpecialResults, {}, {}},
        {"LiveSectionNothingChosen",
         RunSection<LiveSection>,
         {},
         {" ", "LIVE LOADS", "**********", "UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS"}},
        {"ImpactSectionNothingChosen",
         RunSection<ImpactSection>,
         {},
         {" ", "IMPACT LOADS", "************"}},
        {"SpecialSectionNothingChosen",
         RunSection<SpecialSection>,
         {},
         {" ", "SPECIAL LOADS", "*************"}},

        // --- live loads -------------------------------------------------------------------------
        {"Uniform39PrintsItsFiveLines",
         ShowLiveResults,
         {U(39)},
         {"UNIFORM LIVE LOADS",
          "Reviewing stands, grandstands & bleachers:", "100 lbs/sf general load.",
          "120 lbs/sf on foot boards and seats.", "24 lbs/ft lateral sway load, parallel to seats.",
          "10 lbs/ft lateral sway load, perp. to seats.", "", "CONSENTRATED LIVE LOADS"}},
        {"UniformOrderFollowsTableAndKeepsTrailingBlanks",
         ShowLiveResults,
         {U(16), U(49), U(1), U(16)},
         {"UNIFORM LIVE LOADS", "150 lbs/sf in Armories and drill rooms. ",
          "60 lbs/sf in hospitals (operating rooms, labs). ",
          "100 lbs/sf in yards, terraces or pedestrians.", "", "CONSENTRATED LIVE LOADS"}},
        {"ConcentratedFirstAndLastRows",
         ShowLiveResults,
         {C(15), C(1)},
         {"UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS",
          "300 lbs on elevator machine room grating.",
          "Use the maximum axel load, over 20 sq.in in garages( trucks or busses on slab)."}},
        {"LiveFlagOfOneOrSlotZeroPrintsNothing",
         ShowLiveResults,
         {U(5, 1), U(39, 1), C(12, 1), U(0), C(0)},
         {"UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS"}},
        {"LiveSlotsBeyondTheTablesPrintNothing",
         ShowLiveResults,
         {U(50), U(75), C(16), C(25)},
         {"UNIFORM LIVE LOADS", "", "CONSENTRATED LIVE LOADS"}},
        {"LiveSectionWithBothTables",
         RunSection<LiveSection>,
         {C(12), U(14)},
         {" ", "LIVE LOADS", "**********", "UNIFORM LIVE LOADS",
          "50 lbs/sf MIN. in garages (trucks and busses)", "", "CONSENTRATED LIVE LOADS",
          "300 lbs on stair treads."}},
        {"EveryLiveRowChosen",
         ShowLiveResults,
         AllLive(),
         {"UNIFORM LIVE LOADS",
          "150 lbs/sf in Armories and drill rooms. ",
          "50 lbs/sf in Assembly areas (fixed seats)",
          "100 lbs/sf in Assembly areas (movable seats)",
          "100 lbs/sf in Assembly areas(platforms)",
          "150 lbs/sf in Assembly areas (stage floors)",
          "100 lbs/sf on exterior balconies.",
          "60 lbs/sf on balconies (1 or 2 family only).",
          "75 lbs/sf in pool rooms or bowling centers.",
          "60 lbs/sf on cornices.",
          "100 lbs/sf in corridors",
          "100 lbs/sf on fire escapes",
          "40 lbs/sf on fire escapes (single family only)",
          "50 lbs/sf in garages (passenger cars)",
          "50 lbs/sf MIN. in garages (trucks and busses)",
          "100 lbs/sf in gymnasiums, main floors and balconies",
          "60 lbs/sf in hospitals (operating rooms, labs). ",
          "40 lbs/sf in hospitals (private rooms).",
          "40 lbs/sf in hospitals (wards).",
          "80 lbs/sf in hospitals(corridors, above first floor).",
          "60 lbs/sf in libraries (reading rooms).",
          "150 lbs/sf in libraries (stack rooms).",
          "100 lbs/sf in light manufacturing facilities.",
          "150 lbs/sf in heavy manufacturing facilities.",
          "75 lbs/sf in manufacturing facilities (marquees).",
          "50 lbs/sf in office bldgs. (offices)",
          "100 lbs/sf in office bldgs. (lobbies)",
          "80 lbs/sf in office bldgs. (corridors above first floor).",
          "40 lbs/sf in penal cell blocks",
          "20 lbs/sf in residential attics.",
          "40 lbs/sf multi-family units (dwelling unit).",
          "100 lbs/sf multi-family units (public rooms).",
          "80 lbs/sf multi-family units (corridors).",
          "40 lbs/sf 1 or 2 family dwellings.",
          "30 lbs/sf in 1 or 2 family dwellings (sleeping rooms).",
          "40 lbs/sf in hotels (guest rooms).",
          "100 lbs/sf in hotels (public rooms).",
          "100 lbs/sf in hotels (corridors serving public rooms).",
          "80 lbs/sf in hotels (corridors).",
          "Reviewing stands, grandstands & bleachers:",
          "100 lbs/sf general load.",
          "120 lbs/sf on foot boards and seats.",
          "24 lbs/ft lateral sway load, parallel to seats.",
          "10 lbs/ft lateral sway load, perp. to seats.",
          "40 lbs/sf in schools (classrooms).",
          "80 lbs/sf in schools (corridors).",
          "250 lbs/sf on sidewalks / driveways subject to trucking.",
          "100 lbs/sf in skating rinks.",
          "100 lbs/sf on stairs and exits.",
          "125 lbs/sf in light storage areas.",
          "250 lbs/sf in heavy storage areas.",
          "75 lbs/sf in stores (retail).",
          "100 lbs/sf in stores (wholesale).",
          "100 lbs/sf in yards, terraces or pedestrians.",
          "",
          "CONSENTRATED LIVE LOADS",
          "300 lbs on elevator machine room grating.",
          "200 lbs on finish light floor plate construction.",
          "100 lbs on greenhouse roofbars, purlins and rafters.",
          "1000 lbs in hospitals and ward rooms.",
          "1000 lbs in libraries.",
          "2000 lbs in manufacturing and storage buildings.",
          "2000 lbs in mercantile areas.",
          "2000 lbs in offices.",
          "1000 lbs in schools.",
          "200 lbs on scuttles, skylight ribs and accessible ceilings.",
          "8000 lbs on sidewalks or vehicular driveways subject to trucking.",
          "300 lbs on stair treads.",
          "2000 lbs in garages (passanger cars with less than 10 people).",
          "1500 lbs/wheel in garages (mechanical parking struct. without slab).",
          "Use the maximum axel load, over 20 sq.in in garages( trucks or busses on slab)."}},

        // --- impact loads -----------------------------------------------------------------------
        {"ImpactFlagOfOnePrintsAndOrderFollowsTable",
         ShowImpactResults,
         {I(3), I(1)},
         {"Increase Elevator loads by 100%",
          "Increase Reciprocating Machinery or Power Driven unit loads by 50%"}},
        {"ImpactAnyNonZeroFlagPrints",
         ShowImpactResults,
         {I(4, -1), I(2, 7)},
         {"Increase Light machinery, Shaft- or Motor Driven loads by 20%",
          "Increase hanger for Floors or Balconies Loads by 33%"}},
        {"ImpactSlotZeroPrintsNothing", ShowImpactResults, {I(0)}, {}},
        {"ImpactSectionWithEveryItem",
         RunSection<ImpactSection>,
         AllOf(Table::Impact, 5, 1),
         {" ", "IMPACT LOADS", "************", "Increase Elevator loads by 100%",
          "Increase Light machinery, Shaft- or Motor Driven loads by 20%",
          "Increase Reciprocating Machinery or Power Driven unit loads by 50%",
          "Increase hanger for Floors or Balconies Loads by 33%",
          "For Grandstands and Assembly Structures use the following impact loads:",
          "120 lbs/ft on footboards and seatboards.",
          "Lateral Sway bracing of 24 lbs/ft parallel to seat boards.",
          "Lateral Sway bracing of 10 lbs/ft Perpendicular to seat boards."}},

        // --- special loads ----------------------------------------------------------------------
        {"SpecialNotesSevenThenOne",
         ShowSpecialResults,
         {S(7), S(1)},
         {"Retaining wall lateral loads will be based on a minimum",
          "equivalent fluid pressure of 30 lbs/cf. Surcharge and",
          "actual soil pressure loads must be considered.", "",
          "Hand rails shall resist a consentrated load of 200 lbs in any",
          "direction and at any point.",
          "Hand rails shall also resist a uniform load of 50 lbs/ft in any direction.",
          "The uniform and consentrated loads need not act simultaneously.", "",
          "The above applies to Guard rails as well, with the following additions:",
          "Guard rails shall resist a simultaneous uniform load of 50 lbs/ft lateral",
          "and 100 lbs/ft verticle downward at the top of the guard rail.", ""}},
        {"SpecialFlagOfOneOrSlotZeroPrintsNothing",
         ShowSpecialResults,
         {S(2, 1), S(7, 1), S(0), S(8), S(25)},
         {}},
        {"SpecialSectionWithEveryNote",
         RunSection<SpecialSection>,
         AllOf(Table::Special, 7, -1),
         {" ",
          "SPECIAL LOADS",
          "*************",
          "Retaining wall lateral loads will be based on a minimum",
          "equivalent fluid pressure of 30 lbs/cf. Surcharge and",
          "actual soil pressure loads must be considered.",
          "",
          "Hydrdostatic uplift will be equal to full hydrostatic pressure",
          "in areas subject to flooding. Remember to consider temporary",
          "flooding due to construction conditions, such as open excavations.",
          "",
          "For structures loacted in flood hazard zones, all structures",
          "located below the flood level will be designed to resist lateral",
          "loads generated from water flow, as well as hydrostatic pressure.",
          "",
          "Construction loads, including wind loads will be considered.",
          "",
          "The affect of a partial live load shall be considered, if that",
          "loading configuration causes stresses which are higher than the",
          "stresses generated by the full live loading.",
          "",
          "Finish matrials used on interior walls shall resist a load of ",
          "at least 5 lbs/sf.",
          "",
          "Hand rails shall resist a consentrated load of 200 lbs in any",
          "direction and at any point.",
          "Hand rails shall also resist a uniform load of 50 lbs/ft in any direction.",
          "The uniform and consentrated loads need not act simultaneously.",
          "",
          "The above applies to Guard rails as well, with the following additions:",
          "Guard rails shall resist a simultaneous uniform load of 50 lbs/ft lateral",
          "and 100 lbs/ft verticle downward at the top of the guard rail.",
          ""}},
    };
    return cases;
}

// Holds no state of its own; it only ties the row type to the test below. GoogleTest makes a new
// fixture object for each row.
class OccupancyLines : public testing::TestWithParam<LinesCase> {};

TEST_P(OccupancyLines, PrintsExactlyTheChosenTexts) {
    const LinesCase& c = GetParam();
    // A new state for each row keeps flags from leaking into the next. It is default-constructed,
    // without a call to InitialiseState, so the rows with no flags rely on construction leaving no
    // flag at a value that prints.
    CalcState s;
    Apply(s, c.flags);
    const ReportLines got = c.produce(s);
    // Compares the two lists as a whole, so order and line count are checked along with the
    // wording.
    EXPECT_EQ(got.lines, c.expected);
    // Faults are returned apart from the lines, so matching text alone would not show that a
    // producer had also reported one.
    EXPECT_TRUE(got.faults.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, OccupancyLines, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<LinesCase>& row) {
                             // Replaces the default numeric suffix, so a row appears as
                             // Rows/OccupancyLines.PrintsExactlyTheChosenTexts/Uniform39PrintsItsFiveLines
                             // and can be run alone with a filter.
                             return std::string(row.param.name);
                         });

// The selection lists: a blank row 0, then one text per table row.
template <std::size_t N> std::vector<std::string> Listed(const std::array<std::string, N>& texts) {
    // Arrays of different lengths are different types; copying each into a vector lets one
    // ListCase type hold all four lists.
    return {texts.begin(), texts.end()};
}

struct ListCase {
    const char* name;
    std::vector<std::string> texts;
    // Number of rows that must have a text, not counting the blank row 0.
    std::size_t filled;
    // Row number and exact text of sample rows. The numbers are absolute, so a list shifted by one
    // row fails here even when its size and filled count are right.
    std::vector<std::pair<std::size_t, std::string>> spots;
};

TEST(OccupancyListTexts, BlankFirstRowThenEveryRowFilled) {
    const std::vector<ListCase> cases{
        {"uniform",
         Listed(UniformLiveListTexts),
         49,
         {{1, "Amories and drill rooms"},
          {14, "Garages(trucks And buses)"},
          {30, "Multiple-family dwellings( Dwelling unit)"},
          {39, "Reviewing stands, grandstands and bleachers"},
          {49, "Yards and terraces, pedestrians"}}},
        {"concentrated",
         Listed(ConcentratedLiveListTexts),
         15,
         {{1, "Elevator machine room grating"},
          {12, "Stain treads"},
          {15, "Garages (For trucks or busses on slab"}}},
        {"impact",
         Listed(ImpactListTexts),
         5,
         {{2, "Light Machinery, Shaft - or Motor Driven"}, {5, "Grandstands and stadiums"}}},
        {"special",
         Listed(SpecialListTexts),
         7,
         {{1, "Retaining Walls"}, {3, "hydrodynamic loads"}, {7, "Guardrails and handrails"}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to stop the test on a wrong size, because the next check reads texts[0], which an
        // empty list does not have. The uniform list must have 49 + 1 = 50 entries. A failure here
        // also leaves the remaining lists unchecked.
        ASSERT_EQ(c.texts.size(), c.filled + 1);
        EXPECT_EQ(c.texts[0], "");
        std::size_t filled = 0;
        for (std::size_t i = 1; i < c.texts.size(); ++i)
            if (!c.texts[i].empty()) ++filled;
        // The size is already known to be filled + 1, so an equal count means that no row after
        // the first is blank.
        EXPECT_EQ(filled, c.filled);
        for (const auto& [row, text] : c.spots)
            EXPECT_EQ(c.texts.at(row), text) << "row " << row;
    }
}

} // namespace
} // namespace corvane
