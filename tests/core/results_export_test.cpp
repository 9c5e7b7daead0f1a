// The results export: every value the report prints, with its digits and in its order, in the
// CSV and the JSON alike; the job's texts through both; nothing for a load not computed.

#include "core/documents/results_export.h"

#include "core/documents/report_builder.h"
#include "core/occupancy/occupancy_lines.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/wind/wind_calc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Json = nlohmann::json;
using Record = std::vector<std::string>;
using Records = std::vector<Record>;

// RFC 4180 read strictly: each record ends with CRLF; a quoted field may hold commas, CR, LF and
// doubled quotes. A bare CR or LF, a quote inside an unquoted field, text after a closing quote
// or an unclosed quote fails the test.
Records ReadCsv(const std::string& text) {
    Records records;
    Record record;
    std::string field;
    bool inQuotes = false, wasQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else
                inQuotes = false;
        } else if (c == '"') {
            EXPECT_TRUE(field.empty() && !wasQuoted) << "a quote inside a field at " << i;
            inQuotes = wasQuoted = true;
        } else if (c == ',' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            record.push_back(field);
            field.clear();
            wasQuoted = false;
            if (c == '\r') {
                records.push_back(record);
                record.clear();
                ++i;
            }
        } else {
            EXPECT_TRUE(c != '\r' && c != '\n') << "a bare line break at " << i;
            EXPECT_FALSE(wasQuoted) << "text after a closing quote at " << i;
            field += c;
        }
    }
    EXPECT_FALSE(inQuotes) << "a quote left open";
    EXPECT_TRUE(field.empty() && record.empty()) << "the last record does not end with CRLF";
    return records;
}

const Record Header = {"load", "item", "direction", "value", "unit", "inputs"};
constexpr size_t JobRecords = 4; // the header, title, engineer and date

Records ResultRecords(const CalcState& s) {
    const Records all = ReadCsv(ResultsCsv(s));
    if (all.size() < JobRecords) return {};
    return Records(all.begin() + JobRecords, all.end());
}

// The JSON's results in the CSV's columns, the inputs joined as the CSV joins them.
Records FromJson(const Json& doc) {
    Records out;
    for (const Json& r : doc.at("results")) {
        std::string inputs;
        for (const Json& in : r.at("inputs")) {
            if (!inputs.empty()) inputs += "; ";
            inputs += in.at("name").get<std::string>() + " = " + in.at("text").get<std::string>();
            if (!in.at("unit").get<std::string>().empty())
                inputs += " " + in.at("unit").get<std::string>();
        }
        out.push_back(
            {r.at("load"), r.at("item"), r.at("direction"), r.at("text"), r.at("unit"), inputs});
    }
    return out;
}

// The CSV's inputs field read as the format's description says: "name = value unit; ...".
std::vector<std::pair<std::string, std::string>> InputValues(const std::string& field) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t at = 0;
    while (at < field.size()) {
        size_t end = field.find("; ", at);
        if (end == std::string::npos) end = field.size();
        const std::string part = field.substr(at, end - at);
        const size_t eq = part.find(" = ");
        EXPECT_NE(eq, std::string::npos) << part;
        if (eq == std::string::npos) break;
        const std::string rest = part.substr(eq + 3);
        out.emplace_back(part.substr(0, eq), rest.substr(0, rest.find(' ')));
        at = end + 2;
    }
    return out;
}

void ExpectDone(const Outcome& out, const char* what) {
    EXPECT_FALSE(out.stopped) << what << ": " << (out.messages.empty() ? "" : out.messages.front());
}

