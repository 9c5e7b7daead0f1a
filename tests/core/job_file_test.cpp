// The job file: every value comes back bit for bit, and every kind of broken file is refused
// with its reason and without a half-read job.

#include "core/state/job_file.h"

#include "core/documents/report_builder.h"
#include "core/state/field_registry.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

namespace corvane {
namespace {

// Floats that are hard to write and read back: not exact in binary, long, negative, tiny.
constexpr float Hard[] = {0.1f,  1.0f / 3.0f, 123456.78f, -12.345f, 3.4e38f,     1.17549435e-38f,
                          1e10f, 7e-45f,      0.3f,       1e-7f,    16777217.0f, 2.5f};

// A hard value as a job may hold it for the field: its list's last factor, or within its range.
float Allowed(const Field& f, const CalcState& s, float hard) {
    if (f.listed) {
        const auto values = f.listed(s);
        return values.back() == ForceFactorHeading ? values[values.size() - 2] : values.back();
    }
    if (hard >= f.lowest && hard <= f.highest) return hard;
    return f.highest == FLT_MAX ? std::fabs(hard) : std::fmod(std::fabs(hard), f.highest);
}

// A state with every value the file always holds set, none to its default: from the state's list
// of fields, so that a field the file forgot would not come back. (The site, which a job has
// only when one was chosen, has its own test.)
CalcState Everything() {
    CalcState s;
    InitialiseState(s);
    size_t k = 0;
    auto hard = [&](size_t i) { return Hard[i % std::size(Hard)] * (i % 2 ? 1.0f : -1.0f); };
    for (const Field& f : StateFields()) {
        if (f.saved != Saved::Always) continue;
        std::visit(
            [&](auto member) {
                auto& value = s.*member;
                using T = std::remove_cvref_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int16_t>) {
                    value = static_cast<int16_t>(f.high);
                } else if constexpr (std::is_same_v<T, float>) {
                    value = Allowed(f, s, hard(k++));
                } else if constexpr (std::is_same_v<T, std::string>) {
                    value = std::string("the ") + f.name;
                } else if constexpr (!std::is_same_v<typename T::value_type, std::string>) {
                    // the slots the file holds: from 1, as many as the list has, or the floors
                    const size_t n = f.count < 0 ? static_cast<size_t>(s.FloorCount)
                                                 : static_cast<size_t>(f.count);
                    for (size_t i = 1; i <= n; ++i) {
                        if constexpr (std::is_same_v<typename T::value_type, float>)
                            value[i] = Allowed(f, s, hard(k + i));
                        else
                            value[i] = static_cast<int16_t>(i % 2 ? f.high : f.low);
                    }
                    ++k;
                }
            },
            f.member);
    }
    s.ReportTitle = "Warehouse \"B\" <annex> \\ caf\xC3\xA9";
    s.ReportEngineer = "  J. Smith  ";
    s.ReportDate = "12/22/2026";
    s.UseGroup = "R2";
    return s;
}

// Every number bit for bit: == takes -0 and 0 for one.
bool SameBits(const CalcState& a, const CalcState& b) {
    bool same = a == b;
    for (const Field& f : StateFields())
        std::visit(
            [&](auto member) {
                const auto& x = a.*member;
                const auto& y = b.*member;
                using T = std::remove_cvref_t<decltype(x)>;
                if constexpr (std::is_same_v<T, float>)
                    same = same && std::memcmp(&x, &y, sizeof x) == 0;
                else if constexpr (requires { typename T::value_type; })
                    if constexpr (std::is_same_v<typename T::value_type, float>)
                        same = same && std::memcmp(x.data(), y.data(), sizeof x) == 0;
            },
            f.member);
    return same;
}

TEST(JobFile, EveryValueRoundTripsBitForBit) {
    const CalcState s = Everything();
    const WindowValues windows = {{"seismic", {{"Text1", "100 ft"}, {"Label9", "3"}}},
                                  {"WIND", {{"WindStructureType", "6"}, {"Text5", ""}}}};
    const std::string text = WriteJob(s, windows);
    std::string error;
    const auto job = ReadJob(text, error);
    ASSERT_TRUE(job) << error;
    EXPECT_TRUE(SameBits(job->state, s));
    EXPECT_EQ(job->windows, windows);
    // The same report, line for line, with every section.
    CalcState all = s, read = job->state;
    all.ReportContents = read.ReportContents = {0, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(BuildReport(read).lines, BuildReport(all).lines);
    // Written again, the same text.
    EXPECT_EQ(WriteJob(job->state, job->windows), text);

    // The largest and the smallest singles, as a calculation may store them.
    CalcState extreme = s;
    extreme.BaseShearDepth = std::numeric_limits<float>::max();
    extreme.BaseShearWidth = -std::numeric_limits<float>::max();
    extreme.DriftWidth = std::numeric_limits<float>::denorm_min();
    const auto back = ReadJob(WriteJob(extreme, {}), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(SameBits(back->state, extreme));

    // A fresh state round-trips too: markers and empty tables.
    CalcState fresh;
    InitialiseState(fresh);
    const auto empty = ReadJob(WriteJob(fresh, {}), error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(empty->state, fresh);
    EXPECT_TRUE(empty->windows.empty());
}

TEST(JobFile, FloatsAreWrittenShort) {
    CalcState s;
    InitialiseState(s);
    s.SeismicAv = 0.4f;
    s.BaseShearWidth = 188.56194f;
    const std::string text = WriteJob(s, {});
    EXPECT_NE(text.find("\"SeismicAv\": 0.4,"), std::string::npos);
    EXPECT_NE(text.find("\"BaseShearWidth\": 188.56194,"), std::string::npos);
    EXPECT_NE(text.find("\"format\": \"corvane-loads-job\""), std::string::npos);
    EXPECT_NE(text.find("\"version\": 1"), std::string::npos);
}

// A job with every value, and the same text with one piece replaced.
struct GoodJob {
    std::string text = WriteJob(Everything(), {{"SNOW", {{"Text1", "45"}}}});
    std::string Replace(const std::string& from, const std::string& to) const {
        std::string t = text;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    }
    // The first value of a field, as written.
    std::string Value(const char* name) const {
        const std::string key = std::string("\"") + name + "\": ";
        const size_t at = text.find(key) + key.size();
        return key + text.substr(at, text.find_first_of(",\n", at) - at);
    }
};

// A list as written up to its first entry, that entry included: `"FloorWeights": [ ... 0.1,`.
std::string FirstEntry(const std::string& text, const char* name) {
    const std::string key = std::string("\"") + name + "\": [";
    const size_t at = text.find(key);
    return text.substr(at, text.find(',', at) + 1 - at);
}

// One broken file per row, each refused with its reason.
TEST(JobFile, BrokenFilesAreRefusedWithTheirReason) {
    const GoodJob job;
    const std::string& good = job.text;
    auto replace = [&](const std::string& from, const std::string& to) {
        return job.Replace(from, to);
    };
    auto value = [&](const char* name) { return job.Value(name); };
    struct Row {
        const char* what;
        std::string text;
        const char* reason;
    } rows[] = {
        {"empty", "", "the file is empty"},
        {"truncated", good.substr(0, good.size() / 2),
         "it is not a job file: the text is not valid JSON"},
        {"not JSON", "MAIN MENU\nSeismic 1\n", "it is not a job file: the text is not valid JSON"},
        {"a JSON list", "[1, 2, 3]", "it is not a Corvane Design Loads job"},
        {"another format", replace("corvane-loads-job", "spreadsheet"),
         "it is not a Corvane Design Loads job"},
        {"newer version", replace("\"version\": 1", "\"version\": 2"),
         "it was written by a newer version of the program (job version 2; this program reads "
         "version 1)"},
        {"text for a number", replace(value("SeismicAv"), "\"SeismicAv\": \"0.4\""),
         "SeismicAv must be a number"},
        {"number for a text", replace(value("ReportTitle"), "\"ReportTitle\": 12"),
         "ReportTitle must be a text"},
        {"101 floors", replace(value("FloorCount"), "\"FloorCount\": 101"),
         "FloorCount must be a whole number from 0 to 100"},
        {"a zone of 5", replace(value("SeismicZone"), "\"SeismicZone\": 5"),
         "SeismicZone must be a whole number from -1 to 4"},
        {"half a floor", replace(value("FloorCount"), "\"FloorCount\": 99.5"),
         "FloorCount must be a whole number from 0 to 100"},
        {"NaN written as null", replace(value("GroundSnowLoad"), "\"GroundSnowLoad\": null"),
         "GroundSnowLoad must be a number"},
        {"beyond a single", replace(value("BaseShearWidth"), "\"BaseShearWidth\": 1e39"),
         "BaseShearWidth is too large for the program"},
        // Inputs that no box or list of the windows stores: refused by name, with what they
        // may be. Computed results keep their own limits.
        {"an Av no box takes", replace(value("SeismicAv"), "\"SeismicAv\": 1.2e29"),
         "SeismicAv must be a number from 0 to 1"},
        {"a negative Av", replace(value("SeismicAv"), "\"SeismicAv\": -0.1"),
         "SeismicAv must be a number from 0 to 1"},
        {"an importance no list offers",
         replace(value("SeismicImportance"), "\"SeismicImportance\": 1.3"),
         "SeismicImportance must be 0 (not chosen) or a factor of its list: 1, 1.25 or 1.5"},
        {"a K table's heading", replace(value("ForceFactorK"), "\"ForceFactorK\": 100"),
         "ForceFactorK must be 0 (not chosen) or a factor of its list: 0.67, 0.8, 1, 1.33, 1.5, "
         "2, 2.5 or 4"},
        {"a snow exposure no list offers", replace(value("SnowExposure"), "\"SnowExposure\": 1"),
         "SnowExposure must be 0 (not chosen) or a factor of its list: 0.6, 0.7 or 0.9"},
        {"a wall above the wind table", replace(value("WallInputH2"), "\"WallInputH2\": 401"),
         "WallInputH2 must be a number from 0 to 400"},
        {"a monoslope steeper than the table",
         replace(value("MonoslopeInputAngle"), "\"MonoslopeInputAngle\": 31"),
         "MonoslopeInputAngle must be a number from 0 to 30"},
        {"a negative step", replace(value("RoofStepHeight"), "\"RoofStepHeight\": -2"),
         "RoofStepHeight must be a number of 0 or more"},
        {"a flag out of range",
         replace("\"ImpactFlags\": [\n      1", "\"ImpactFlags\": [\n      7"),
         "ImpactFlags 1 must be a whole number from 0 to 1"},
        {"missing field", replace(value("WindImportance") + ",", ""), "WindImportance is missing"},
        {"a floor short", replace(FirstEntry(good, "FloorWeights"), "\"FloorWeights\": ["),
         "FloorWeights must be a list of 100 numbers, one for each floor"},
        {"unknown use group", replace(value("UseGroup"), "\"UseGroup\": \"Q9\""),
         "UseGroup \"Q9\" is not a use group of the code"},
        {"a window value not text", replace("\"Text1\": \"45\"", "\"Text1\": 45"),
         "windows.SNOW.Text1 must be a text"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::string error;
        EXPECT_FALSE(ReadJob(r.text, error).has_value());
        EXPECT_EQ(error.substr(0, std::strlen(r.reason)), r.reason) << error;
    }
    std::string error;
    EXPECT_TRUE(ReadJob(good, error).has_value()) << error;
}

// Files from outside, as an attacker or an unlucky user makes them: each is refused with its
// reason and nothing escapes the reader.
TEST(JobFile, HostileFilesAreRefused) {
    const GoodJob job;
    const std::string& good = job.text;
    auto replace = [&](const std::string& from, const std::string& to) {
        return job.Replace(from, to);
    };
    auto value = [&](const char* name) { return job.Value(name); };
    const std::string title = value("ReportTitle");
    const std::string long80 = std::string(80, 'A');
    struct Row {
        const char* what;
        std::string text;
        std::string reason; // the whole reason, or its start where it ends with a byte position
    } rows[] = {
        {"a number beyond double range", replace(value("SeismicAv"), "\"SeismicAv\": 1e999"),
         "SeismicAv is too large for the program (at byte"},
        {"a 400-digit integer",
         replace(value("FloorCount"), "\"FloorCount\": " + std::string(400, '9')),
         "FloorCount is too large for the program (at byte"},
        {"beyond double range under an unknown key",
         replace("\"state\": {", "\"state\": {\"Later\": -1e999,"),
         "Later is too large for the program (at byte"},
        {"seven bytes", "[1E5555", "a number in it is too large for the program (at byte"},
        {"a version that wraps", replace("\"version\": 1", "\"version\": 18446744073709551615"),
         "it was written by a newer version of the program (job version 18446744073709551615; "
         "this program reads version 1)"},
        {"a version below 1", replace("\"version\": 1", "\"version\": -9223372036854775807"),
         "its version must be 1 or more"},
        {"a version of 1.5", replace("\"version\": 1", "\"version\": 1.5"),
         "its version must be a whole number"},
        {"invalid UTF-8 in the title", replace(title, "\"ReportTitle\": \"Hall \xC3(\""),
         "ReportTitle is not valid UTF-8 text (at byte"},
        {"invalid UTF-8 in a window's text", replace("\"Text1\": \"45\"", "\"Text1\": \"4\xFF\""),
         "windows.SNOW.Text1 is not valid UTF-8 text (at byte"},
        {"a format given twice",
         replace("{\n  \"format\"", "{\"format\": \"other\",\n  \"format\""),
         "format is given twice: a job names each value once"},
        {"a state value given twice",
         replace(value("FloorCount"), value("FloorCount") + ", \"FloorCount\": 0"),
         "FloorCount is given twice: a job names each value once"},
        {"an escape sequence in the title", replace(title, "\"ReportTitle\": \"\\u001b[2J\""),
         "ReportTitle holds a control character (code 27): a text of the report may hold tabs "
         "but no other control characters"},
        {"a NUL in the engineer",
         replace(value("ReportEngineer"), "\"ReportEngineer\": \"A\\u0000B\""),
         "ReportEngineer holds a control character (code 0)"},
        {"a C1 control in the date", replace(value("ReportDate"), "\"ReportDate\": \"\\u009b1m\""),
         "ReportDate holds a control character (code 155)"},
        {"a window text over the limit",
         replace("\"Text1\": \"45\"", "\"Text1\": \"" + std::string(32768, '4') + "\""),
         "windows.SNOW.Text1 is longer than the 32767 characters the program keeps of a text"},
        {"a title over the limit",
         replace(title, "\"ReportTitle\": \"" + std::string(200000, 'T') + "\""),
         "ReportTitle is longer than the 32767 characters the program keeps of a text"},
        {"a long use group, quoted short",
         replace(value("UseGroup"), "\"UseGroup\": \"" + long80 + "BBB\""),
         "UseGroup \"" + long80 + "...\" is not a use group of the code"},
        {"nested deep", std::string(100000, '[') + std::string(100000, ']'),
         "it is not a job file: its values are nested more than 16 deep"},
        {"nested 17 deep", std::string(17, '[') + std::string(17, ']'),
         "it is not a job file: its values are nested more than 16 deep"},
        // Bidirectional controls, which would show the program's own text in another order.
        {"a right-to-left override in the title",
         replace(title, "\"ReportTitle\": \"Hall \u202e\""),
         "ReportTitle holds a control character (U+202E): a text of the report may hold tabs but "
         "no other control characters"},
        {"a left-to-right isolate in the engineer",
         replace(value("ReportEngineer"), "\"ReportEngineer\": \"\u2066J. Smith\""),
         "ReportEngineer holds a control character (U+2066)"},
        {"a left-to-right mark in the date",
         replace(value("ReportDate"), "\"ReportDate\": \"1/2/90\u200e\""),
         "ReportDate holds a control character (U+200E)"},
        // Line and paragraph separators would print a line of the title's own that passes for
        // one of the program's; a byte order mark inside a text is no character of it.
        {"a line separator in the title",
         replace(title, "\"ReportTitle\": \"Hall\u2028SITE: Boston\""),
         "ReportTitle holds a control character (U+2028)"},
        {"a paragraph separator in the engineer",
         replace(value("ReportEngineer"), "\"ReportEngineer\": \"J. Smith\u2029\""),
         "ReportEngineer holds a control character (U+2029)"},
        {"a byte order mark in the date",
         replace(value("ReportDate"), "\"ReportDate\": \"1/2/90\ufeff\""),
         "ReportDate holds a control character (U+FEFF)"},
        {"an Arabic letter mark in the use group",
         replace(value("UseGroup"), "\"UseGroup\": \"A\u061c\""),
         "UseGroup holds a control character (U+061C)"},
        // A text from the file quoted in a refusal cannot reorder it: its controls are escaped.
        {"a use group quoted with its controls escaped",
         replace(value("UseGroup"), "\"UseGroup\": \"abc\u2069x\""),
         "UseGroup holds a control character (U+2069)"},
        {"a window's name quoted with its controls escaped",
         replace("\"SNOW\": {", "\"S\u202eW\": 5, \"SNOW\": {"),
         "windows.S\\u202EW must be a group of values"},
        // A job is one JSON value: nothing may follow it, a NUL no more than a second value.
        {"a NUL after the closing brace", good + std::string(1, '\0'),
         "it is not a job file: something follows the end of the job (at byte " +
             std::to_string(good.size() + 1) + ")"},
        {"a NUL and more after it", good + std::string("\0{}", 3),
         "it is not a job file: something follows the end of the job (at byte " +
             std::to_string(good.size() + 1) + ")"},
        {"a second value", good + " {}",
         "it is not a job file: something follows the end of the job (at byte " +
             std::to_string(good.size() + 2) + ")"},
        {"a word after it", good + "x",
         "it is not a job file: something follows the end of the job (at byte " +
             std::to_string(good.size() + 1) + ")"},
        {"larger than a job", good + std::string(17 * 1024 * 1024, ' '),
         "it is larger than 16 MB, far more than a job holds"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::string error;
        std::optional<Job> read;
        EXPECT_NO_THROW(read = ReadJob(r.text, error));
        EXPECT_FALSE(read.has_value());
        EXPECT_EQ(error.substr(0, r.reason.size()), r.reason) << error;
        EXPECT_LE(error.size(), 300u) << "a refusal quotes no more than a little of the file";
    }
    // A version written as a whole number with a point is the same version.
    std::string error;
    EXPECT_TRUE(ReadJob(replace("\"version\": 1", "\"version\": 1.0"), error)) << error;
    // A tab is a character a title may hold, and so are the joiners that scripts need.
    EXPECT_TRUE(ReadJob(replace(title, "\"ReportTitle\": \"A\\tB\""), error)) << error;
    EXPECT_TRUE(
        ReadJob(replace(title, "\"ReportTitle\": \"\u0915\u094d\u200d\u0937 \u200c\""), error))
        << error;
    // At the limit a text is kept whole.
    const auto limit = ReadJob(
        replace("\"Text1\": \"45\"", "\"Text1\": \"" + std::string(32767, '4') + "\""), error);
    ASSERT_TRUE(limit) << error;
    EXPECT_EQ(limit->windows.at("SNOW").at("Text1").size(), 32767u);
}

// The site chosen in a map dialog: four optional values. A job with a site keeps it bit for bit;
// a job without one is written as before the site was kept and opens with none chosen.
// A job as it is written now: without the scratch values older versions wrote.
std::string WithoutScratch(std::string text) {
    for (const char* name : {"ScratchA", "ScratchB", "ScratchC"}) {
        const size_t at = text.find(std::string("\n    \"") + name + "\": ");
        if (at != std::string::npos) text.erase(at, text.find('\n', at + 1) - at);
    }
    return text;
}

TEST(JobFile, TheSiteIsKeptAndOptional) {
    auto roundTrip = [](const CalcState& s) {
        const std::string text = WriteJob(s, {});
        std::string error;
        const auto job = ReadJob(text, error);
        EXPECT_TRUE(job) << error;
        if (job) {
            EXPECT_TRUE(SameBits(job->state, s));
            EXPECT_EQ(std::signbit(job->state.SiteLatitude), std::signbit(s.SiteLatitude));
            EXPECT_EQ(WriteJob(job->state, {}), text);
        }
        return text;
    };
    CalcState s = Everything();
    s.SiteName = "Springfield, IL 62701";
    s.SiteLatitude = 39.8f;
    s.SiteLongitude = -89.65f;
    s.SiteChosen = 1;
    const std::string text = roundTrip(s);
    EXPECT_NE(text.find("\"SiteName\": \"Springfield, IL 62701\",\n    \"SiteLatitude\": 39.8,\n"
                        "    \"SiteLongitude\": -89.65,\n    \"SiteChosen\": 1,"),
              std::string::npos);
    // A latitude and longitude typed in: no name; a site of the southern and eastern half.
    s.SiteName = "";
    s.SiteLatitude = -33.87f;
    s.SiteLongitude = 151.21f;
    roundTrip(s);

    // No site: none of the four is written, so the job is the file it was before.
    const std::string none = roundTrip(Everything());
    EXPECT_EQ(none.find("Site"), std::string::npos);
    CalcState fresh;
    InitialiseState(fresh);
    EXPECT_EQ(roundTrip(fresh).find("Site"), std::string::npos);

    // Jobs written before the site was kept open with none chosen, and are written back the same.
    for (const char* name : {"fresh.cdl", "worked.cdl"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(CORVANE_JOB_CORPUS) + "/" + name, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(old.empty());
        ASSERT_EQ(old.find("Site"), std::string::npos);
        std::string error;
        const auto job = ReadJob(old, error);
        ASSERT_TRUE(job) << error;
        EXPECT_EQ(job->state.SiteChosen, 0);
        EXPECT_EQ(job->state.SiteName, "");
        EXPECT_EQ(job->state.SiteLatitude, 0);
        EXPECT_EQ(job->state.SiteLongitude, 0);
        EXPECT_EQ(WriteJob(job->state, job->windows), WithoutScratch(old));
    }
}

// The rows K and the wind importance were picked from, which tell apart rows that share a
// factor: a job with them keeps them; a job without them is written as before the program kept
// them and opens with neither known; a row beyond its table is refused.
TEST(JobFile, PickedRowsAreKeptAndOptional) {
    CalcState s = Everything();
    const std::string none = WriteJob(s, {});
    EXPECT_EQ(none.find("Row\""), std::string::npos);
    s.ForceFactorRow = 10;
    s.WindImportanceRow = 8;
    const std::string text = WriteJob(s, {});
    const size_t k = text.find("\n    \"ForceFactorRow\": 10,\n");
    const size_t i = text.find("\n    \"WindImportanceRow\": 8,\n");
    ASSERT_NE(k, std::string::npos);
    ASSERT_NE(i, std::string::npos);
    EXPECT_GT(k, text.find("\"ForceFactorK\"")); // each beside its factor
    EXPECT_GT(i, text.find("\"WindImportance\""));
    std::string error;
    const auto job = ReadJob(text, error);
    ASSERT_TRUE(job) << error;
    EXPECT_TRUE(SameBits(job->state, s));
    EXPECT_EQ(WriteJob(job->state, {}), text);

    const struct {
        const char *from, *to, *error;
    } refused[] = {
        {"\"ForceFactorRow\": 10", "\"ForceFactorRow\": 18",
         "ForceFactorRow must be a whole number from 0 to 17"},
        {"\"ForceFactorRow\": 10", "\"ForceFactorRow\": \"10\"",
         "ForceFactorRow must be a whole number from 0 to 17"},
        {"\"WindImportanceRow\": 8", "\"WindImportanceRow\": -1",
         "WindImportanceRow must be a whole number from 0 to 8"},
    };
    for (const auto& r : refused) {
        std::string bad = text;
        bad.replace(bad.find(r.from), std::string(r.from).size(), r.to);
        EXPECT_FALSE(ReadJob(bad, error)) << r.to;
        EXPECT_EQ(error, r.error);
    }

    // Jobs from before the rows were kept open with neither known, and are written back the same.
    for (const char* name : {"fresh.cdl", "worked.cdl"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(CORVANE_JOB_CORPUS) + "/" + name, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(in)), {});
        ASSERT_EQ(old.find("Row\""), std::string::npos);
        const auto older = ReadJob(old, error);
        ASSERT_TRUE(older) << error;
        EXPECT_EQ(older->state.ForceFactorRow, 0);
        EXPECT_EQ(older->state.WindImportanceRow, 0);
        EXPECT_EQ(WriteJob(older->state, older->windows), WithoutScratch(old));
    }
}

// The calculations' scratch values were written into every job up to version 1.0: such a job
// still opens, the values are ignored, and they are written no more.
TEST(JobFile, ScratchValuesAreReadFromOlderJobsAndNoLongerWritten) {
    const std::string text = WriteJob(Everything(), {});
    EXPECT_EQ(text.find("Scratch"), std::string::npos);
    std::string older = text;
    older.insert(older.find("\n    \"FloorWeights\""),
                 "\n    \"ScratchA\": 30000,\n    \"ScratchB\": 0,\n    \"ScratchC\": -1.5,");
    std::string error;
    const auto job = ReadJob(older, error);
    ASSERT_TRUE(job) << error;
    EXPECT_TRUE(SameBits(job->state, Everything()));
    EXPECT_EQ(WriteJob(job->state, {}), text);
}

// Where the wind wall's L lies in the seismic plan: written only where it is not the width
// direction, so that a job from before is written as it was; read back; refused out of range.
TEST(JobFile, TheWindWallPlanIsWrittenWhenSet) {
    CalcState s;
    InitialiseState(s);
    EXPECT_EQ(WriteJob(s, {}).find("WindPlanAlong"), std::string::npos);
    s.WindPlanAlong = 1;
    const std::string text = WriteJob(s, {});
    std::string error;
    const auto job = ReadJob(text, error);
    ASSERT_TRUE(job) << error;
    EXPECT_EQ(job->state.WindPlanAlong, 1);
    std::string bad = text;
    bad.replace(bad.find("\"WindPlanAlong\": 1"), 18, "\"WindPlanAlong\": 2");
    EXPECT_FALSE(ReadJob(bad, error));
    EXPECT_EQ(error, "WindPlanAlong must be a whole number from 0 to 1");
}

// Who checked the job and its revision: kept where given; a job without them is written as before
// they were kept, and one with a control character in them is refused.
TEST(JobFile, TheCheckerAndTheRevisionAreOptional) {
    CalcState s;
    InitialiseState(s);
    const std::string before = WriteJob(s, {});
    EXPECT_EQ(before.find("ReportCheckedBy"), std::string::npos);
    EXPECT_EQ(before.find("ReportRevision"), std::string::npos);
    s.ReportCheckedBy = "A. Checker";
    s.ReportRevision = "B";
    const std::string text = WriteJob(s, {});
    std::string error;
    const auto job = ReadJob(text, error);
    ASSERT_TRUE(job) << error;
    EXPECT_EQ(job->state.ReportCheckedBy, "A. Checker");
    EXPECT_EQ(job->state.ReportRevision, "B");
    std::string bad = text;
    bad.replace(bad.find("\"B\""), 3, "\"B\\u2028\"");
    EXPECT_FALSE(ReadJob(bad, error));
    EXPECT_EQ(error, "ReportRevision holds a control character (U+2028): a text of the report may "
                     "hold tabs but no other control characters");
}

// A -0, or a tiny negative that is one as a single, reads as 0: nothing prints "-0".
TEST(JobFile, NegativeZeroReadsAsZero) {
    const GoodJob good;
    std::string text = good.Replace(good.Value("WallInputH1"), "\"WallInputH1\": -1e-50");
    const size_t at = text.find("\"SeismicAv\": ");
    text.replace(at, text.find(',', at) - at, "\"SeismicAv\": -0.0");
    std::string error;
    const auto job = ReadJob(text, error);
    ASSERT_TRUE(job) << error;
    EXPECT_EQ(job->state.WallInputH1, 0.0f);
    EXPECT_FALSE(std::signbit(job->state.WallInputH1));
    EXPECT_FALSE(std::signbit(job->state.SeismicAv));
    EXPECT_EQ(WriteJob(job->state, {}).find("-0.0"), std::string::npos);
}

TEST(JobFile, BadSiteValuesAreRefused) {
    CalcState s = Everything();
    s.SiteName = "Springfield, IL 62701";
    s.SiteLatitude = 39.8f;
    s.SiteLongitude = -89.65f;
    s.SiteChosen = 1;
    const std::string good = WriteJob(s, {});
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    const std::string name = "\"SiteName\": \"Springfield, IL 62701\"";
    const std::string lat = "\"SiteLatitude\": 39.8";
    const std::string lon = "\"SiteLongitude\": -89.65";
    const std::string chosen = "\"SiteChosen\": 1";
    // 100 characters as a window counts them, one of them two bytes
    const std::string name100 = "\xC3\xA9" + std::string(99, 'a');
    struct Row {
        const char* what;
        std::string text;
        const char* reason; // "" for a job that is read
    } rows[] = {
        {"latitude 95", replace(lat, "\"SiteLatitude\": 95"),
         "SiteLatitude must be a number from -90 to 90"},
        {"latitude -90.5", replace(lat, "\"SiteLatitude\": -90.5"),
         "SiteLatitude must be a number from -90 to 90"},
        {"latitude as text", replace(lat, "\"SiteLatitude\": \"39.8\""),
         "SiteLatitude must be a number"},
        {"latitude null", replace(lat, "\"SiteLatitude\": null"), "SiteLatitude must be a number"},
        {"longitude 200", replace(lon, "\"SiteLongitude\": 200"),
         "SiteLongitude must be a number from -180 to 180"},
        {"longitude -180.01", replace(lon, "\"SiteLongitude\": -180.01"),
         "SiteLongitude must be a number from -180 to 180"},
        {"chosen 2", replace(chosen, "\"SiteChosen\": 2"),
         "SiteChosen must be a whole number from 0 to 1"},
        {"chosen one half", replace(chosen, "\"SiteChosen\": 0.5"),
         "SiteChosen must be a whole number from 0 to 1"},
        {"chosen -1", replace(chosen, "\"SiteChosen\": -1"),
         "SiteChosen must be a whole number from 0 to 1"},
        {"a name not text", replace(name, "\"SiteName\": 62701"), "SiteName must be a text"},
        {"a bell in the name", replace(name, "\"SiteName\": \"Springfield\\u0007\""),
         "SiteName holds a control character (code 7): a text of the report may hold tabs but no "
         "other control characters"},
        {"a C1 control in the name", replace(name, "\"SiteName\": \"A\\u0085B\""),
         "SiteName holds a control character (code 133)"},
        {"a name of 101", replace(name, "\"SiteName\": \"" + name100 + "b\""),
         "SiteName is longer than the 100 characters of a site's name"},
        {"latitude -90", replace(lat, "\"SiteLatitude\": -90"), ""},
        {"a name of 100", replace(name, "\"SiteName\": \"" + name100 + "\""), ""},
        {"longitude 180", replace(lon, "\"SiteLongitude\": 180"), ""},
        {"latitude 90", replace(lat, "\"SiteLatitude\": 90"), ""},
        {"chosen 0", replace(chosen, "\"SiteChosen\": 0"), ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::string error;
        const auto job = ReadJob(r.text, error);
        EXPECT_EQ(job.has_value(), !*r.reason) << error;
        EXPECT_EQ(error.substr(0, std::strlen(r.reason)), r.reason) << error;
    }
}

} // namespace
} // namespace corvane
