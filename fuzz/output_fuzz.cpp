// What the program writes from a job that comes from anyone: a worked job with hostile values put
// into any of its state and site fields goes through the job file, its loads are worked out again
// as Open does, and the report, the calculation sheet, the CSV and the JSON are made. The CSV must
// read strictly (RFC 4180, six fields a record, no text of the job's beginning a formula), the
// JSON must parse, and nothing the program prints itself may read "nan", "inf" or "-0".

#include "core/documents/calculation_sheet.h"
#include "core/documents/report_builder.h"
#include "core/documents/results_export.h"
#include "core/documents/stored_loads.h"
#include "core/seismic/seismic_calc.h"
#include "core/snow/snow_calc.h"
#include "core/state/job_file.h"
#include "core/wind/wind_calc.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/report_checks.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <string>
#include <vector>

namespace {

using namespace corvane;
using Json = nlohmann::ordered_json;

// Every load type computed, and a site chosen: the job the hostile values go into.
std::string WorkedJob() {
    CalcState s;
    InitialiseState(s);
    s.ReportTitle = "Warehouse 3";
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    s.SeismicZone = 3;
    s.SeismicAv = 0.3f;
    s.SeismicImportance = s.ForceFactorK = s.SoilFactorS = 1;
    ComputeNaturalPeriod(s, {"36", "60", "40", 1, false});
    PasteFloors(s, "120000\t12\n95000.5\t24\n80000\t36\n");
    CalculateLateralLoads(s);
    s.WindExposure = 2;
    s.BaseWindSpeed = 90;
    s.WindImportance = 1.05f;
    CalculateWindPressures(s, {{"10", "30", "100", "50", ""}, WallStructure, 0});
    CalculateWindPressures(s, {{"2", "14", "30", "", ""}, SolidSignStructure, 0});
    CalculateWindPressures(s, {{"20", "35", "100", "40", "0.2"}, OpenSignStructure, 1});
    s.GroundSnowLoad = 30;
    s.SnowExposure = 0.7f;
    s.SnowImportance = 1;
    for (int c : {FlatRoof, UnbalancedMultiPeak})
        SelectRoofCase(s, c);
    SelectRoofCase(s, UnbalancedGable);
    ApplyRoofAngle(s, "12");
    s.DriftCase = 3;
    RunDriftCalculation(s, {"", "40", "10", "8", "", true});
    s.UniformLiveFlags[3] = -1;
    s.SpecialLoadFlags[2] = -1;
    s.SiteName = "Springfield, IL 62701";
    s.SiteLatitude = 39.8f;
    s.SiteLongitude = -89.65f;
    s.SiteChosen = 1;
    return WriteJob(s, {{"seismic", {{"LoadsAsked", "1"}}}});
}

float HostileSingle(FuzzInput& in) {
    switch (in.Byte() % 12) {
    case 0:
        return -0.0f;
    case 1:
        return FLT_TRUE_MIN;
    case 2:
        return -FLT_TRUE_MIN;
    case 3:
        return FLT_MAX;
    case 4:
        return -FLT_MAX;
    case 5:
        return 3e38f;
    case 6:
        return FLT_MIN;
    case 7:
        return 0.1f;
    case 8:
        return -12.5f;
    default:
        return in.Single();
    }
}

Json HostileNumber(FuzzInput& in, const Json& was) {
    if (was.is_number_integer()) { // a code or a flag: mostly one its range holds
        const long long now = was.get<long long>();
        const long long values[] = {0, now, now == 0 ? 1 : now, 0, 1, -1, 2, 3, 9, 100};
        return values[in.Byte() % std::size(values)];
    }
    if (in.Byte() % 5 == 0) return -1e-50; // a tiny negative, -0 as a single
    return HostileSingle(in);
}

std::string HostileText(FuzzInput& in) {
    static const char* const texts[] = {"=HYPERLINK(\"http://x.example/\",\"click\")",
                                        "+1+1",
                                        "-0",
                                        "@SUM(A1)",
                                        "\tX",
                                        "\rX",
                                        "nan",
                                        "inf",
                                        "A\xE2\x80\xAE"
                                        "B",
                                        "Z\xC3\xBCrich, 5 \xC2\xB0"
                                        "C",
                                        "\"quoted\", comma",
                                        "line\r\nbreak",
                                        "B"};
    const size_t pick = in.Byte() % (std::size(texts) + 1);
    return pick < std::size(texts) ? texts[pick] : in.Text(40);
}

// A value of the job replaced by a hostile one of its kind.
void Mutate(Json& value, FuzzInput& in) {
    if (value.is_string())
        value = HostileText(in);
    else if (value.is_number())
        value = HostileNumber(in, value);
}

// A few values of the job's state, each a text, a number or an entry of a list, chosen by the
// bytes: the rest of the job stays as the program wrote it, so that it still reads.
void MutateState(Json& state, FuzzInput& in) {
    std::vector<Json*> values;
    for (auto& [name, value] : state.items()) {
        if (value.is_array())
            for (Json& entry : value)
                values.push_back(&entry);
        else
            values.push_back(&value);
    }
    for (int k = 1 + in.Byte() % 8; k > 0 && !in.Empty(); --k) {
        const size_t at = (static_cast<size_t>(in.Byte()) << 8 | in.Byte()) % values.size();
        Mutate(*values[at], in);
    }
}

// RFC 4180, strictly: the records of a CSV text, or a fault.
std::vector<std::vector<std::string>> ReadCsv(const std::string& csv) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    size_t i = 0;
    while (i < csv.size()) {
        if (csv[i] == '"') {
            for (++i;; ++i) {
                if (i >= csv.size()) FuzzFault("a quoted CSV field without its end");
                if (csv[i] == '"') {
                    if (i + 1 < csv.size() && csv[i + 1] == '"') {
                        field += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += csv[i];
            }
        } else {
            while (i < csv.size() && csv[i] != ',' && csv[i] != '\r') {
                if (csv[i] == '"' || csv[i] == '\n') FuzzFault("a quote or LF in a bare CSV field");
                field += csv[i++];
            }
        }
        record.push_back(std::move(field));
        field.clear();
        if (i < csv.size() && csv[i] == ',') {
            ++i;
            continue;
        }
        if (csv.compare(i, 2, "\r\n") != 0) FuzzFault("a CSV record that does not end with CRLF");
        i += 2;
        records.push_back(std::move(record));
        record.clear();
    }
    return records;
}

bool BeginsAFormula(const std::string& text) {
    return !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos;
}

// The program's own lines: the report's or the sheet's after the header's title, engineer, date
// and site, which are the job's.
void CheckLines(const ReportLines& document) {
    for (size_t i = 0; i < document.lines.size(); ++i) {
        const std::string& line = document.lines[i];
        if (i < 3 || (i == 3 && line.rfind("     SITE: ", 0) == 0)) continue;
        if (PrintsNotANumber(line) || PrintsMinusZero(line)) FuzzFault(line.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    static const Json worked = Json::parse(WorkedJob());
    Json job = worked;
    MutateState(job["state"], in);
    // Floor lists as long as the count says, so that a hostile count still reads.
    Json& state = job["state"];
    if (state["FloorCount"].is_number_integer()) {
        const long long n = state["FloorCount"].get<long long>();
        if (n >= 0 && n <= MaxFloors)
            for (const char* list :
                 {"FloorWeights", "FloorHeights", "FloorForceWidth", "FloorForceDepth"})
                while (static_cast<long long>(state[list].size()) < n)
                    state[list].push_back(HostileSingle(in));
        for (const char* list :
             {"FloorWeights", "FloorHeights", "FloorForceWidth", "FloorForceDepth"})
            while (static_cast<long long>(state[list].size()) > std::max(n, 0LL))
                state[list].erase(state[list].size() - 1);
    }
    std::string error;
    auto read = ReadJob(job.dump(2, ' ', false, Json::error_handler_t::replace), error);
    if (!read) return 0; // refused with its reason: the job fuzz target's concern
    WorkOutStoredLoads(*read);
    CalcState& s = read->state;
    s.ReportContents = {0, 1, 1, 1, 1, 1, 1};

    CheckLines(BuildReport(s));
    CheckLines(BuildCalculationSheet(s));

    const auto csv = ReadCsv(ResultsCsv(s));
    if (csv.empty() ||
        csv[0] != std::vector<std::string>{"load", "item", "direction", "value", "unit", "inputs"})
        FuzzFault("the CSV's header");
    for (const auto& record : csv) {
        if (record.size() != 6) FuzzFault("a CSV record without six fields");
        if (record[0] == "Job") {
            if (BeginsAFormula(record[3])) FuzzFault("a job text that begins a formula");
            continue;
        }
        if (BeginsAFormula(record[5])) FuzzFault("inputs that begin a formula");
        for (const std::string& field : record)
            if (PrintsNotANumber(field) || PrintsMinusZero(field)) FuzzFault(field.c_str());
    }

    Json results;
    try {
        results = Json::parse(ResultsJson(s));
    } catch (const std::exception&) {
        FuzzFault("the JSON does not parse");
    }
    const std::string own = results.at("results").dump();
    if (PrintsNotANumber(own) || PrintsMinusZero(own)) FuzzFault(own.c_str());
    return 0;
}
