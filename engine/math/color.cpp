/*
 * Converts colours between RGB, HSV and hex text, and prints them. Both HSV directions treat hue
 * as a circle of six sectors, and the hex functions share the 0 to 255 scale per channel.
 */
#include "engine/math/color.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace vx {

// p is the lowest channel, q falls and t rises within a sector. Hue 0.5 with s = v = 1 scales to
// 3.0: sector 3, f = 0, p = 0, q = 1, giving cyan (0, 1, 1). Only s is clamped; v scales the
// result as given.
Color Color::HSVToRGB(float h, float s, float v)
{
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return its upper end: a tiny negative hue rounds to 1, hence 6 here. Without the
    // reset it would land in the default case and give magenta instead of red.
    if (h >= 6.0f) {
        h = 0.0f;
    }
    s = Mathf::Clamp01(s);
    const int sector = static_cast<int>(h);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v)
{
    const float maxC = Mathf::Max(color.r, Mathf::Max(color.g, color.b));
    const float minC = Mathf::Min(color.r, Mathf::Min(color.g, color.b));
    const float delta = maxC - minC;
    v = maxC;
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue, so 0 is reported; returning here also avoids dividing by zero below.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths = 0.0f;
    if (maxC == color.r) {
        sixths = (color.g - color.b) / delta;
    } else if (maxC == color.g) {
        sixths = 2.0f + (color.b - color.r) / delta;
    } else {
        sixths = 4.0f + (color.r - color.g) / delta;
    }
    // Wraps negative values: magenta (1, 0, 1) gives (0 - 1) / 1 = -1 sixth, which becomes 5/6.
    h = Mathf::Repeat(sixths / 6.0f, 1.0f);
    if (h >= 1.0f) {
        h = 0.0f;
    }
}

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

int ToByte(float channel)
{
    // Clamping first keeps the result within two hex digits. 0.5 gives 127.5, which rounds to the
    // even 128, "80".
    return Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f);
}
} // namespace

Color Color::FromHex(std::string_view hex, bool& ok)
{
    // Cleared first so that each early return reports failure.
    ok = false;
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) {
        return white();
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The accepted lengths are odd, so i + 1 stays in range. Positions 1, 3, 5 and 7 map to
    // channels 0 to 3; without an alpha pair the last stays 1.
    for (size_t i = 1; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return white();
        }
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    ok = true;
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const
{
    char text[16];
    if (withAlpha) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, Color c)
{
    char text[96];
    // Formatting in a local buffer leaves the stream's own precision and flags untouched.
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return out << text;
}

} // namespace vx
