#pragma once

// The working of a calculation, recorded as the calculation is done, for the calculation sheet:
// each value worked out or read from a code table, with its name, symbol, formula, the values
// put in, the table and row it came from, and the result with its unit. A calculation records
// its steps only when it is handed a list to fill; the sheet prints these records and nothing
// else, so that it shows the arithmetic that gave the stored loads.

#include "core/state/sheet_diagram.h"

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// A value put into a formula.
struct StepValue {
    std::string symbol; // "Av", "w_x"
    double value = 0;
    std::string unit; // "" for a factor or a ratio
};

// A table of values worked out row by row (the seismic floors).
struct StepTable {
    std::vector<std::string> columns;      // headings, with their units
    std::vector<std::string> patterns;     // each column's format ("0.00"; "" as stored)
    std::vector<std::string> rowNames;     // the first column ("1", "Base")
    std::vector<std::vector<double>> rows; // NaN: no value in that cell
    // Where not empty, a last column of words after the numbers, one a row (its head the last of
    // `columns`): "earthquake", "wind".
    std::vector<std::string> words;
};

struct CalculationStep {
    std::string name;   // what the value is: "Base shear, width direction"
    std::string symbol; // "V"
    // The formula with its values named in braces, in the order of `inputs`:
    // "2.5 x {Av} x {I} x {K} x {C} x {S} x {W}". Empty for a value read from a table, a map or
    // the job, which `source` names.
    std::string formula;
    std::vector<StepValue> inputs;
    std::string source; // the table and row, or the rule that applied
    double value = 0;
    std::string unit;
    std::string pattern;  // the report's format of the value; empty: as stored
    std::string note;     // what the result list says beside it (a table gap)
    StepTable table;      // rows worked out for the step, where it has them
    bool heading = false; // a heading over the steps that follow (a structure type, a roof case)
    std::optional<SheetDiagram> diagram; // drawn under the step's lines
    // The rules of the program's method the step rests on, each a sentence, as the sheet states
    // them once at its end ("Ft = 0.07 T V at every period T, never above 0.25 V; ...").
    std::vector<std::string> method;
};

using CalculationSteps = std::vector<CalculationStep>;

// A value worked out by a formula; with no formula, a value read from a table, a map or the job,
// or chosen by a rule, which `source` names.
inline CalculationStep MakeStep(std::string name, std::string symbol, std::string formula,
                                std::vector<StepValue> inputs, double value, std::string unit = {},
                                std::string pattern = {}, std::string source = {}) {
    CalculationStep step;
    step.name = std::move(name);
    step.symbol = std::move(symbol);
    step.formula = std::move(formula);
    step.inputs = std::move(inputs);
    step.value = value;
    step.unit = std::move(unit);
    step.pattern = std::move(pattern);
    step.source = std::move(source);
    return step;
}

// A heading over the steps that follow.
inline CalculationStep StepHeading(std::string name) {
    CalculationStep step;
    step.name = std::move(name);
    step.heading = true;
    return step;
}

// The row of a code table a factor was picked from, rows counted from `first` (1 in a table
// whose slot 0 is kept empty): `stored` (where not 0) if it holds the value, else the one row
// that holds it. Nothing where that is not known: several rows hold the value, or the stored row
// does not (a job edited by hand), so that no wrong row is ever named.
template <class Values>
std::optional<size_t> PickedRow(const Values& values, float value, size_t first, int stored = 0) {
    const size_t n = std::size(values);
    if (stored != 0) {
        const auto row = static_cast<size_t>(stored);
        if (stored > 0 && row >= first && row < n && values[row] == value) return row;
        return std::nullopt;
    }
    std::optional<size_t> found;
    for (size_t i = first; i < n; ++i)
        if (values[i] == value) {
            if (found) return std::nullopt;
            found = i;
        }
    return found;
}

// Where a factor picked from a code table came from, as the sheet names it: the table and the
// row's text ("the K table: Ordinary Steel Frames"), or the table alone where the row is not
// known ("from the K table").
template <class Values, class Texts>
std::string PickedFrom(const std::string& table, const Values& values, const Texts& texts,
                       float value, size_t first, int stored = 0) {
    const std::optional<size_t> row = PickedRow(values, value, first, stored);
    return row ? table + ": " + std::string(texts[*row]) : "from " + table;
}

} // namespace corvane
