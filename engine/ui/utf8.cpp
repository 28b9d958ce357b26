/*
 * Converts between UTF-8 bytes and code points. Counting runs the decoder to the end of the text,
 * so each malformed byte counts as one code point.
 */
#include "engine/ui/utf8.h"

namespace vx {

// Needs i < s.size(). Every path advances i by at least one, so loops over it end.
uint32_t DecodeUtf8(std::string_view s, size_t& i)
{
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t k) { return uint32_t(uint8_t(s[k])); };
    const uint32_t b0 = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // The last byte needed sits at i + extra: a three-byte lead at 0 in a two-byte string gives 2
    // >= 2, cut short.
    if (i + size_t(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const uint32_t b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

size_t Utf8Length(std::string_view s)
{
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n)
        DecodeUtf8(s, i);
    return n;
}

void PopUtf8(std::string& s)
{
    if (s.empty()) return;
    size_t end = s.size() - 1;
    // Backs over continuation bytes to the lead byte, so a whole character goes at once.
    while (end > 0 && (uint8_t(s[end]) & 0xC0) == 0x80)
        --end;
    s.erase(end);
}

} // namespace vx
