#pragma once

// What a calculation hands back to its window: the message texts to show, in order, and whether
// it stopped (a check failed or a run-time fault ended it) before it finished.

#include <string>
#include <vector>

namespace corvane {

struct Outcome {
    std::vector<std::string> messages;
    bool stopped = false;

    Outcome& Stop(std::string message) {
        messages.push_back(std::move(message));
        stopped = true;
        return *this;
    }
};

} // namespace corvane
