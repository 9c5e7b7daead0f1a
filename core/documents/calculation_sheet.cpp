#include "core/documents/calculation_sheet.h"

#include "core/documents/report_builder.h"
#include "core/documents/wind_on_building.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace corvane {

namespace {

std::string WithUnit(const std::string& number, const std::string& unit) {
    return unit.empty() ? number : number + " " + unit;
}

// Whether a value is a stored single (a load, a factor, a dimension) rather than one the sheet
// worked out in double (a sum, a storey shear): a single prints as the report prints it.
bool Single(double value) {
    return static_cast<double>(static_cast<float>(value)) == value;
}

// A value put into a formula, or a value the sheet shows as stored: every digit it takes to be
// the stored single (1614387.5, not 1614388), so that the printed values give the printed
// result, written out in full rather than with an exponent (10800000, not 1.08E+07). A value
// worked out in double for the sheet alone (a share) is shown to 7 digits.
std::string InputNumber(double value) {
    StoreSingle(value); // a value the program could not store cannot be printed
    value += 0.0;       // never "-0"
    char buf[400];
    const bool tiny = value != 0 && std::abs(value) < 1e-4;
    const auto format = tiny ? std::chars_format::general : std::chars_format::fixed;
    char* end =
        Single(value)
            ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), format).ptr
            : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
    std::string number(buf, end);
    for (char& c : number)
        if (c == 'e') c = 'E';
    return number;
}

// A value as the sheet prints it: in the report's format where the report prints such a value,
// else as stored.
std::string Shown(double value, const std::string& pattern) {
    value += 0.0; // never "-0"
    if (pattern.empty()) return InputNumber(value);
    return Single(value) ? Format(StoreSingle(value), pattern) : FormatDouble(value, pattern);
}

// Each {symbol} of a formula replaced by what `put` gives for that input.
template <class Put> std::string Fill(const CalculationStep& step, Put put) {
    std::string out;
    const std::string& f = step.formula;
    for (size_t i = 0; i < f.size(); ++i) {
        const size_t close = f[i] == '{' ? f.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            out += f[i];
            continue;
        }
        const std::string symbol = f.substr(i + 1, close - i - 1);
        const auto input = std::find_if(step.inputs.begin(), step.inputs.end(),
                                        [&](const StepValue& v) { return v.symbol == symbol; });
        out += input == step.inputs.end() ? symbol : put(*input);
        i = close;
    }
    return out;
}

void TableLines(const CalculationStep& step, std::vector<std::string>& out) {
    const StepTable& t = step.table;
    // Every cell formatted first, so that the columns can be set right-aligned to their widest.
    std::vector<std::vector<std::string>> cells;
    cells.push_back(t.columns);
    for (size_t r = 0; r < t.rows.size(); ++r) {
        std::vector<std::string> row{t.rowNames[r]};
        for (size_t c = 0; c < t.rows[r].size(); ++c)
            row.push_back(std::isnan(t.rows[r][c])
                              ? std::string() // a cell the row has no value for
                              : Shown(t.rows[r][c], c < t.patterns.size() ? t.patterns[c] : ""));
        if (!t.words.empty()) row.push_back(r < t.words.size() ? t.words[r] : std::string());
        cells.push_back(std::move(row));
    }
    std::vector<size_t> widths(t.columns.size(), 0);
    for (const auto& row : cells)
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    // The numbers set right, a column of words left.
    const size_t words = t.words.empty() ? widths.size() : widths.size() - 1;
    for (const auto& row : cells) {
        std::string line = "    ";
        for (size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            const std::string pad(widths[c] - row[c].size(), ' ');
            line += (c ? "  " : "") + (c == words ? row[c] : pad + row[c]);
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out.push_back(line);
    }
}

// Each rule once, in the order met.
void AddNotes(const CalculationSteps& steps, std::vector<std::string>& notes) {
    for (const CalculationStep& step : steps)
        for (const std::string& note : step.method)
            if (std::find(notes.begin(), notes.end(), note) == notes.end()) notes.push_back(note);
}

} // namespace

std::vector<std::string> MethodNotes(const CalcState& s) {
    std::vector<std::string> notes;
    for (const CalculationSteps& steps :
         {SeismicSteps(s), WindSteps(s), BuildingWindSteps(s), SnowSteps(s)})
        AddNotes(steps, notes);
    return notes;
}

std::string SheetValue(double value, const std::string& pattern) {
    return Shown(value, pattern);
}

std::string Substituted(const CalculationStep& step) {
    return Fill(step, [](const StepValue& v) {
        const std::string number = InputNumber(v.value);
        return WithUnit(v.value < 0 ? "(" + number + ")" : number, v.unit);
    });
}

