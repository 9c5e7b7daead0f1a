#pragma once

// The stored results as data, for analysis programs and spreadsheets: one row per design load
// the state holds, whatever the report's contents switches say, each value the very text the
// report prints for it, next to the inputs it came from. docs/results-format.md describes the
// CSV and JSON written from them.

#include "core/state/calc_state.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace corvane {

// An input a result came from, as the report prints it (a number, or a word such as an
// exposure "B"); the unit is empty where the value has none.
struct ResultInput {
    std::string name, value, unit;
};

// One stored result: the load type ("Seismic", "Wind", "Snow", "Live", "Impact", "Special"),
// what it is for (a floor, a structure type, a roof case, an occupancy), where it acts (a
// direction or side), the value as the report prints it and its unit. A chosen occupancy note
// that prints no value has an empty value and unit.
struct ResultRow {
    std::string load, item, direction, value, unit;
    std::vector<ResultInput> inputs;
};

// In the report's order: seismic, wind, snow, live, impact, special. A load not computed has no
// row, and a value that cannot be formatted leaves its row out (an input, the input), as the
// report leaves out its line. Never throws for any state.
std::vector<ResultRow> StoredResults(const CalcState& s);

// RFC 4180, UTF-8 without a byte order mark, CRLF line ends: the header row, the job's title,
// engineer and date, then one row per result.
std::string ResultsCsv(const CalcState& s);

// The same rows as a JSON document, two-space indentation, ending with a newline.
std::string ResultsJson(const CalcState& s);

// The CSV's writing, for the other tables the program writes in the same form (the site values of
// corvane-report --site).

// A text from outside (a job's title, a site typed) as valid UTF-8: each invalid byte sequence
// becomes U+FFFD.
std::string ValidUtf8(const std::string& text);

// One RFC 4180 record, each field quoted where it must be, ending with CRLF.
void CsvRecord(std::string& out, std::initializer_list<std::string> fields);
void CsvRecord(std::string& out, std::span<const std::string> fields);

// A text from outside as a spreadsheet must take it: one that a spreadsheet would read as a
// formula gets a leading apostrophe.
std::string NotAFormula(const std::string& text);

} // namespace corvane
