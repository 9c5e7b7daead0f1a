#pragma once

// Texts from outside the program (a job file, the clipboard, a box): the characters a text of the
// report may not hold, and how a message quotes such a text so that nothing in it acts on the
// message around it.

#include <string>
#include <string_view>

namespace corvane {

// The first control character of a text, as its code point, or -1: C0 but the tab, DEL, C1, the
// bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), the line
// and paragraph separators (U+2028, U+2029) and the byte order mark (U+FEFF). A header text
// holding one would reach a printer or a terminal as a command, show the program's own text
// around it in another order ("89.65 W" as "W 56.98"), or print a line of its own that passes for
// one of the program's. The joiners (U+200C, U+200D) are no controls: scripts need them.
int ControlCharacterIn(std::string_view text);

// How a message names such a character: "code 27" below U+0100, else "U+202E".
std::string ControlCharacterName(int code);

// A text as a message shows it: at most `chars` characters, never half of one ("..." after a
// cut), each control character written as an escape (\u202E) so that it can neither reorder the
// message nor reach a terminal.
std::string EscapedText(std::string_view text, size_t chars);

// The longest name of a file, with its folders, that a message shows whole (the system's limit).
inline constexpr size_t MaxShownName = 4096;

// The same in double quotes: "abc\u202E".
std::string QuotedText(std::string_view text, size_t chars);

} // namespace corvane
