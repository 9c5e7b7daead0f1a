#include "core/state/job_file.h"

#include "core/state/field_registry.h"
#include "core/state/numbers.h"
#include "core/state/outside_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace corvane {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// --- writing --------------------------------------------------------------------------------

// Jobs without a site are written as before the site was kept, so that a job that never had one
// stays the same file.
bool HasSite(const CalcState& s) {
    return s.SiteChosen != 0 || !s.SiteName.empty() || s.SiteLatitude != 0 ||
           s.SiteLongitude != 0 || std::signbit(s.SiteLatitude) || std::signbit(s.SiteLongitude);
}

// The shortest decimal that reads back as the same single, as a number of the file (a double
// that rounds to it: checked, else the single's exact value).
double FileNumber(float f) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return static_cast<float>(d) == f && std::signbit(d) == std::signbit(f)
               ? d
               : static_cast<double>(f);
}

// Whether an optional value differs from its fresh one, and so is written.
bool IsSet(const CalcState& s, const Field& f) {
    return std::visit(
        [&](auto member) {
            const auto& value = s.*member;
            return !(value == std::remove_cvref_t<decltype(value)>{});
        },
        f.member);
}

int Count(const CalcState& s, int count) {
    return count < 0 ? s.FloorCount : count;
}

template <class T> constexpr bool IsList = false;
template <class T, size_t N> constexpr bool IsList<std::array<T, N>> = true;

void WriteField(OrderedJson& out, const CalcState& s, const Field& f) {
    std::visit(
        [&](auto member) {
            const auto& value = s.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, float>) {
                out[f.name] = FileNumber(value);
            } else if constexpr (!IsList<T>) {
                out[f.name] = value;
            } else if constexpr (!std::is_same_v<typename T::value_type, std::string>) {
                // a list, written from slot 1 (the code tables of texts are never written)
                OrderedJson values = OrderedJson::array();
                const int n = std::min(Count(s, f.count), static_cast<int>(value.size()) - 1);
                for (int i = 1; i <= n; ++i) {
                    if constexpr (std::is_same_v<typename T::value_type, float>)
                        values.push_back(FileNumber(value[i]));
                    else
                        values.push_back(value[i]);
                }
                out[f.name] = std::move(values);
            }
        },
        f.member);
}

// --- reading --------------------------------------------------------------------------------

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text from the file as a refusal quotes it: at most 80 characters, never half of one, its
// control characters escaped.
std::string Quote(const std::string& text) {
    return EscapedText(text, 80);
}

// The length of valid UTF-8 text in UTF-16 code units, as a window counts it.
size_t Utf16Length(const std::string& text) {
    size_t n = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++n; // a character starts
        if ((b & 0xF8) == 0xF0) ++n; // beyond the basic plane: a surrogate pair
    }
    return n;
}

// A job file is one JSON value: what follows it is refused at its first byte (counted from 1).
std::string FollowsTheJob(size_t position) {
    return "it is not a job file: something follows the end of the job (at byte " +
           std::to_string(position) + ")";
}

// Reads the file's text once without keeping it, before it is taken apart: every failure of
// the JSON reader becomes a refusal that names its place, and what the job format forbids is
// found here (a name given twice, a text longer than a window keeps, nesting a job never has).
class Check : public nlohmann::json_sax<Json> {
public:
    std::string error;

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool string(string_t& text) override {
        if (Utf16Length(text) > MaxJobText)
            return Fail(Place() + " is longer than the " + std::to_string(MaxJobText) +
                        " characters the program keeps of a text");
        return Value();
    }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        Level& level = levels_.back();
        level.key = name;
        level.valueDue = true;
        if (Utf16Length(name) > MaxJobText)
            return Fail("a name in it is longer than the " + std::to_string(MaxJobText) +
                        " characters the program keeps of a text");
        if (!level.keys.insert(name).second)
            return Fail(Place() + " is given twice: a job names each value once");
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        const std::string at = " (at byte " + std::to_string(position) + ")";
        const std::string what = ex.what();
        // Where a key's value was due, the fault is in that value; else in the name of the next.
        const bool inValue =
            !levels_.empty() && (levels_.back().valueDue || !levels_.back().object);
        const std::string place = inValue ? Place() : std::string();
        if (ex.id == 406) // a number beyond the range of a double
            error =
                (place.empty() ? "a number in it" : place) + " is too large for the program" + at;
        else if (what.find("UTF-8") != std::string::npos)
            error = (place.empty() ? "a name in it" : place) + " is not valid UTF-8 text" + at;
        else if (what.find("; expected end of input") != std::string::npos)
            error = FollowsTheJob(position);
        else
            error = "it is not a job file: the text is not valid JSON" + at;
        return false;
    }

