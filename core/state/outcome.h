#pragma once

// What a calculation hands back to its window: the message texts to show, in order, whether it
// stopped (a check failed or a run-time fault ended it) before it finished, and the notes its
// window's result list shows beside the results (no message box).

#include <string>
#include <vector>

namespace corvane {

struct Outcome {
    std::vector<std::string> messages;
    bool stopped = false;
    std::vector<std::string> notes;

    Outcome& Stop(std::string message) {
        messages.push_back(std::move(message));
        stopped = true;
        return *this;
    }
};

// A stored load worked out again from its stored inputs and now refused: what it is ("Flat
// Roofs < 30 deg."), the calculation's reason, and whether it had a value that is now cleared.
// A load worked out to none (a drift where no snow drifts) is cleared without being refused.
struct RefusedLoad {
    std::string load;
    std::string reason;
    bool cleared = false;
    bool refused = true;
};

// "NAME cleared: REASON" for each load that lost its value, as a results list says it once.
inline std::vector<std::string> ClearedLines(const std::vector<RefusedLoad>& refused) {
    std::vector<std::string> lines;
    for (const RefusedLoad& r : refused)
        if (r.cleared) lines.push_back(r.load + " cleared: " + r.reason);
    return lines;
}

} // namespace corvane
