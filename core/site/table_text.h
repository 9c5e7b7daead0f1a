#pragma once

// Reading the site data's tab-separated tables: their lines, numbered from 1 (a CR before the
// LF dropped), a line's fields, and a number as the map scripts write one.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

class TableLines {
public:
    explicit TableLines(std::string_view text) : text_(text) {}

    // The next line, or false at the end.
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) end = text_.size();
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        pos_ = end + 1;
        ++number_;
        return true;
    }
    size_t Number() const { return number_; }

private:
    std::string_view text_;
    size_t pos_ = 0, number_ = 0;
};

inline std::vector<std::string_view> SplitFields(std::string_view line, char sep = '\t') {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t at = line.find(sep, start);
        fields.push_back(line.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + 1;
    }
}

// A finite number and nothing else ("39.8", "-89.65", "+5", "1.2e3"); nothing for anything else.
inline std::optional<double> ReadTableNumber(std::string_view s) {
    if (s.empty() || s.size() > 40) return std::nullopt;
    const char* b = s.data() + (s.front() == '+' ? 1 : 0);
    double v = 0;
    auto [end, ec] = std::from_chars(b, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace corvane