private:
    struct Level {
        bool object = false;
        std::string key;
        bool valueDue = false;
        std::set<std::string> keys;
    };
    std::vector<Level> levels_;

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    bool Value() {
        if (!levels_.empty()) levels_.back().valueDue = false;
        return true;
    }
    bool Open(bool object) {
        if (levels_.size() >= 16)
            return Fail("it is not a job file: its values are nested more than " +
                        std::to_string(levels_.size()) + " deep");
        Level level;
        level.object = object;
        levels_.push_back(std::move(level));
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return Value();
    }
    // The value being read, named as the refusals name it: FloorCount, windows.SNOW.Text1.
    std::string Place() const {
        std::string place;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& level = levels_[i];
            if (!level.object || level.key.empty()) continue;
            if (i == 1 && levels_[0].key == "state")
                place.clear(); // the state's own names
            else if (!place.empty())
                place += ".";
            place += Quote(level.key);
        }
        return place;
    }
};

const Json& Member(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) throw Refusal(std::string(name) + " is missing");
    return *it;
}

float ReadFloat(const Json& j, const std::string& name) {
    if (!j.is_number()) throw Refusal(name + " must be a number");
    const double d = j.get<double>();
    // The largest single is written as 3.4028235e+38, a little above it: every number below
    // halfway to the next power of two reads as that single, as the program's own jobs need.
    const double halfway = std::ldexp(2.0 - std::ldexp(1.0, -24), 127);
    if (!std::isfinite(d) || std::fabs(d) >= halfway)
        throw Refusal(name + " is too large for the program");
    // + 0: a -0, or a tiny negative that rounds to one, reads as 0, which prints without a sign.
    return static_cast<float>(std::fabs(d) > FLT_MAX ? std::copysign(FLT_MAX, d) : d) + 0.0f;
}

int16_t ReadInt(const Json& j, const std::string& name, int low, int high) {
    const std::string range = name + " must be a whole number from " + std::to_string(low) +
                              " to " + std::to_string(high);
    if (!j.is_number()) throw Refusal(range);
    const double d = j.get<double>();
    if (d != std::floor(d) || d < low || d > high) throw Refusal(range);
    return static_cast<int16_t>(d);
}

// A number its box or list would not store: refused with the field's name and what it may be.
void CheckInput(const Field& f, const CalcState& s, const std::string& name, float value) {
    if (f.listed) {
        std::vector<float> values;
        for (const float v : f.listed(s))
            if (v != ForceFactorHeading) values.push_back(v); // a heading row has no factor
        if (value == 0 || std::find(values.begin(), values.end(), value) != values.end()) return;
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        std::string list;
        for (size_t i = 0; i < values.size(); ++i)
            list += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + PlainNumber(values[i]);
        throw Refusal(name + " must be 0 (not chosen) or a factor of its list: " + list);
    }
    if (value >= f.lowest && value <= f.highest) return;
    throw Refusal(name + " must be a number " +
                  (f.highest == FLT_MAX
                       ? "of " + PlainNumber(f.lowest) + " or more"
                       : "from " + PlainNumber(f.lowest) + " to " + PlainNumber(f.highest)));
}

const char* const ControlCharacterRule =
    "): a text of the report may hold tabs but no other control characters";

