#include "core/site/typed_point.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace corvane {

namespace {

enum class Kind { Number, Degrees, Minutes, Seconds, Letter, Separator };

struct Token {
    Kind kind;
    size_t begin = 0, end = 0; // in the text
    double value = 0;          // a number's
    bool sign = false;         // a number typed with + or -
    bool whole = true;         // a number without a decimal point
    bool joined = false;       // a sign right after a number or a mark ("39.8-89.6")
    char letter = 0;           // N, S, E or W
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The marks of degrees, minutes and seconds, in ASCII and as typed on other keyboards (UTF-8):
// degree ° and º, minute ' ’ ‘ ′, second " ” “ ″.
std::optional<std::pair<Kind, size_t>> Mark(std::string_view s, size_t i) {
    struct Sign {
        std::string_view text;
        Kind kind;
    };
    static const Sign signs[] = {
        {"\xC2\xB0", Kind::Degrees},     {"\xC2\xBA", Kind::Degrees},
        {"''", Kind::Seconds},           {"'", Kind::Minutes},
        {"\xE2\x80\x99", Kind::Minutes}, {"\xE2\x80\x98", Kind::Minutes},
        {"\xE2\x80\xB2", Kind::Minutes}, {"\"", Kind::Seconds},
        {"\xE2\x80\x9D", Kind::Seconds}, {"\xE2\x80\x9C", Kind::Seconds},
        {"\xE2\x80\xB3", Kind::Seconds},
    };
    for (const Sign& sign : signs)
        if (s.substr(i, sign.text.size()) == sign.text)
            return std::pair(sign.kind, sign.text.size());
    return std::nullopt;
}

// The number that begins at s[i] (with its sign), into `t`, and i past it; false where it is
// none.
bool ReadNumberToken(std::string_view s, size_t& i, Token& t) {
    const char c = s[i];
    size_t j = i;
    if (c == '+' || c == '-') {
        t.sign = true;
        ++j;
    }
    const size_t digitsFrom = j;
    while (j < s.size() && IsDigit(s[j]))
        ++j;
    size_t digits = j - digitsFrom;
    if (j < s.size() && s[j] == '.') {
        t.whole = false;
        const size_t fraction = ++j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
        digits += j - fraction;
    }
    if (digits == 0) return false;
    const char* from = s.data() + i + (c == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(from, s.data() + j, t.value);
    if (ec != std::errc() || end != s.data() + j) return false;
    t.kind = Kind::Number;
    i = j;
    return true;
}

// The text's tokens, blanks dropped; nothing when a character is none of a coordinate's.
std::optional<std::vector<Token>> Tokens(std::string_view s) {
    std::vector<Token> tokens;
    size_t i = 0;
    bool blank = true; // before the text
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            blank = true;
            ++i;
            continue;
        }
        Token t{Kind::Separator};
        t.begin = i;
        if (c == ',' || c == ';') {
            ++i;
        } else if (IsDigit(c) || c == '.' || c == '+' || c == '-') {
            t.joined = (c == '+' || c == '-') && !blank && !tokens.empty() &&
                       tokens.back().kind != Kind::Separator;
            if (!ReadNumberToken(s, i, t)) return std::nullopt;
        } else if (auto mark = Mark(s, i)) {
            t.kind = mark->first;
            i += mark->second;
        } else if (IsLetter(c) && std::string_view("NSEWnsew").find(c) != std::string_view::npos &&
                   (i + 1 >= s.size() || !IsLetter(s[i + 1]))) {
            t.kind = Kind::Letter;
            t.letter = char(c & ~0x20);
            ++i;
        } else {
            return std::nullopt;
        }
        t.end = i;
        blank = false;
        tokens.push_back(t);
    }
    return tokens;
}

// One coordinate: its degrees, minutes and seconds, and its hemisphere letter (0 for none).
struct Coordinate {
    double value = 0;
    char letter = 0;
    size_t begin = 0, end = 0; // of its numbers and marks in the text
};

// The part a mark gives its number: degrees, minutes, seconds, or -1 for no mark of those.
int SlotOf(Kind mark) {
    return mark == Kind::Degrees ? 0 : mark == Kind::Minutes ? 1 : mark == Kind::Seconds ? 2 : -1;
}

// The coordinate of tokens [from, to): a letter before or after it, then up to three numbers,
// each marked or taking the next of degrees, minutes and seconds.
std::optional<Coordinate> ReadCoordinate(const std::vector<Token>& t, size_t from, size_t to) {
    Coordinate c;
    if (from < to && t[from].kind == Kind::Letter) c.letter = t[from++].letter;
    if (from < to && t[to - 1].kind == Kind::Letter) {
        if (c.letter) return std::nullopt; // a letter at both ends
        c.letter = t[--to].letter;
    }
    if (from >= to || t[from].kind != Kind::Number) return std::nullopt;
    c.begin = t[from].begin;
    c.end = t[to - 1].end;
    double parts[3] = {0, 0, 0};
    int next = 0; // the slot an unmarked number takes
    int count = 0;
    for (size_t i = from; i < to; ++i) {
        const Token& n = t[i];
        if (n.kind != Kind::Number || n.joined || (n.sign && count > 0)) return std::nullopt;
        int slot = next;
        if (i + 1 < to && t[i + 1].kind != Kind::Number) slot = SlotOf(t[++i].kind);
        if (slot < next || slot > 2) return std::nullopt; // out of order, or a fourth
        // Only the last part may have a fraction; minutes and seconds lie below 60.
        if (count > 0 && (parts[next - 1] != std::floor(parts[next - 1]))) return std::nullopt;
        if (slot > 0 && !(std::abs(n.value) < 60)) return std::nullopt;
        parts[slot] = std::abs(n.value);
        next = slot + 1;
        ++count;
    }
    const bool negative = t[from].sign && t[from].value < 0;
    if (negative && c.letter) return std::nullopt; // "-39 S" says it twice
    c.value = parts[0] + parts[1] / 60 + parts[2] / 3600;
    if (negative || c.letter == 'S' || c.letter == 'W') c.value = -c.value;
    return c;
}

// Where the first coordinate ends: at the one comma or semicolon; else after the first's
// hemisphere letter; else before a second number with a degree mark; else between two numbers.
std::optional<size_t> Split(const std::vector<Token>& t) {
    const auto separators =
        std::count_if(t.begin(), t.end(), [](const Token& k) { return k.kind == Kind::Separator; });
    if (separators > 1) return std::nullopt;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].kind == Kind::Separator) return i;
    if (!t.empty() && t[0].kind == Kind::Letter) { // "N 39 48 W 89 39": before the second letter
        for (size_t i = 1; i < t.size(); ++i)
            if (t[i].kind == Kind::Letter) return i;
        return std::nullopt;
    }
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].kind == Kind::Letter) return i + 1;
    bool degrees = false;
    for (size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].kind == Kind::Number && t[i + 1].kind == Kind::Degrees) {
            if (degrees) return i;
            degrees = true;
        }
    const auto numbers =
        std::count_if(t.begin(), t.end(), [](const Token& k) { return k.kind == Kind::Number; });
    if (numbers == 2)
        for (size_t i = 1; i < t.size(); ++i)
            if (t[i].kind == Kind::Number) return i;
    return std::nullopt;
}