// Every load type computed through its calculations, every report section switched on.
CalcState EveryLoad() {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Warehouse 3";
    s.ReportEngineer = "J. Smith";
    s.ReportDate = "12/22/2026";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};

    s.SeismicZone = 3;
    s.SeismicAv = 0.3f;
    s.SeismicImportance = 1.25f;
    s.ForceFactorK = 0.67f;
    s.SoilFactorS = 1.2f;
    s.PeriodWidth = 0.5f; // periods long enough for C to differ by direction
    s.PeriodDepth = 0.8f;
    s.FloorCount = 3;
    const float weights[] = {120000, 110000, 90000.5f}, heights[] = {12, 24, 36.5f};
    for (int i = 1; i <= 3; ++i) {
        s.FloorWeights[i] = weights[i - 1];
        s.FloorHeights[i] = heights[i - 1];
    }
    ExpectDone(CalculateLateralLoads(s), "seismic");

    s.WindExposure = 2;
    s.BaseWindSpeed = 90;
    s.WindImportance = s.WindImportanceValues[2];
    s.TowerMemberKind = 1;
    const struct {
        int16_t type;
        std::array<std::string, 5> boxes;
        int16_t sub;
    } wind[] = {
        {WallStructure, {"10", "30", "100", "50", ""}, 0},
        {RoofStructure, {"10", "", "40", "50", "20"}, 0},
        {ArchedRoofStructure, {"20", "30", "100", "", ""}, 1},
        {MonoslopeStructure, {"15", "", "100", "25", "10"}, 0},
        {ChimneyStructure, {"50", "", "10", "", ""}, 1},
        {TowerStructure, {"10", "100", "30", "", ""}, 1},
        {SolidSignStructure, {"5", "10", "20", "", ""}, 0},
        {OpenSignStructure, {"10", "30", "100", "30", "0.5"}, 1},
    };
    for (const auto& w : wind)
        ExpectDone(CalculateWindPressures(s, {w.boxes, w.type, w.sub}), "wind");

    s.GroundSnowLoad = 30;
    SelectSnowExposure(s, 2);
    SelectSnowImportance(s, 1);
    const std::pair<int, const char*> roofs[] = {
        {FlatRoof, nullptr},      {HeatedGreenhouse, nullptr},   {SlopedRoof, "40"},
        {CurvedRoof, "35"},       {MultipleRoofs, nullptr},      {UnbalancedGable, "15"},
        {UnbalancedCurved, "20"}, {UnbalancedMultiPeak, nullptr}};
    for (const auto& [roof, angle] : roofs) {
        ExpectDone(SelectRoofCase(s, roof), "roof case");
        if (angle) ExpectDone(ApplyRoofAngle(s, angle), "roof angle");
    }
    s.DriftCase = 2; // adjacent roof, with sliding snow
    ExpectDone(RunDriftCalculation(s, {"100", "", "", "8", "5", true}), "drift");
    EXPECT_NE(s.DriftTopLoad, 0);

    for (size_t i = 1; i < UniformLiveListTexts.size(); ++i)
        s.UniformLiveFlags[i] = -1;
    for (size_t i = 1; i < ConcentratedLiveListTexts.size(); ++i)
        s.ConcentratedLiveFlags[i] = -1;
    for (size_t i = 1; i < ImpactListTexts.size(); ++i)
        s.ImpactFlags[i] = 1;
    for (size_t i = 1; i < SpecialListTexts.size(); ++i)
        s.SpecialLoadFlags[i] = -1;
    return s;
}

struct Value {
    std::string load, value, unit;
    bool operator==(const Value&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Value& v) {
    return os << v.load << " " << v.value << " " << v.unit;
}

// The result values of the report, in its order: the number after " = " of each load line of
// the seismic, wind and snow sections, and each number followed by a load unit in the live,
// impact and special sections.
std::vector<Value> ReportValues(const std::vector<std::string>& lines) {
    const std::map<std::string, std::string> sections = {{"SEISMIC (EARTH QUAKE LOADS)", "Seismic"},
                                                         {"WIND LOADS", "Wind"},
                                                         {"SNOW LOADS", "Snow"},
                                                         {"LIVE LOADS", "Live"},
                                                         {"IMPACT LOADS", "Impact"},
                                                         {"SPECIAL LOADS", "Special"}};
    const std::map<std::string, std::string> occupancyUnits = {
        {" lbs/sf", "psf"},    {" lbs/ft", "lbs/ft"}, {" lbs/cf", "pcf"},
        {" lbs/wheel", "lbs"}, {" lbs", "lbs"},       {"%", "%"}};
    const std::regex load("^(Total Base Shear|Floor [0-9]|Des|Width of Drift).* = (-?[0-9.]+) "
                          "([A-Za-z]+)");
    const std::regex occupancy("([0-9]+)( lbs/sf| lbs/ft| lbs/cf| lbs/wheel| lbs|%)");
    std::vector<Value> out;
    std::string section;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto title = sections.find(lines[i]);
        if (title != sections.end() && i + 1 < lines.size() &&
            lines[i + 1] == std::string(lines[i].size(), '*')) {
            section = title->second;
            continue;
        }
        std::smatch m;
        if (section == "Seismic" || section == "Wind" || section == "Snow") {
            if (!std::regex_search(lines[i], m, load)) continue;
            std::string unit = m[3];
            for (char& c : unit)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out.push_back({section, m[2], unit});
        } else if (!section.empty()) {
            for (std::sregex_iterator it(lines[i].begin(), lines[i].end(), occupancy), end;
                 it != end; ++it)
                out.push_back({section, (*it)[1], occupancyUnits.at((*it)[2])});
        }
    }
    return out;
}

