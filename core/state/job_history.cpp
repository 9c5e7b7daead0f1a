#include "core/state/job_history.h"

#include "core/state/field_registry.h"

#include <utility>
#include <vector>

namespace corvane {

namespace {

using S = CalcState;

// Whether a field differs between two states (slot `slot` of a list only, where given).
bool Differs(const Field& f, const S& a, const S& b, int slot = -1) {
    return std::visit(
        [&](auto member) {
            const auto& x = a.*member;
            const auto& y = b.*member;
            if constexpr (requires {
                              x.size();
                              x[0];
                          } &&
                          !std::is_same_v<std::remove_cvref_t<decltype(x)>, std::string>)
                if (slot >= 0) return x[static_cast<size_t>(slot)] != y[static_cast<size_t>(slot)];
            return x != y;
        },
        f.member);
}

bool Differs(StepGroup g, const S& a, const S& b) {
    for (const Field& f : StateFields())
        if (f.step == g && Differs(f, a, b)) return true;
    return false;
}

// The names of the steps that change one group of values, in the order a step is named.
const std::pair<StepGroup, const char*> GroupNames[] = {
    {StepGroup::ReportTitle, "Report Title"},
    {StepGroup::Engineer, "Engineer"},
    {StepGroup::Date, "Date"},
    {StepGroup::CheckedBy, "Checked By"},
    {StepGroup::Revision, "Revision"},
    {StepGroup::SeismicZone, "Seismic Zone"},
    {StepGroup::UseGroup, "Use Group"},
    {StepGroup::SeismicImportance, "Importance Factor"},
    {StepGroup::ForceFactor, "Horiz. Force Factor K"},
    {StepGroup::SoilFactor, "Soil Factor"},
    {StepGroup::NaturalPeriod, "Natural Period"},
    {StepGroup::Floors, "Floors"},
    {StepGroup::LateralLoads, "Lateral Loads"},
    {StepGroup::WindSpeed, "Wind Speed"},
    {StepGroup::WindImportance, "Structure Importance"},
    {StepGroup::WindExposure, "Exposure Classification"},
    {StepGroup::TowerMembers, "Tower Members"},
    {StepGroup::WindPlan, "Wind Wall Plan"},
    {StepGroup::GroundSnowLoad, "Ground Snow Load"},
    {StepGroup::SnowImportance, "Snow Importance"},
    {StepGroup::SnowExposure, "Snow Exposure Factor"},
    {StepGroup::LiveLoads, "Live Loads"},
    {StepGroup::ImpactLoads, "Impact Loads"},
    {StepGroup::SpecialLoads, "Special Loads"},
};

// The wind results and inputs of a structure type, 1 to 8.
bool WindTypeDiffers(int type, const S& a, const S& b) {
    for (const Field& f : StateFields())
        if (f.windType == type && Differs(f, a, b)) return true;
    return false;
}

const char* const SnowCaseNames[] = {"",
                                     "Flat Roofs",
                                     "Heated Green houses",
                                     "Sloped Roofs",
                                     "Curved Roofs",
                                     "Multiple Roofs",
                                     "Unbalanced Hip and Gable Roofs",
                                     "Unbalanced Curved Roofs",
                                     "Unbalanced Multiple Roofs",
                                     "Drift"};

bool DriftDiffers(const S& a, const S& b) {
    return Differs(StepGroup::Drift, a, b);
}

bool SnowCaseDiffers(const S& a, const S& b, int c) {
    for (const Field& f : StateFields())
        if (f.step == StepGroup::SnowCase && Differs(f, a, b, c)) return true;
    return false;
}

std::string WindowName(const std::string& window) {
    if (window == "seismic") return "Seismic Loads";
    if (window == "WIND") return "Wind Loads";
    if (window == "SNOW") return "Snow Loads";
    return window;
}

const std::string* Value(const WindowValues& w, const std::string& window, const std::string& key) {
    const auto it = w.find(window);
    if (it == w.end()) return nullptr;
    const auto k = it->second.find(key);
    return k == it->second.end() ? nullptr : &k->second;
}

// The first value of a window that differs (the window and its key), or empty.
std::pair<std::string, std::string> WindowChange(const WindowValues& a, const WindowValues& b) {
    for (const WindowValues* side : {&a, &b})
        for (const auto& [window, values] : *side)
            for (const auto& [key, value] : values) {
                const std::string* x = Value(a, window, key);
                const std::string* y = Value(b, window, key);
                if (!x || !y || *x != *y) return {window, key};
            }
    return {};
}

// The box a step typed into alone ("WIND.Text1"), or empty.
std::string TypingBox(const Job& before, const Job& after) {
    if (!(before.state == after.state)) return {};
    const auto [window, key] = WindowChange(before.windows, after.windows);
    if (key.rfind("Text", 0) != 0) return {};
    WindowValues rest = after.windows; // all but that box as before?
    if (const std::string* was = Value(before.windows, window, key))
        rest[window][key] = *was;
    else
        rest[window].erase(key);
    return rest == before.windows ? window + "." + key : std::string();
}

} // namespace

Job SeenOf(Job job) {
    for (auto& [window, values] : job.windows)
        for (const char* key : {"ListMode", "StructureType", "SubOption", "FloorShown"})
            values.erase(key);
    job.state.SnowRoofCase = 0;
    job.state.DriftCase = 0; // the configuration the drift panel shows, until it is Run
    return job;
}

std::string StepName(const Job& before, const Job& after) {
    const S& a = before.state;
    const S& b = after.state;
    for (const auto& [group, name] : GroupNames)
        if (Differs(group, a, b)) return name;
    // Structure types and roof cases: one of them calculated, or cleared.
    static const S none{};
    int wind = 0, windCount = 0;
    bool windCleared = true;
    for (int t = 1; t <= WindStructureCount; ++t)
        if (WindTypeDiffers(t, a, b)) {
            if (!windCount++) wind = t;
            windCleared = windCleared && !WindTypeDiffers(t, b, none);
        }
    if (windCount > 1) return windCleared ? "Clear Wind Results" : "Wind Pressures";
    if (windCount == 1) return (windCleared ? "Clear " : "") + b.WindStructureTypes[wind];
    int snow = 0, snowCount = 0;
    bool snowCleared = true;
    for (int c = 1; c <= 8; ++c)
        if (SnowCaseDiffers(a, b, c)) {
            if (!snowCount++) snow = c;
            snowCleared = snowCleared && b.SnowLoads[c] == 0;
        }
    const bool drift = DriftDiffers(a, b);
    if (drift) snowCleared = snowCleared && b.DriftTopLoad == 0;
    if (snowCount + (drift ? 1 : 0) > 1) return snowCleared ? "Clear Snow Results" : "Snow Loads";
    if (snowCount == 1) return std::string(snowCleared ? "Clear " : "") + SnowCaseNames[snow];
    if (drift) return snowCleared ? "Clear Drift" : "Drift";
    if (a.ReportContents != b.ReportContents) return "Report Contents";
    if (!(a == b)) return "Snow Roof Case";
    // Only what a window keeps of its own.
    const auto [window, key] = WindowChange(before.windows, after.windows);
    if (key.rfind("Text", 0) == 0) return "Typing in " + WindowName(window);
    return WindowName(window);
}

void JobHistory::Reset(const Job& current) {
    current_ = current;
    version_ = ++versions_;
    undo_.clear();
    redo_.clear();
    typing_.clear();
}

namespace {

// Whether two jobs differ in nothing the user sees: what SeenOf leaves out, the drift panel put
// away (the configuration chosen back to none), and the boxes of a window that was set up again
// (a structure type picked fills the wind boxes with what it stored, a floor clicked the floor
// boxes with its weight and height: they show what the job holds).
bool SameToTheUser(const Job& before, const Job& after) {
    const Job was = SeenOf(before), seen = SeenOf(after);
    if (!(seen.state == was.state)) return false;
    WindowValues shown = seen.windows, shownWas = was.windows;
    for (const auto& [window, values] : after.windows) {
        bool setUp = false;
        for (const char* key : {"StructureType", "SubOption", "FloorShown"}) {
            const std::string* now = Value(after.windows, window, key);
            const std::string* then = Value(before.windows, window, key);
            setUp = setUp || (now && (!then || *now != *then));
        }
        if (!setUp) continue;
        for (WindowValues* side : {&shown, &shownWas})
            if (auto it = side->find(window); it != side->end())
                std::erase_if(it->second,
                              [](const auto& kv) { return kv.first.rfind("Text", 0) == 0; });
    }
    return shown == shownWas;
}

} // namespace

bool JobHistory::Differs(const Job& now) const {
    return !(now.state == current_.state && now.windows == current_.windows) &&
           !SameToTheUser(current_, now);
}

bool JobHistory::Record(const Job& now, const std::string& name, const JobFile* fileBefore) {
    if (now.state == current_.state && now.windows == current_.windows) return false;
    if (SameToTheUser(current_, now) && !fileBefore) {
        current_ = now; // part of the step before
        return false;
    }
    const Job was = SeenOf(current_), seen = SeenOf(now);
    const std::string typing = name.empty() ? TypingBox(was, seen) : std::string();
    redo_.clear();
    if (!typing.empty() && typing == typing_ && !undo_.empty()) {
        current_ = now; // typing on in the same box: the same step, a new version of it
        version_ = ++versions_;
        return true;
    }
    undo_.push_back({current_, name.empty() ? StepName(was, seen) : name,
                     fileBefore ? std::optional<JobFile>(*fileBefore) : std::nullopt, version_});
    if (undo_.size() > Limit) undo_.pop_front();
    current_ = now;
    version_ = ++versions_;
    typing_ = typing;
    return true;
}

std::optional<RestoredJob> JobHistory::Take(std::deque<Step>& from, std::deque<Step>& to,
                                            const JobFile& current) {
    if (from.empty()) return std::nullopt;
    Step step = std::move(from.back());
    from.pop_back();
    // Going back over the step again returns to the job as it stands, and to its file as it now
    // is (saved since, perhaps, under another name).
    to.push_back({current_, step.name, step.file ? std::optional<JobFile>(current) : std::nullopt,
                  version_});
    typing_.clear();
    version_ = step.version;
    return RestoredJob{std::move(step.job), std::move(step.file)};
}

std::optional<RestoredJob> JobHistory::Undo(const JobFile& current) {
    return Take(undo_, redo_, current);
}

std::optional<RestoredJob> JobHistory::Redo(const JobFile& current) {
    return Take(redo_, undo_, current);
}

} // namespace corvane
