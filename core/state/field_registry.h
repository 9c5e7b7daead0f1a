#pragma once

// Every field of the calculation state, once: the name the job file gives it, the member, the
// range of a whole number, the step of the undo history a change of it makes, what it is to its
// wind structure type, and how the results export names it. The job file, the history's step
// names, the wind types and the export all work from this one list, in the order the job file
// writes it; a test checks that no field of the state is missing from it.

#include "core/state/calc_state.h"

#include <cfloat>
#include <span>
#include <variant>

namespace corvane {

template <class T> using StateMember = T CalcState::*;
// Each kind of member the state has; a member of a new kind is added here.
using FieldMember =
    std::variant<StateMember<std::string>, StateMember<int16_t>, StateMember<float>,
                 StateMember<std::array<float, MaxFloors + 1>>, StateMember<std::array<float, 10>>,
                 StateMember<std::array<int16_t, 7>>, StateMember<std::array<int16_t, 10>>,
                 StateMember<std::array<int16_t, 76>>, StateMember<std::array<int16_t, 26>>,
                 StateMember<std::array<int16_t, 6>>, StateMember<std::array<std::string, 13>>,
                 StateMember<std::array<std::string, 4>>, StateMember<std::array<std::string, 18>>,
                 StateMember<std::array<std::string, 9>>, StateMember<std::array<float, 4>>,
                 StateMember<std::array<float, 18>>, StateMember<std::array<float, 9>>>;

enum class Saved : uint8_t {
    Always,
    WithSite, // only in a job that has a site, so that a job without one stays the same file
    Never,    // a code table: it comes from the program
    WhenSet,  // only when not 0, so that a job from before the program kept it stays the same file
};

// The steps of the undo history, in the order a step is named when it changes several: the
// inputs before the results they give, so that a factor that recomputes the loads names the
// factor. From WindType on, the history names the step by what it finds.
enum class StepGroup : uint8_t {
    ReportTitle,
    Engineer,
    Date,
    CheckedBy,
    Revision,
    SeismicZone,
    UseGroup,
    SeismicImportance,
    ForceFactor,
    SoilFactor,
    NaturalPeriod,
    Floors,
    LateralLoads,
    WindSpeed,
    WindImportance,
    WindExposure,
    TowerMembers,
    WindPlan,
    GroundSnowLoad,
    SnowImportance,
    SnowExposure,
    LiveLoads,
    ImpactLoads,
    SpecialLoads,
    WindType,       // a structure type's pressures and the inputs they came from
    SnowCase,       // a roof case's load, slot by slot
    Drift,          // the drift and its inputs
    ReportContents, // the report's check marks
    Other,          // working values, and the tables that never change
};

// What a wind field is to its structure type.
enum class WindRole : uint8_t {
    None,
    Pressure, // a design pressure, in the order the type computes and prints them
    Box,      // the input of one of the window's boxes
    Kind,     // the sub-option it was calculated for
    Members,  // the tower's members it was calculated for
};

struct Field {
    const char* name;
    FieldMember member;
    Saved saved = Saved::Always;
    StepGroup step = StepGroup::Other;
    int low = 0, high = 0; // a whole number's range, or that of each entry of a list of them
    int count = 0;         // a list: the slots written from slot 1; -1: one for each floor
    // The export's name of an input, or a pressure's direction; its format (none: the shortest
    // text that reads back as the value) and its unit.
    const char* exportName = nullptr;
    const char* exportFormat = nullptr;
    const char* exportUnit = "";
    int windType = 0; // 1 to 8: a field of that structure type
    WindRole windRole = WindRole::None;
    int windBox = -1; // a Box: Text1 ... Text5 as 0 ... 4
    // An input's range as its box lets the windows store it, both ends included, or the code
    // table its list picks from (0, not chosen, besides); a job holding any other value is
    // refused. A computed result keeps only its own limits.
    float lowest = -FLT_MAX, highest = FLT_MAX;
    std::span<const float> (*listed)(const CalcState&) = nullptr;

    constexpr Field Step(StepGroup g) const {
        Field f = *this;
        f.step = g;
        return f;
    }
    constexpr Field Range(int from, int to) const {
        Field f = *this;
        f.low = from;
        f.high = to;
        return f;
    }
    constexpr Field Slots(int n) const {
        Field f = *this;
        f.count = n;
        return f;
    }
    constexpr Field Export(const char* as, const char* format, const char* unit = "") const {
        Field f = *this;
        f.exportName = as;
        f.exportFormat = format;
        f.exportUnit = unit;
        return f;
    }
    constexpr Field Wind(int type, WindRole role, int box = -1) const {
        Field f = *this;
        f.step = StepGroup::WindType;
        f.windType = type;
        f.windRole = role;
        f.windBox = box;
        return f;
    }
    constexpr Field Within(float from, float to = FLT_MAX) const {
        Field f = *this;
        f.lowest = from;
        f.highest = to;
        return f;
    }
    constexpr Field Listed(std::span<const float> (*values)(const CalcState&)) const {
        Field f = *this;
        f.listed = values;
        return f;
    }
    constexpr Field Only(Saved when) const {
        Field f = *this;
        f.saved = when;
        return f;
    }
};

// The whole list, in the order the job file writes it; the code tables at the end.
std::span<const Field> StateFields();

// The entry of a member of the list (it must be one).
const Field& FieldOf(const FieldMember& member);

} // namespace corvane