void ReadField(const Json& state, CalcState& s, const Field& f) {
    std::visit(
        [&](auto member) {
            auto& value = s.*member;
            using T = std::remove_cvref_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                const Json& j = Member(state, f.name);
                if (!j.is_string()) throw Refusal(std::string(f.name) + " must be a text");
                value = j.get<std::string>();
                if (const int code = ControlCharacterIn(value); code >= 0)
                    throw Refusal(std::string(f.name) + " holds a control character (" +
                                  ControlCharacterName(code) + ControlCharacterRule);
            } else if constexpr (std::is_same_v<T, int16_t>) {
                value = ReadInt(Member(state, f.name), f.name, f.low, f.high);
            } else if constexpr (std::is_same_v<T, float>) {
                value = ReadFloat(Member(state, f.name), f.name);
                CheckInput(f, s, f.name, value);
            } else if constexpr (!std::is_same_v<typename T::value_type, std::string>) {
                const Json& values = Member(state, f.name);
                const int count = Count(s, f.count);
                if (!values.is_array() || static_cast<int>(values.size()) != count)
                    throw Refusal(std::string(f.name) + " must be a list of " +
                                  std::to_string(count) +
                                  (f.count < 0 ? " numbers, one for each floor" : " numbers"));
                value.fill(0);
                for (int i = 1; i <= count; ++i) {
                    const std::string name = std::string(f.name) + " " + std::to_string(i);
                    if constexpr (std::is_same_v<typename T::value_type, float>) {
                        value[i] = ReadFloat(values[i - 1], name);
                        CheckInput(f, s, name, value[i]);
                    } else
                        value[i] = ReadInt(values[i - 1], name, f.low, f.high);
                }
            }
        },
        f.member);
}

bool KnownUseGroup(const CalcState& s, const std::string& group) {
    if (group == UseGroupNotChosen || group.empty()) return true;
    for (const auto& letters : s.UseGroupLetters)
        if (!letters.empty() && letters == group) return true;
    return false;
}

// The site is optional: a job written before the program kept one has none (SiteChosen 0).
void ReadSite(const Json& state, CalcState& s) {
    if (const auto it = state.find("SiteName"); it != state.end()) {
        if (!it->is_string()) throw Refusal("SiteName must be a text");
        std::string name = it->get<std::string>();
        if (Utf16Length(name) > MaxSiteName)
            throw Refusal("SiteName is longer than the " + std::to_string(MaxSiteName) +
                          " characters of a site's name");
        if (const int code = ControlCharacterIn(name); code >= 0)
            throw Refusal("SiteName holds a control character (" + ControlCharacterName(code) +
                          ControlCharacterRule);
        s.SiteName = std::move(name);
    }
    if (const auto it = state.find("SiteLatitude"); it != state.end()) {
        s.SiteLatitude = ReadFloat(*it, "SiteLatitude");
        if (!(s.SiteLatitude >= -90 && s.SiteLatitude <= 90))
            throw Refusal("SiteLatitude must be a number from -90 to 90");
    }
    if (const auto it = state.find("SiteLongitude"); it != state.end()) {
        s.SiteLongitude = ReadFloat(*it, "SiteLongitude");
        if (!(s.SiteLongitude >= -180 && s.SiteLongitude <= 180))
            throw Refusal("SiteLongitude must be a number from -180 to 180");
    }
    if (const auto it = state.find("SiteChosen"); it != state.end())
        s.SiteChosen = ReadInt(*it, "SiteChosen", 0, 1);
}

} // namespace

