#pragma once

// A window that keeps values of its own in a job (the texts in its boxes, what its lists show,
// its choices), as text by key, so that reopening the job shows what the user left.

#include <map>
#include <string>

namespace corvane {

class KeepsValues {
public:
    using Values = std::map<std::string, std::string>;
    virtual ~KeepsValues() = default;
    virtual Values KeptValues() const = 0;
    // A key that is missing leaves the control as the state alone would show it.
    virtual void RestoreKeptValues(const Values& values) = 0;

protected:
    static std::string Value(const Values& values, const char* key, const std::string& otherwise);
    // A whole number from low to high, else `otherwise`.
    static int Number(const Values& values, const char* key, int low, int high, int otherwise);
};

} // namespace corvane