bool Northing(char letter) {
    return letter == 'N' || letter == 'S';
}

} // namespace

std::optional<TypedPoint> ReadTypedPoint(std::string_view text) {
    const auto tokens = Tokens(text);
    if (!tokens) return std::nullopt;
    const auto split = Split(*tokens);
    if (!split) return std::nullopt;
    const bool separator = (*tokens)[*split].kind == Kind::Separator;
    auto first = ReadCoordinate(*tokens, 0, *split);
    auto second = ReadCoordinate(*tokens, *split + (separator ? 1 : 0), tokens->size());
    if (!first || !second) return std::nullopt;
    // The letters say which is which; without them the latitude comes first.
    if ((first->letter && !Northing(first->letter)) || (second->letter && Northing(second->letter)))
        std::swap(first, second);
    if ((first->letter && !Northing(first->letter)) || (second->letter && Northing(second->letter)))
        return std::nullopt; // two latitudes, or two longitudes
    TypedPoint p;
    p.lat = first->value;
    p.lon = second->value;
    p.latText = std::string(text.substr(first->begin, first->end - first->begin));
    p.lonText = std::string(text.substr(second->begin, second->end - second->begin));
    return p;
}

bool LooksLikeCoordinates(std::string_view text) {
    const auto tokens = Tokens(text);
    return tokens && std::any_of(tokens->begin(), tokens->end(),
                                 [](const Token& t) { return t.kind == Kind::Number; });
}

} // namespace corvane