std::string WriteJob(const CalcState& s, const WindowValues& windows) {
    OrderedJson state = OrderedJson::object();
    for (const Field& f : StateFields())
        if (f.saved == Saved::Always || (f.saved == Saved::WithSite && HasSite(s)) ||
            (f.saved == Saved::WhenSet && IsSet(s, f)))
            WriteField(state, s, f);

    OrderedJson job = OrderedJson::object();
    job["format"] = JobFormatName;
    job["version"] = JobFormatVersion;
    job["state"] = std::move(state);
    OrderedJson kept = OrderedJson::object();
    for (const auto& [window, values] : windows) {
        OrderedJson v = OrderedJson::object();
        for (const auto& [key, text] : values)
            v[key] = text;
        kept[window] = std::move(v);
    }
    job["windows"] = std::move(kept);
    // Texts are written as they are; invalid UTF-8 is replaced rather than refused.
    return job.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

namespace {

// The text as one JSON value, checked first (so that a fault is said as the program says it);
// nothing, with the reason, where it is none.
std::optional<Json> ParseJob(std::string_view text, std::string& error) {
    if (text.size() > static_cast<size_t>(MaxJobFileBytes)) {
        error = "it is larger than " + std::to_string(MaxJobFileBytes / (1024LL * 1024)) +
                " MB, far more than a job holds";
        return std::nullopt;
    }
    if (text.empty()) {
        error = "the file is empty";
        return std::nullopt;
    }
    try {
        Check check;
        if (!Json::sax_parse(text.begin(), text.end(), &check)) {
            error = check.error.empty() ? "it is not a job file" : check.error;
            return std::nullopt;
        }
        // The JSON reader takes a NUL for the end of its input, and with it whatever follows.
        if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
            error = FollowsTheJob(nul + 1);
            return std::nullopt;
        }
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) { // not expected after the check: still no crash
        error = std::string("it cannot be read (") + e.what() + ")";
        return std::nullopt;
    }
}

// The format and a version this program reads.
void CheckVersion(const Json& root) {
    if (!root.is_object() || !root.contains("format") || root["format"] != JobFormatName)
        throw Refusal("it is not a Corvane Design Loads job");
    const Json& version = Member(root, "version");
    // A whole number, however written (1 or 1.0), compared without wrapping.
    if (!version.is_number() ||
        (version.is_number_float() && (!std::isfinite(version.get<double>()) ||
                                       version.get<double>() != std::floor(version.get<double>()))))
        throw Refusal("its version must be a whole number");
    const bool negative = version.is_number_integer() && !version.is_number_unsigned()
                              ? version.get<long long>() < 0
                              : version.get<double>() < 0;
    const double number = version.get<double>();
    if (!negative && number > JobFormatVersion)
        throw Refusal("it was written by a newer version of the program (job version " +
                      Quote(version.dump()) + "; this program reads version " +
                      std::to_string(JobFormatVersion) + ")");
    if (negative || number < 1) throw Refusal("its version must be 1 or more");
}

// Every field of the state, each checked as the registry says.
void ReadState(const Json& state, CalcState& s) {
    if (!state.is_object()) throw Refusal("state must be a group of values");
    bool siteRead = false;
    for (const Field& f : StateFields()) {
        if (f.saved == Saved::Never) continue;
        if (f.saved == Saved::WithSite) { // optional, with checks of its own
            if (!std::exchange(siteRead, true)) ReadSite(state, s);
            continue;
        }
        // optional: a job from before the program kept it keeps the fresh value
        if (f.saved == Saved::WhenSet && !state.contains(f.name)) continue;
        ReadField(state, s, f);
        if (f.member == FieldMember(&CalcState::UseGroup) && !KnownUseGroup(s, s.UseGroup))
            throw Refusal("UseGroup \"" + Quote(s.UseGroup) + "\" is not a use group of the code");
    }
}

// The windows' own values, texts by window and name; optional.
void ReadWindows(const Json& root, WindowValues& windows) {
    const auto it = root.find("windows");
    if (it == root.end()) return;
    if (!it->is_object()) throw Refusal("windows must be a group of values");
    for (const auto& [window, values] : it->items()) {
        if (!values.is_object())
            throw Refusal("windows." + Quote(window) + " must be a group of values");
        for (const auto& [key, value] : values.items()) {
            if (!value.is_string())
                throw Refusal("windows." + Quote(window) + "." + Quote(key) + " must be a text");
            windows[window][key] = value.get<std::string>();
        }
    }
}

} // namespace

std::optional<Job> ReadJob(std::string_view text, std::string& error) {
    const std::optional<Json> root = ParseJob(text, error);
    if (!root) return std::nullopt;
    try {
        CheckVersion(*root);
        Job job;
        InitialiseState(job.state); // the code tables come from the program
        ReadState(Member(*root, "state"), job.state);
        ReadWindows(*root, job.windows);
        return job;
    } catch (const Refusal& r) {
        error = r.what();
    } catch (const std::exception& e) {
        error = std::string("it cannot be read (") + e.what() + ")";
    }
    return std::nullopt;
}

} // namespace corvane