// The CSV holds the report's values, no other, and the inputs the report prints as it prints
// them.
void ExpectAgreesWithReport(const CalcState& s) {
    const ReportLines report = BuildReport(s);
    const Records rows = ResultRecords(s);
    std::vector<Value> exported;
    std::set<std::string> notes;
    for (const Record& r : rows) {
        ASSERT_EQ(r.size(), Header.size());
        if (r[3].empty())
            notes.insert(r[0] + ": " + r[1]);
        else
            exported.push_back({r[0], r[3], r[4]});
    }
    const std::vector<Value> printed = ReportValues(report.lines);
    EXPECT_EQ(exported, printed);
    std::set<std::string> loads;
    for (const Value& v : printed)
        loads.insert(v.load);
    EXPECT_EQ(loads,
              (std::set<std::string>{"Seismic", "Wind", "Snow", "Live", "Impact", "Special"}));
    // Chosen notes without a number are rows with an empty value.
    EXPECT_EQ(notes, (std::set<std::string>{
                         "Live: " + ConcentratedLiveListTexts[15],
                         "Special: " + SpecialListTexts[2], "Special: " + SpecialListTexts[3],
                         "Special: " + SpecialListTexts[4], "Special: " + SpecialListTexts[5]}));

    // Each input that the report prints appears there with the same digits.
    const std::set<std::pair<std::string, std::string>> printedInputs = {
        {"Seismic", "Av"},
        {"Seismic", "I"},
        {"Seismic", "K"},
        {"Seismic", "S"},
        {"Seismic", "T"},
        {"Seismic", "floor weight"},
        {"Seismic", "floor height"},
        {"Wind", "V"},
        {"Wind", "I"},
        {"Wind", "exposure"},
        {"Snow", "pg"},
        {"Snow", "Ce"},
        {"Snow", "I"}};
    std::set<std::string> tokens;
    for (const std::string& line : report.lines) {
        const std::regex separators("[ ,=]+");
        for (std::sregex_token_iterator it(line.begin(), line.end(), separators, -1), end;
             it != end; ++it)
            tokens.insert(*it);
    }
    std::set<std::pair<std::string, std::string>> seen;
    for (const Record& r : rows)
        for (const auto& [name, value] : InputValues(r[5]))
            if (printedInputs.count({r[0], name})) {
                seen.insert({r[0], name});
                EXPECT_TRUE(tokens.count(value)) << r[0] << " " << name << " = " << value;
            }
    EXPECT_EQ(seen, printedInputs);
}

class ResultsExport : public testing::Test {
protected:
    const CalcState full = EveryLoad();
};

TEST_F(ResultsExport, CsvHoldsEveryValueOfTheReport) {
    const Records all = ReadCsv(ResultsCsv(full));
    ASSERT_GE(all.size(), JobRecords);
    EXPECT_EQ(all[0], Header);
    EXPECT_EQ(all[1], (Record{"Job", "Title", "", "Warehouse 3", "", ""}));
    EXPECT_EQ(all[2], (Record{"Job", "Engineer", "", "J. Smith", "", ""}));
    EXPECT_EQ(all[3], (Record{"Job", "Date", "", "12/22/2026", "", ""}));
    ExpectAgreesWithReport(full);

    // A value that cannot be formatted, or a multiple beyond single range, leaves out its row as
    // the report leaves out its line; the rest is exported.
    CalcState faults = full;
    faults.WindwardWallTop = std::numeric_limits<float>::infinity();
    faults.SnowLoads[UnbalancedMultiPeak] = 2e38f; // the valleys' triple overflows
    faults.FloorForceDepth[2] = std::numeric_limits<float>::quiet_NaN();
    ASSERT_FALSE(BuildReport(faults).faults.empty());
    ExpectAgreesWithReport(faults);
    EXPECT_EQ(ResultRecords(faults).size() + 3, ResultRecords(full).size());

    // The report's contents switches choose what is printed, not what is exported.
    CalcState unprinted = full;
    unprinted.ReportContents = {};
    EXPECT_EQ(ResultsCsv(unprinted), ResultsCsv(full));
}

