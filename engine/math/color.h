#pragma once
// Linear RGBA colour with float channels, usually in [0, 1]; alpha is a channel like the others.

#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/math/mathf.h"

namespace vx {

/// An RGBA colour; arithmetic is per channel, alpha included.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b) {}
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// A warm yellow: (1, 235/255, 4/255), the game's designed yellow.
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    friend constexpr Color operator*(Color x, Color y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
    friend constexpr Color operator+(Color x, Color y)
    {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y)
    {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    /// Approximate: squared RGBA distance below 1e-10.
    friend constexpr bool operator==(Color x, Color y)
    {
        const Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
    }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    /// t clamped to [0, 1]; alpha interpolates too.
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    /// The colour with alpha replaced.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Opaque colour from hue, saturation and value, each in [0, 1] (hue wraps).
    static Color HSVToRGB(float h, float s, float v);
    /// Hue, saturation and value in [0, 1] of the colour's RGB (alpha ignored).
    static void RGBToHSV(Color color, float& h, float& s, float& v);

    /// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case). On anything else ok is
    /// false and the result is opaque white, for the caller to log and fall back.
    static Color FromHex(std::string_view hex, bool& ok);
    /// "#RRGGBBAA" (upper case), channels clamped to [0, 1] and rounded to 8 bits; without alpha
    /// "#RRGGBB".
    std::string ToHex(bool withAlpha = true) const;
};

/// Prints "RGBA(r, g, b, a)" with three decimals.
std::ostream& operator<<(std::ostream& out, Color c);

} // namespace vx
