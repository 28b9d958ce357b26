/*
 * Rewrites arbitrary bytes as printable text in one pass, choosing at each position whether to
 * copy or escape. PrintableText sorts by the current byte and asks Utf8Length about those from
 * 0x80 up. A length of 0 sends that single byte to the hex branch.
 */
#include "engine/storage/printable_text.h"

namespace vx {
namespace {

// Length of the well-formed UTF-8 sequence at `i` (2 to 4), or 0. Overlong forms, surrogates
// and code points above U+10FFFF are not well formed.
std::size_t Utf8Length(std::string_view s, std::size_t i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    auto cont = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    unsigned char b = byte(i);
    // C0 and C1 are excluded as lead bytes because they could only encode values below 0x80, which
    // take one byte.
    if (b >= 0xC2 && b <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        unsigned char b1 = byte(i + 1);
        if (b == 0xE0 && b1 < 0xA0) return 0;
        if (b == 0xED && b1 >= 0xA0) return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        unsigned char b1 = byte(i + 1);
        if (b == 0xF0 && b1 < 0x90) return 0;
        if (b == 0xF4 && b1 >= 0x90) return 0;
        return 4;
    }
    return 0;
}

} // namespace

std::string PrintableText(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == '\\') {
            // Doubling keeps a literal \x1b in the input distinct from an escaped byte 0x1B.
            out += "\\\\";
            ++i;
        } else if (b >= 0x20 && b < 0x7F) {
            out += char(b);
            ++i;
        } else if (std::size_t n = b >= 0x80 ? Utf8Length(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            // Only the bad byte is consumed, so E2 28 A1 becomes \xe2(\xa1 and the readable
            // parenthesis survives.
            ++i;
        }
    }
    return out;
}

} // namespace vx
