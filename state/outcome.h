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

} // namespace corvane
