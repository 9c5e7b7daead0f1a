#pragma once

// The program's name and version, as the About box and the foot of every printed page give them,
// and the address for support. The version and the address are the project's, set once in
// CMakeLists.txt and handed to the code by the build.

namespace corvane {

inline constexpr const char* ProgramName = "Corvane Design Loads";
inline constexpr const char* ProgramVersion = CORVANE_VERSION;
inline constexpr const char* ProgramContact = CORVANE_CONTACT;

} // namespace corvane
