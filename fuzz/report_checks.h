#pragma once

// What a report line must never show, checked by the fuzz targets and the random-use test: a
// number printed as minus zero ("-0", "-0.00"), or "nan" or "inf" as a word of its own, as a
// value that is not a number would print.

#include <cctype>
#include <string>

namespace corvane {

inline bool PrintsMinusZero(const std::string& line) {
    for (size_t at = line.find("-0"); at != std::string::npos; at = line.find("-0", at + 1)) {
        size_t i = at + 2;
        if (i < line.size() && line[i] == '.') ++i;
        while (i < line.size() && line[i] == '0')
            ++i;
        if (i >= line.size() || line[i] < '0' || line[i] > '9') return true;
    }
    return false;
}

inline bool PrintsNotANumber(const std::string& line) {
    for (const char* word : {"nan", "inf"}) {
        for (size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
            const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(line[at - 1]));
            const bool after =
                at + 3 < line.size() && std::isalpha(static_cast<unsigned char>(line[at + 3]));
            if (!before && !after) return true;
        }
    }
    return false;
}

} // namespace corvane
