/*
 * Turns the ticked rows of four load lists into printed lines, either inside a report section or
 * as a window's results list. A flag, a list text and an output text belong together only through
 * their shared index, so a row added or moved in one table has to be added or moved in the others
 * and in the stored flags. Both routes run through the same three line builders, so the report and
 * the windows print the same text. The windows can also ask for a pick number per line, filled in
 * step with the sink.
 */
#include "core/occupancy/occupancy_lines.h"

#include <cstddef>
#include <string_view>
#include <vector>

// The texts below are printed exactly as the program has always printed them, misspellings and
// trailing blanks included; do not tidy them.

namespace corvane {

namespace {

using Lines = std::vector<std::string_view>;

// Minimum uniformly distributed live loads, rows 1..49 (slot 0 is the list's blank row).
const std::array<Lines, 50> UniformLiveOutput{{
    {},
    {"150 lbs/sf in Armories and drill rooms. "},
    {"50 lbs/sf in Assembly areas (fixed seats)"},
    {"100 lbs/sf in Assembly areas (movable seats)"},
    {"100 lbs/sf in Assembly areas(platforms)"},
    {"150 lbs/sf in Assembly areas (stage floors)"},
    {"100 lbs/sf on exterior balconies."},
    {"60 lbs/sf on balconies (1 or 2 family only)."},
    {"75 lbs/sf in pool rooms or bowling centers."},
    {"60 lbs/sf on cornices."},
    {"100 lbs/sf in corridors"},
    {"100 lbs/sf on fire escapes"},
    {"40 lbs/sf on fire escapes (single family only)"},
    {"50 lbs/sf in garages (passenger cars)"},
    {"50 lbs/sf MIN. in garages (trucks and busses)"},
    {"100 lbs/sf in gymnasiums, main floors and balconies"},
    {"60 lbs/sf in hospitals (operating rooms, labs). "},
    {"40 lbs/sf in hospitals (private rooms)."},
    {"40 lbs/sf in hospitals (wards)."},
    {"80 lbs/sf in hospitals(corridors, above first floor)."},
    {"60 lbs/sf in libraries (reading rooms)."},
    {"150 lbs/sf in libraries (stack rooms)."},
    {"100 lbs/sf in light manufacturing facilities."},
    {"150 lbs/sf in heavy manufacturing facilities."},
    {"75 lbs/sf in manufacturing facilities (marquees)."},
    {"50 lbs/sf in office bldgs. (offices)"},
    {"100 lbs/sf in office bldgs. (lobbies)"},
    {"80 lbs/sf in office bldgs. (corridors above first floor)."},
    {"40 lbs/sf in penal cell blocks"},
    {"20 lbs/sf in residential attics."},
    {"40 lbs/sf multi-family units (dwelling unit)."},
    {"100 lbs/sf multi-family units (public rooms)."},
    {"80 lbs/sf multi-family units (corridors)."},
    {"40 lbs/sf 1 or 2 family dwellings."},
    {"30 lbs/sf in 1 or 2 family dwellings (sleeping rooms)."},
    {"40 lbs/sf in hotels (guest rooms)."},
    {"100 lbs/sf in hotels (public rooms)."},
    {"100 lbs/sf in hotels (corridors serving public rooms)."},
    {"80 lbs/sf in hotels (corridors)."},
    {"Reviewing stands, grandstands & bleachers:", "100 lbs/sf general load.",
     "120 lbs/sf on foot boards and seats.", "24 lbs/ft lateral sway load, parallel to seats.",
     "10 lbs/ft lateral sway load, perp. to seats."},
    {"40 lbs/sf in schools (classrooms)."},
    {"80 lbs/sf in schools (corridors)."},
    {"250 lbs/sf on sidewalks / driveways subject to trucking."},
    {"100 lbs/sf in skating rinks."},
    {"100 lbs/sf on stairs and exits."},
    {"125 lbs/sf in light storage areas."},
    {"250 lbs/sf in heavy storage areas."},
    {"75 lbs/sf in stores (retail)."},
    {"100 lbs/sf in stores (wholesale)."},
    {"100 lbs/sf in yards, terraces or pedestrians."},
}};

// Minimum concentrated live loads, rows 1..15.
const std::array<Lines, 16> ConcentratedLiveOutput{{
    {},
    {"300 lbs on elevator machine room grating."},
    {"200 lbs on finish light floor plate construction."},
    {"100 lbs on greenhouse roofbars, purlins and rafters."},
    {"1000 lbs in hospitals and ward rooms."},
    {"1000 lbs in libraries."},
    {"2000 lbs in manufacturing and storage buildings."},
    {"2000 lbs in mercantile areas."},
    {"2000 lbs in offices."},
    {"1000 lbs in schools."},
    {"200 lbs on scuttles, skylight ribs and accessible ceilings."},
    {"8000 lbs on sidewalks or vehicular driveways subject to trucking."},
    {"300 lbs on stair treads."},
    {"2000 lbs in garages (passanger cars with less than 10 people)."},
    {"1500 lbs/wheel in garages (mechanical parking struct. without slab)."},
    {"Use the maximum axel load, over 20 sq.in in garages( trucks or busses on slab)."},
}};

// Impact allowances, items 1..5.
const std::array<Lines, 6> ImpactOutput{{
    {},
    {"Increase Elevator loads by 100%"},
    {"Increase Light machinery, Shaft- or Motor Driven loads by 20%"},
    {"Increase Reciprocating Machinery or Power Driven unit loads by 50%"},
    {"Increase hanger for Floors or Balconies Loads by 33%"},
    {"For Grandstands and Assembly Structures use the following impact loads:",
     "120 lbs/ft on footboards and seatboards.",
     "Lateral Sway bracing of 24 lbs/ft parallel to seat boards.",
     "Lateral Sway bracing of 10 lbs/ft Perpendicular to seat boards."},
}};

// Special loading notes, items 1..7, without the empty line that closes each note.
const std::array<Lines, 8> SpecialOutput{{
    {},
    {"Retaining wall lateral loads will be based on a minimum",
     "equivalent fluid pressure of 30 lbs/cf. Surcharge and",
     "actual soil pressure loads must be considered."},
    {"Hydrdostatic uplift will be equal to full hydrostatic pressure",
     "in areas subject to flooding. Remember to consider temporary",
     "flooding due to construction conditions, such as open excavations."},
    {"For structures loacted in flood hazard zones, all structures",
     "located below the flood level will be designed to resist lateral",
     "loads generated from water flow, as well as hydrostatic pressure."},
    {"Construction loads, including wind loads will be considered."},
    {"The affect of a partial live load shall be considered, if that",
     "loading configuration causes stresses which are higher than the",
     "stresses generated by the full live loading."},
    {"Finish matrials used on interior walls shall resist a load of ", "at least 5 lbs/sf."},
    {"Hand rails shall resist a consentrated load of 200 lbs in any", "direction and at any point.",
     "Hand rails shall also resist a uniform load of 50 lbs/ft in any direction.",
     "The uniform and consentrated loads need not act simultaneously.", "",
     "The above applies to Guard rails as well, with the following additions:",
     "Guard rails shall resist a simultaneous uniform load of 50 lbs/ft lateral",
     "and 100 lbs/ft verticle downward at the top of the guard rail."},
}};

} // namespace

// Decides by index alone and reads no text. AddChosen asks it for each table row, so a change here
// alters the report sections and the results lists together.
bool RowChosen(const CalcState& s, OccupancyList list, std::size_t row) {
    // A generic lambda, so that one test serves flag arrays of different lengths. A `chosen` of 0
    // is no flag value here: it stands for "any value but 0".
    const auto marked = [row](const auto& flags, int16_t chosen) {
        // The range test comes first and short-circuits, so flags[row] is never read out of
        // bounds. A negative number converted to size_t becomes huge and fails the same test. With
        // `chosen` -1 the match is exact: a flag of 1 in the uniform list does not count as
        // chosen, while in the impact list it does.
        return row >= 1 && row < flags.size() &&
               (chosen == 0 ? flags[row] != 0 : flags[row] == chosen);
    };
    switch (list) {
    case OccupancyList::UniformLive:
        return marked(s.UniformLiveFlags, -1);
    case OccupancyList::ConcentratedLive:
        return marked(s.ConcentratedLiveFlags, -1);
    case OccupancyList::Impact:
        return marked(s.ImpactFlags, 0);
    case OccupancyList::Special:
        return marked(s.SpecialLoadFlags, -1);
    }
    // Reached only by a value outside the four enumerators. Leaving the switch without a default
    // lets a compiler warn when a new list is added without a case.
    return false;
}

namespace {

// Slot 0 is skipped: it belongs to the list's blank row and is never printed.
// With `picks`, each line added is matched there by the pick it shows: `sign` times its row, or
// 0 for a line of no pick's (a heading, a blank line).
template <std::size_t N>
void AddChosen(const std::array<Lines, N>& table, const CalcState& s, OccupancyList list,
               LineSink& out, bool closeWithEmpty = false, std::vector<int>* picks = nullptr,
               int sign = 1) {
    // Walks the table from the top, so lines come out in table order, whatever order the rows were
    // ticked in.
    for (std::size_t i = 1; i < N; ++i) {
        if (!RowChosen(s, list, i)) continue;
        for (std::string_view line : table[i]) {
            out.Add(std::string(line));
            // Pushed once for each text line, not once for each row: uniform row 39 has five lines
            // and gives 39 five times. The empty string within special note 7 is part of its table
            // row, so it carries 7 and not 0.
            if (picks) picks->push_back(sign * static_cast<int>(i));
        }
        // The closing line follows each chosen row, the last one included. With special notes 1
        // and 4 ticked the picks are 1, 1, 1, 0, 4, 0.
        if (closeWithEmpty) {
            out.Add("");
            if (picks) picks->push_back(0);
        }
    }
}

// A line of no pick's.
void AddOwn(std::string line, LineSink& out, std::vector<int>* picks) {
    out.Add(std::move(line));
    // Without this 0 every later pick would stand one line too early, and a click on a row would
    // find its neighbour's number.
    if (picks) picks->push_back(0);
}

// Two lists share one result here, so the sign of a pick tells them apart. The two headings and
// the blank line between them are added even when no row is ticked, which leaves three lines with
// picks 0, 0, 0.
void LiveLinesOf(const CalcState& s, LineSink& out, std::vector<int>* picks) {
    out.StartGroup();
    AddOwn("UNIFORM LIVE LOADS", out, picks);
    AddChosen(UniformLiveOutput, s, OccupancyList::UniformLive, out, false, picks, 1);
    AddOwn("", out, picks);
    out.StartGroup();
    AddOwn("CONSENTRATED LIVE LOADS", out, picks);
    // The -1 makes concentrated row 3 come out as -3, distinct from uniform row 3. A reader of the
    // picks takes the sign for the list and the absolute value for the row.
    AddChosen(ConcentratedLiveOutput, s, OccupancyList::ConcentratedLive, out, false, picks, -1);
}

// Adds no heading of its own, so with nothing ticked the result is empty, unlike that of the live
// loads.
void ImpactLinesOf(const CalcState& s, LineSink& out, std::vector<int>* picks) {
    AddChosen(ImpactOutput, s, OccupancyList::Impact, out, false, picks);
}

void SpecialLinesOf(const CalcState& s, LineSink& out, std::vector<int>* picks) {
    // The `true` asks for an empty line after each note, since notes run over several lines and
    // would otherwise merge into one block.
    AddChosen(SpecialOutput, s, OccupancyList::Special, out, true, picks);
}

// Takes no picks, as only the report sections use it; lines added here have no entry in a pick
// list.
void AddHeading(std::string_view title, LineSink& out) {
    out.Add(" ");
    out.StartSection();
    out.Add(std::string(title));
    // The parentheses select the string constructor of a count and a character, so the underline
    // is as long as the title: ten asterisks for "LIVE LOADS".
    out.Add(std::string(title.size(), '*'));
}

} // namespace

// The extern declaration in the header gives this const array external linkage; without it the
// array would be private to this unit. The size is fixed at 50, so a dropped text still compiles:
// the later ones move up a row and the last slot is left empty.
const std::array<std::string, 50> UniformLiveListTexts{
    "",
    "Amories and drill rooms",
    "Assembly areas (Fixed Seats)",
    "Assembly areas (Movable Seats)",
    "Assembly areas (Platforms)",
    "Assembly areas (Stage Floors)",
    "Balcony(exterior)",
    "Balcony(1 and 2 family only)",
    "Bowling centers, poolrooms",
    "Cornices",
    "Corridors",
    "Fire escapes",
    "Fire escapes(single family only)",
    "Garages(passenger cars)",
    "Garages(trucks And buses)",
    "Gymnasiums, main floors and balconies",
    "Hospitals (Operating rooms, labs)",
    "Hospitals (Private rooms)",
    "Hospitals (Wards)",
    "Hospitals (Corridors, above first floor)",
    "Libraries (Reading rooms)",
    "Libraries (Stack rooms)",
    "Manufacturing (Light)",
    "Manufacturing (Heavy)",
    "Manufacturing (Marquees)",
    "Office bldgs (Offices)",
    "Office bldgs (Lobbies)",
    "Office bldgs (Corridors above first floor)",
    "Penal Cell blocks",
    "Residential Attics",
    "Multiple-family dwellings( Dwelling unit)",
    "Multiple-family dwellings (Public rooms)",
    "Multiple-family dwellings (Corridors)",
    "One and two family dwellings",
    "One or two family dwellings (Sleeping rooms)",
    "Hotels (Guestrooms)",
    "Hotels (Public rooms)",
    "Hotels (Corridors serving public rooms)",
    "Hotels (Corridors)",
    "Reviewing stands, grandstands and bleachers",
    "Schools (Classrooms)",
    "Schools (Corridors)",
    "Sidewalks, driveways subject to trucking",
    "Skating rinks",
    "Stairs and exits",
    "Storage areas (Light)",
    "Storage areas (Heavy)",
    "Stores (Retail)",
    "Stores (Wholesale)",
    "Yards and terraces, pedestrians",
};

// Row n here must name the same load as row n of ConcentratedLiveOutput, since a tick on one
// prints the other.
const std::array<std::string, 16> ConcentratedLiveListTexts{
    "",
    "Elevator machine room grating",
    "Finish light floor plate construction",
    "Greenhouse roofbars, purlins and rafters",
    "Hospitals and ward rooms",
    "Libraries",
    "Manufacturing and storage buildings",
    "Mercantile areas",
    "Office",
    "Schools",
    "Scuttles, skylight ribs and accessible ceilings",
    "Sidewalks or vehicular driveways subject to trucking",
    "Stain treads",
    "Garages (passanger cars with less than 10 people)",
    "Garages (Mechanical parking struct. without slab)",
    "Garages (For trucks or busses on slab",
};

const std::array<std::string, 6> ImpactListTexts{
    "",
    "Elevators and Elevator Machinery",
    "Light Machinery, Shaft - or Motor Driven",
    "Reciprocating Machinery or Power Driven Units",
    "Hangers for Floors or Balconies",
    "Grandstands and stadiums",
};

// Short names for the notes: item 1 reads "Retaining Walls" here but prints three lines and a
// closing empty one.
const std::array<std::string, 8> SpecialListTexts{
    "",
    "Retaining Walls",
    "Hydrostatic uplift",
    "hydrodynamic loads",
    "Construction loads and erection stresses",
    "Partial loading",
    "Interior finish",
    "Guardrails and handrails",
};

// The null picks switch off the recording, so the report gets the same lines without the row
// numbers.
void LiveLines(const CalcState& s, LineSink& out) {
    LiveLinesOf(s, out, nullptr);
}

void ImpactLines(const CalcState& s, LineSink& out) {
    ImpactLinesOf(s, out, nullptr);
}

void SpecialLines(const CalcState& s, LineSink& out) {
    SpecialLinesOf(s, out, nullptr);
}

// The title must go in before the lines, because LiveLinesOf opens its own groups below it.
void LiveSection(const CalcState& s, LineSink& out) {
    AddHeading("LIVE LOADS", out);
    LiveLines(s, out);
}

void ImpactSection(const CalcState& s, LineSink& out) {
    AddHeading("IMPACT LOADS", out);
    ImpactLines(s, out);
}

void SpecialSection(const CalcState& s, LineSink& out) {
    AddHeading("SPECIAL LOADS", out);
    SpecialLines(s, out);
}

namespace {

// Shared by the six result functions. `lines` is one of the three builders, which have the same
// signature for this purpose, and a null `picks` means that no row numbers are wanted.
ReportLines Results(const CalcState& s, std::vector<int>* picks,
                    void (*lines)(const CalcState&, LineSink&, std::vector<int>*)) {
    // The vector is the caller's and may still hold the picks of an earlier call; since the
    // builders only append, old entries would push the new ones out of step with the lines.
    if (picks) picks->clear();
    LineSink sink;
    lines(s, sink, picks);
    return sink.Take();
}

} // namespace

ReportLines ShowLiveResults(const CalcState& s) {
    return Results(s, nullptr, LiveLinesOf);
}
ReportLines ShowImpactResults(const CalcState& s) {
    return Results(s, nullptr, ImpactLinesOf);
}
ReportLines ShowSpecialResults(const CalcState& s) {
    return Results(s, nullptr, SpecialLinesOf);
}
// With uniform row 2 and concentrated row 3 ticked, the five lines give the picks 0, 2, 0, 0, -3.
ReportLines ShowLiveResults(const CalcState& s, std::vector<int>& picks) {
    return Results(s, &picks, LiveLinesOf);
}
ReportLines ShowImpactResults(const CalcState& s, std::vector<int>& picks) {
    return Results(s, &picks, ImpactLinesOf);
}
ReportLines ShowSpecialResults(const CalcState& s, std::vector<int>& picks) {
    return Results(s, &picks, SpecialLinesOf);
}

} // namespace corvane
