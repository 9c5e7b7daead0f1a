// Texts from outside: which characters are control characters, and how a message quotes them.

#include "core/state/outside_text.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

TEST(OutsideText, ControlCharactersAndTheirEscapes) {
    struct Row {
        std::string text;
        int control;         // the first, or -1
        std::string escaped; // as a message shows it, cut at 8 characters
    } rows[] = {
        {"Springfield", -1, "Springfi..."},
        {"A\tB", -1, "A\tB"},
        {"caf\xC3\xA9 \xE6\xBC\xA2", -1, "caf\xC3\xA9 \xE6\xBC\xA2"},
        {"\x1b[2J", 27, "\\u001B[2J"},
        {"A\x7F", 127, "A\\u007F"},
        {"A\xC2\x9B", 0x9B, "A\\u009B"},
        {"\xC2\x80", 0x80, "\\u0080"},
        {"62701\xE2\x80\xAE", 0x202E, "62701\\u202E"},
        {"\xE2\x81\xA6x\xE2\x81\xA9", 0x2066, "\\u2066x\\u2069"},
        {"a\xE2\x80\x8E", 0x200E, "a\\u200E"},
        {"a\xE2\x80\x8F", 0x200F, "a\\u200F"},
        {"a\xD8\x9C", 0x061C, "a\\u061C"},
        {"a\xE2\x80\xAA", 0x202A, "a\\u202A"},
        // Not controls: a broken byte, the zero-width joiner, the Arabic comma.
        {"a\x80", -1, "a\x80"},
        {"a\xE2\x80\x8D", -1, "a\xE2\x80\x8D"},
        {"a\xD8\x8C", -1, "a\xD8\x8C"},
        // Cut between characters, never inside one.
        {"\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9", -1,
         "\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9..."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.escaped);
        EXPECT_EQ(ControlCharacterIn(r.text), r.control);
        EXPECT_EQ(EscapedText(r.text, 8), r.escaped);
        EXPECT_EQ(QuotedText(r.text, 8), "\"" + r.escaped + "\"");
    }
    EXPECT_EQ(ControlCharacterName(27), "code 27");
    EXPECT_EQ(ControlCharacterName(0x9B), "code 155");
    EXPECT_EQ(ControlCharacterName(0x202E), "U+202E");
    EXPECT_EQ(ControlCharacterName(0x61C), "U+061C");
}

} // namespace
} // namespace corvane
