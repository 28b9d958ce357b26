#pragma once
// Minimal UTF-8 helpers for text layout and editing. Malformed bytes decode as U+FFFD, one
// byte at a time, so any string lays out.

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

/// Decodes the code point at `i` and advances `i` past it.
uint32_t DecodeUtf8(std::string_view text, size_t& i);
void AppendUtf8(std::string& out, uint32_t codePoint);
/// Number of code points.
size_t Utf8Length(std::string_view text);
/// Removes the last code point (nothing for an empty string).
void PopUtf8(std::string& text);

} // namespace vx