void StepLines(const CalculationStep& step, LineSink& out, bool group) {
    if (group) out.StartGroup();
    if (step.heading) {
        out.Add(step.name);
        out.Add(std::string(step.name.size(), '-'));
        return;
    }
    out.Guard([&] {
        // Everything formatted before a line is added: a value that cannot be formatted leaves
        // out the whole step, not half of it.
        std::vector<std::string> lines;
        const std::string pad(step.symbol.size() + 5, ' ');
        auto formulaLines = [&] {
            lines.push_back("    " + step.symbol + " = " +
                            Fill(step, [](const StepValue& v) { return v.symbol; }));
            lines.push_back(pad + "= " + Substituted(step));
        };
        if (!step.table.columns.empty()) { // a table: its rule, then its rows
            lines.push_back(step.name);
            if (!step.formula.empty()) formulaLines();
            if (!step.source.empty()) lines.push_back("    " + step.source);
        } else if (step.symbol.empty()) { // a fact without a value
            lines.push_back(step.name + (step.source.empty() ? "" : ": " + step.source));
        } else {
            const std::string result = WithUnit(Shown(step.value, step.pattern), step.unit);
            if (!step.formula.empty()) {
                lines.push_back(step.name + (step.source.empty() ? "" : " (" + step.source + ")"));
                formulaLines();
                lines.push_back(pad + "= " + result);
            } else { // read from a table, a map or the job, or chosen by a rule
                lines.push_back(step.name);
                lines.push_back("    " + step.symbol + " = " + result +
                                (step.source.empty() ? "" : " (" + step.source + ")"));
            }
        }
        if (!step.note.empty()) lines.push_back("    Note: " + step.note);
        if (!step.table.columns.empty()) {
            const size_t first = out.Lines().size(), heads = first + lines.size();
            TableLines(step, lines);
            out.MarkTable(first, heads, first + lines.size());
        }
        // The step's diagram, its values written as the step's are.
        std::optional<SheetDiagram> diagram = step.diagram;
        if (diagram)
            for (DiagramValue& v : diagram->values)
                v.text = WithUnit(Shown(v.value, v.pattern), v.unit);
        for (auto& line : lines)
            out.Add(std::move(line));
        if (diagram) out.AddDiagram(std::move(*diagram));
    });
}

ReportLines BuildCalculationSheet(const CalcState& s, TitleBlock block, const JobSite* site) {
    LineSink out;
    if (block == TitleBlock::Printed) ReportHeader(s, out);
    out.Add("CALCULATION SHEET");
    out.Add("The working of each stored load: formula, values put in, table and row, result.");
    out.Add(" ");
    out.StartSection();
    SectionTitle(out, "SITE");
    for (std::string& line : SiteCheckLines(s, site))
        out.Add(std::move(line));

    struct Section {
        const char* title;
        CalculationSteps steps;
        const char* none;
        bool nothing; // none of the section's loads is computed
    };
    // The wind on the building, storey by storey, after the pressures of the structure types.
    CalculationSteps wind = WindSteps(s);
    const bool noPressures = wind.empty();
    for (CalculationStep& step : BuildingWindSteps(s))
        wind.push_back(std::move(step));
    CalculationSteps seismic = SeismicSteps(s), snow = SnowSteps(s);
    const bool noSeismic = seismic.empty(), noSnow = snow.empty();
    const Section sections[] = {
        {"SEISMIC (EARTH QUAKE LOADS)", std::move(seismic), "No seismic loads are computed.",
         noSeismic},
        {"WIND LOADS", std::move(wind), "No wind pressures are computed.", noPressures},
        {"SNOW LOADS", std::move(snow), "No snow loads are computed.", noSnow},
    };
    std::vector<std::string> notes;
    for (const Section& section : sections) {
        out.Add(" ");
        out.StartSection();
        SectionTitle(out, section.title);
        if (section.nothing) out.Add(section.none);
        // A heading is printed with the step under it: they share a group.
        bool underHeading = false;
        for (const CalculationStep& step : section.steps) {
            StepLines(step, out, !underHeading);
            underHeading = step.heading;
        }
        AddNotes(section.steps, notes);
    }
    // The program's own rules that these figures rest on, each once.
    if (!notes.empty()) {
        out.Add(" ");
        out.StartSection();
        SectionTitle(out, "NOTES ON THE METHOD");
        for (std::string& note : notes)
            out.Add("- " + note);
    }
    out.Add(" ");
    out.Add("END OF CALCULATION SHEET");
    return out.Take();
}

} // namespace corvane
