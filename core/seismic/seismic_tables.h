#pragma once

// The seismic window's selection list: a blank row, then one row per table row, so that a row's
// index is its table row. Columns are three blanks apart.

#include "core/state/calc_state.h"

#include <string>
#include <vector>

namespace corvane {

// The table the selection list shows; the job file keeps its number.
enum class SeismicList : int16_t {
    NoList = 0,
    UseGroupList = 1,
    ImportanceList = 2,
    ForceFactorList = 3,
    PeriodBuildingList = 4,
    SoilFactorList = 5,
};

std::vector<std::string> SeismicSelectionLines(const CalcState& s, SeismicList mode);

// Takes over the value of a clicked row: the use group, importance, K or soil factor of that row
// (the blank row stores the table's empty slot 0), and for K the row itself, which the
// calculation sheet names as K's source. A heading row of the K table stores nothing.
// Returns false when nothing was stored.
bool TakeSeismicSelection(CalcState& s, SeismicList mode, int row);

} // namespace corvane