TEST_F(ResultsExport, JobTextsSurviveCsvAndJson) {
    const struct {
        const char* name;
        std::string text, read;
    } rows[] = {
        {"a comma", "Bay 3, North", "Bay 3, North"},
        {"double quotes", "the \"North\" wing", "the \"North\" wing"},
        {"a lone quote and blanks", " \" ", " \" "},
        {"LF", "North\nwing", "North\nwing"},
        {"CR", "North\rwing", "North\rwing"},
        {"CRLF", "North\r\nwing", "North\r\nwing"},
        {"all of them, non-ASCII", "Bay 3, \"North\" wing\r\nphase 2\nZürich, 5 °C",
         "Bay 3, \"North\" wing\r\nphase 2\nZürich, 5 °C"},
        {"invalid UTF-8 is replaced", "Bay \xff 3 \xc3", "Bay \xEF\xBF\xBD 3 \xEF\xBF\xBD"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CalcState s = full;
        s.ReportTitle = r.text;
        s.ReportEngineer = r.text + "E";
        s.ReportDate = "D" + r.text;
        const Records csv = ReadCsv(ResultsCsv(s));
        ASSERT_EQ(csv.size(), JobRecords + ResultRecords(full).size());
        EXPECT_EQ(csv[1], (Record{"Job", "Title", "", r.read, "", ""}));
        EXPECT_EQ(csv[2], (Record{"Job", "Engineer", "", r.read + "E", "", ""}));
        EXPECT_EQ(csv[3], (Record{"Job", "Date", "", "D" + r.read, "", ""}));
        const Json doc = Json::parse(ResultsJson(s));
        EXPECT_EQ(doc.at("title"), r.read);
        EXPECT_EQ(doc.at("engineer"), r.read + "E");
        EXPECT_EQ(doc.at("date"), "D" + r.read);
    }
}

// A job's text that a spreadsheet would take for a formula is written as the text it is: after
// an apostrophe in the CSV, unchanged in the JSON. The program's own numbers stay as they are.
TEST_F(ResultsExport, AJobsTextIsNeverAFormula) {
    for (const std::string start : {"=", "+", "-", "@", "\t", "\r"}) {
        const std::string text = start + "HYPERLINK(\"http://x.example/\",\"click\")";
        SCOPED_TRACE(text);
        CalcState s = full;
        s.ReportTitle = text;
        s.ReportEngineer = text;
        s.ReportDate = text;
        s.SiteChosen = 1;
        s.SiteName = text;
        s.SiteLatitude = 39.8f;
        s.SiteLongitude = -89.65f;
        const Records csv = ReadCsv(ResultsCsv(s));
        ASSERT_EQ(csv.size(), JobRecords + 1 + ResultRecords(full).size());
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(csv[k][3], "'" + text);
        EXPECT_EQ(csv[4], (Record{"Job", "Site", "", "'" + text + " (39.80 N, 89.65 W)", "", ""}));
        for (size_t k = 5; k < csv.size(); ++k) // the inputs never begin a formula either
            EXPECT_TRUE(csv[k][5].empty() ||
                        std::string("=+-@\t\r").find(csv[k][5][0]) == std::string::npos)
                << csv[k][5];
        const Json doc = Json::parse(ResultsJson(s));
        EXPECT_EQ(doc.at("title"), text);
        EXPECT_EQ(doc.at("site"), text + " (39.80 N, 89.65 W)");
    }
    // A negative pressure is the program's own number, written as the report prints it.
    const Records csv = ReadCsv(ResultsCsv(full));
    EXPECT_TRUE(std::any_of(csv.begin(), csv.end(),
                            [](const Record& r) { return r[3].rfind("-", 0) == 0; }));
    // Without a site chosen there is no site row, and the JSON has no site.
    EXPECT_EQ(csv.size(), JobRecords + ResultRecords(full).size());
    EXPECT_FALSE(Json::parse(ResultsJson(full)).contains("site"));
}

TEST_F(ResultsExport, ResultNotComputedIsNotExported) {
    CalcState fresh;
    InitialiseState(fresh);
    fresh.ReportContents = {0, 1, 1, 1, 1, 1, 1}; // the report prints zero base shears
    EXPECT_TRUE(StoredResults(fresh).empty());
    EXPECT_EQ(ReadCsv(ResultsCsv(fresh)).size(), JobRecords);
    EXPECT_TRUE(Json::parse(ResultsJson(fresh)).at("results").empty());

    // Each change takes out the rows of one load (item empty: all of its items), the others
    // stay as they were.
    const struct {
        const char* name;
        std::function<void(CalcState&)> change;
        std::string load, item;
    } rows[] = {
        {"seismic loads refused after Av is cleared",
         [](CalcState& s) {
             s.SeismicAv = 0;
             SeismicInputsChanged(s, false);
         },
         "Seismic", ""},
        {"a wind type cleared", [](CalcState& s) { ClearWindTypeResults(s, WallStructure); },
         "Wind", "Wall"},
        {"the drift cancelled", CancelDrift, "Snow", SnowRoofCaseTexts[DriftSurcharge]},
        {"a drift run that finds no drift",
         [](CalcState& s) {
             RunDriftCalculation(s, {"100", "", "", "8", "25", true});
         },
         "Snow", SnowRoofCaseTexts[DriftSurcharge]},
        {"an unbalanced case erased", [](CalcState& s) { EraseSnowResult(s, UnbalancedGable); },
         "Snow", SnowRoofCaseTexts[UnbalancedGable]},
        {"a live load no longer chosen", [](CalcState& s) { s.UniformLiveFlags[39] = 0; }, "Live",
         UniformLiveListTexts[39]},
        {"an impact no longer chosen", [](CalcState& s) { s.ImpactFlags[5] = 0; }, "Impact",
         ImpactListTexts[5]},
        {"a special note no longer chosen", [](CalcState& s) { s.SpecialLoadFlags[3] = 0; },
         "Special", SpecialListTexts[3]},
    };
    const Records before = ResultRecords(full);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        CalcState s = full;
        r.change(s);
        Records expected;
        for (const Record& row : before)
            if (row[0] != r.load || (!r.item.empty() && row[1] != r.item)) expected.push_back(row);
        EXPECT_LT(expected.size(), before.size());
        EXPECT_EQ(ResultRecords(s), expected);
        EXPECT_EQ(FromJson(Json::parse(ResultsJson(s))), expected);
    }
}

