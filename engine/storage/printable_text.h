#pragma once
// Makes outside text safe to print: file names and parse errors can carry any byte, and a
// terminal must not receive escape sequences or broken characters from a hostile file.

#include <string>
#include <string_view>

namespace vx {

/// `text` with control bytes, DEL and bytes that are not valid UTF-8 written as \xNN (and a
/// backslash as \\); printable ASCII and well-formed UTF-8 characters are kept as they are.
std::string PrintableText(std::string_view text);

} // namespace vx
