#pragma once

// The calculation sheet: the working of every stored seismic, wind and snow load, step by step,
// as the calculations record it (the formula, the values put in, the table and row a value was
// read from, the result with its unit), under the report's header. It sits beside the report
// and changes none of its lines.

#include "core/documents/report_builder.h"
#include "core/documents/site_check.h"
#include "core/state/calc_state.h"
#include "core/state/calculation_steps.h"
#include "core/state/line_sink.h"

#include <string>

namespace corvane {

// With the job's site checked against the values it uses, as the summary checks it (`site`: what
// the site lookup proposes for it, null where the maps could not be read), and at its end the
// notes on the method: the rules of the program that the job's figures rest on.
ReportLines BuildCalculationSheet(const CalcState& s, TitleBlock block = TitleBlock::Printed,
                                  const JobSite* site = nullptr);

// The lines of one step as the sheet prints them (a heading, a formula with its values put in
// and its result, a value read from a table, a table of rows), a group of their own unless
// `group` is false (the step under a heading, in the heading's group).
void StepLines(const CalculationStep& step, LineSink& out, bool group = true);

// The rules of the program's method that the job's stored loads rest on, each once, in the order
// their steps come: what the sheet's "NOTES ON THE METHOD" states.
std::vector<std::string> MethodNotes(const CalcState& s);

// A value as the sheet prints a result or a table's cell in the format `pattern` ("" as stored).
std::string SheetValue(double value, const std::string& pattern);

// A formula with its values put in: each {symbol} replaced by the value of that input as stored
// and its unit, a negative value in parentheses.
std::string Substituted(const CalculationStep& step);

} // namespace corvane