TEST_F(ResultsExport, JsonHoldsTheCsvRowsWithTheirNumbers) {
    const std::string text = ResultsJson(full);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.rfind("{\n  \"format\": \"corvane-results\",\n  \"version\": 1,\n", 0), 0u);
    const Json doc = Json::parse(text);
    EXPECT_EQ(doc.at("format"), "corvane-results");
    EXPECT_EQ(doc.at("version"), 1);
    EXPECT_EQ(doc.at("title"), "Warehouse 3");
    EXPECT_EQ(doc.at("engineer"), "J. Smith");
    EXPECT_EQ(doc.at("date"), "12/22/2026");
    EXPECT_EQ(FromJson(doc), ResultRecords(full));

    // A value is the number its text prints, or null where the text is no number.
    int numbers = 0;
    auto expectNumber = [&](const Json& item) {
        const std::string printed = item.at("text");
        char* end = nullptr;
        const double v = std::strtod(printed.c_str(), &end);
        const bool isNumber = !printed.empty() && *end == '\0';
        if (!isNumber) {
            EXPECT_TRUE(item.at("value").is_null()) << printed;
            return;
        }
        ++numbers;
        ASSERT_TRUE(item.at("value").is_number()) << printed;
        EXPECT_EQ(item.at("value").get<double>(), v) << printed;
    };
    for (const Json& r : doc.at("results")) {
        expectNumber(r);
        for (const Json& in : r.at("inputs"))
            expectNumber(in);
    }
    EXPECT_GT(numbers, 0);
}

} // namespace
} // namespace corvane
