#pragma once

// The live, impact and special loads: the code's tabulated texts that the user ticks in the three
// occupancy windows, the lines the report prints for them and the windows' results lists.

#include "core/state/calc_state.h"
#include "core/state/line_sink.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace corvane {

// What the selection lists show, slot 0 empty (the list's blank first row).
extern const std::array<std::string, 50> UniformLiveListTexts;      // rows 1..49
extern const std::array<std::string, 16> ConcentratedLiveListTexts; // rows 1..15
extern const std::array<std::string, 6> ImpactListTexts;            // items 1..5
extern const std::array<std::string, 8> SpecialListTexts;           // items 1..7

// Whether a row of an occupancy list is chosen, as every document reads it: the live and special
// windows mark a chosen row -1, the impact window 1 (any value but 0 counts). Slot 0 belongs to
// the lists' blank row, and a row past the list is never chosen.
enum class OccupancyList { UniformLive, ConcentratedLive, Impact, Special };
bool RowChosen(const CalcState& s, OccupancyList list, std::size_t row);

// The lines of each list (no title), for the rows chosen.
void LiveLines(const CalcState& s, LineSink& out);
void ImpactLines(const CalcState& s, LineSink& out);
void SpecialLines(const CalcState& s, LineSink& out);

// The report sections: " ", the title, its underline, then the lines.
void LiveSection(const CalcState& s, LineSink& out);
void ImpactSection(const CalcState& s, LineSink& out);
void SpecialSection(const CalcState& s, LineSink& out);

// The windows' results lists.
// Whether any row of a flag array is marked (slot 0 belongs to no row).
template <size_t N> bool Marked(const std::array<int16_t, N>& flags) {
    for (size_t i = 1; i < N; ++i)
        if (flags[i] != 0) return true;
    return false;
}

ReportLines ShowLiveResults(const CalcState& s);
ReportLines ShowImpactResults(const CalcState& s);
ReportLines ShowSpecialResults(const CalcState& s);

// The same, with the pick each line shows, line by line, in `picks`: its table row (for the live
// loads, a uniform row as it is and a concentrated one as minus its row), or 0 for a heading or
// a blank line, so that a pick can be taken back where it shows.
ReportLines ShowLiveResults(const CalcState& s, std::vector<int>& picks);
ReportLines ShowImpactResults(const CalcState& s, std::vector<int>& picks);
ReportLines ShowSpecialResults(const CalcState& s, std::vector<int>& picks);

} // namespace corvane
