#include "core/state/field_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace corvane {
namespace {

// The state's members in the order they are declared, by type: aggregate initialisation hands
// each initialiser to the next member, and the initialiser hears which type it became.
struct Hears {
    size_t at;
    std::vector<const std::type_info*>* types;
    template <class T> operator T() const {
        (*types)[at] = &typeid(T);
        return T{};
    }
};
template <class T, size_t... I>
std::vector<const std::type_info*> Types(std::index_sequence<I...>) {
    std::vector<const std::type_info*> types(sizeof...(I));
    [[maybe_unused]] const T value{Hears{I, &types}...};
    return types;
}
template <class T, size_t... I> constexpr bool Takes(std::index_sequence<I...>) {
    return requires {
        T{(void(I), Hears{})...};
    };
}
template <class T, size_t N = 0> constexpr size_t MemberCount() {
    if constexpr (!Takes<T>(std::make_index_sequence<N + 1>{}))
        return N;
    else
        return MemberCount<T, N + 1>();
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 ? name : type.name();
    std::free(name);
    return out;
}

struct Entry {
    const void* at;
    const std::type_info* type;
    const char* name;
};

// The list's entries in the order their members lie in a state.
std::vector<Entry> ByPlace(const CalcState& s) {
    std::vector<Entry> out;
    for (const Field& f : StateFields())
        std::visit(
            [&](auto member) {
                const auto& value = s.*member;
                out.push_back({&value, &typeid(value), f.name});
            },
            f.member);
    std::sort(out.begin(), out.end(),
              [](const Entry& a, const Entry& b) { return std::less<const void*>()(a.at, b.at); });
    return out;
}

// A field added to the state without an entry would be saved by nothing, worked out again by
// nothing and named by no step: the list must have every one, once, and nothing else.
TEST(FieldRegistry, EveryFieldOfTheStateHasOneEntry) {
    constexpr size_t count = MemberCount<CalcState>();
    const auto declared = Types<CalcState>(std::make_index_sequence<count>{});
    const CalcState s;
    const std::vector<Entry> listed = ByPlace(s);
    for (size_t i = 0; i < declared.size(); ++i) {
        ASSERT_LT(i, listed.size())
            << "the state's last fields (from number " << i + 1 << ") have no entry";
        if (*declared[i] != *listed[i].type) {
            // Members of one type side by side are told apart by place only: name the stretch.
            std::string near;
            for (size_t j = i >= 3 ? i - 3 : 0; j <= i && j < listed.size(); ++j)
                near += std::string(near.empty() ? "" : ", ") + listed[j].name;
            FAIL() << "a field of the state (" << TypeName(*declared[i])
                   << ") has no entry in the list of fields; it lies among " << near;
        }
        if (i > 0) {
            ASSERT_NE(listed[i].at, listed[i - 1].at) << listed[i].name << " is listed twice";
        }
    }
    EXPECT_EQ(listed.size(), declared.size());
}

TEST(FieldRegistry, EntriesAreWhatTheirUsersNeed) {
    std::set<std::string> names;
    std::set<std::pair<int, int>> boxes;
    const CalcState state;
    int pressures[WindStructureCount + 1] = {};
    for (const Field& f : StateFields()) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(names.insert(f.name).second) << "a name given twice";
        EXPECT_LE(f.low, f.high);
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(state.*member)>;
                if constexpr (requires { std::tuple_size<T>::value; }) {
                    EXPECT_LT(f.count, static_cast<int>(std::tuple_size<T>::value));
                } else {
                    EXPECT_EQ(f.count, 0);
                }
                if (std::is_same_v<T, int16_t> && f.saved != Saved::Never) {
                    EXPECT_LT(f.low, f.high) << "no range";
                }
            },
            f.member);
        if (f.windType != 0) {
            EXPECT_GE(f.windType, 1);
            EXPECT_LE(f.windType, WindStructureCount);
            EXPECT_EQ(f.step, StepGroup::WindType);
        }
        if (f.windRole == WindRole::Pressure) {
            ++pressures[f.windType];
            EXPECT_TRUE(f.exportName && f.exportFormat) << "a pressure the export cannot name";
        }
        if (f.windRole == WindRole::Box) {
            EXPECT_GE(f.windBox, 0);
            EXPECT_LT(f.windBox, 5);
            EXPECT_TRUE(boxes.insert({f.windType, f.windBox}).second) << "a box read twice";
            EXPECT_TRUE(f.exportName) << "a box the export cannot name";
        }
    }
    for (int t = 1; t <= WindStructureCount; ++t)
        EXPECT_GT(pressures[t], 0) << "structure type " << t << " has no pressure";
    // Every member can be found by its member.
    EXPECT_STREQ(FieldOf(&CalcState::FloorWeights).name, "FloorWeights");
    EXPECT_STREQ(FieldOf(&CalcState::WindStructureTypes).name, "WindStructureTypes");
}

} // namespace
} // namespace corvane
