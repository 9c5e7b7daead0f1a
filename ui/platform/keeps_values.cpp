/*
 * Reads one kept text value by its key, and gives the caller's fallback when the key is missing or
 * a number is unusable.
 */
#include "ui/platform/keeps_values.h"

#include "core/state/numbers.h"

#include <cmath>

namespace corvane {

std::string KeepsValues::Value(const Values& values, const char* key,
                               const std::string& otherwise) {
    const auto it = values.find(key);
    return it == values.end() ? otherwise : it->second;
}

int KeepsValues::Number(const Values& values, const char* key, int low, int high, int otherwise) {
    const auto it = values.find(key);
    if (it == values.end() || !BeginsWithNumber(it->second)) return otherwise;
    const double v = ReadLeadingNumber(it->second);
    // From 0 to 5, "3" passes; "2.5" and "7" give `otherwise`.
    return v == std::floor(v) && v >= low && v <= high ? static_cast<int>(v) : otherwise;
}

} // namespace corvane
