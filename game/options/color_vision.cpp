#include "game/options/color_vision.h"

#include "game/options/color_vision_simulation.h"

#include <algorithm>

namespace vexlo {

namespace {

using ShiftMatrix = float[3][3];

// Where the unseen part of a colour goes. Red-weak and green-weak viewers lose the red-green
// difference: it is moved into green and blue, the channels that still tell colours apart for
// them. Blue-weak viewers lose blue-yellow: its loss is moved into red and green.
constexpr ShiftMatrix kRedGreenShift = {{0, 0, 0}, {0.7f, 1, 0}, {0.7f, 0, 1}};
constexpr ShiftMatrix kBlueShift = {{0, 0, 0.7f}, {0, 0, 0.7f}, {0, 0, 0}};

constexpr vx::Color Hex(unsigned rgb)
{
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f,
            1.0f};
}

// Small, medium, large. Red- and green-weak: yellow, sky cyan and deep blue lie along the
// blue-yellow and light-dark axes these viewers keep (at least 35 apart for them). Blue-weak:
// rose, cyan and white lie along red-cyan and light-dark (at least 26 apart).
constexpr vx::Color kRedGreenOrbs[3] = {Hex(0xFFD933), Hex(0x4DE6FF), Hex(0x2F3DFF)};
constexpr vx::Color kBlueOrbs[3] = {Hex(0xFF4D6D), Hex(0x4DE6FF), Hex(0xFFFFFF)};

} // namespace

vx::Color ColorVisionPalette::MapColor(ColorVisionMode mode, const vx::Color& designed)
{
    if (mode == ColorVisionMode::Off) return designed;
    const ShiftMatrix& shift = mode == ColorVisionMode::BlueWeak ? kBlueShift : kRedGreenShift;
    const vx::Color seen = ColorVisionSimulation::Simulate(mode, designed);
    const float lost[3] = {designed.r - seen.r, designed.g - seen.g, designed.b - seen.b};
    float out[3] = {designed.r, designed.g, designed.b};
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(out[i] + shift[i][0] * lost[0] + shift[i][1] * lost[1] + shift[i][2] * lost[2],
                            0.0f, 1.0f);
    return {out[0], out[1], out[2], designed.a};
}

int ColorVisionPalette::OrbSizeOf(int level)
{
    if (level < 2) return 0;
    return level > 3 ? 2 : 1;
}

vx::Color ColorVisionPalette::OrbLevelColor(ColorVisionMode mode, int level, const vx::Color& designed)
{
    if (mode == ColorVisionMode::Off) return designed;
    const vx::Color* palette = mode == ColorVisionMode::BlueWeak ? kBlueOrbs : kRedGreenOrbs;
    vx::Color c = palette[OrbSizeOf(level)];
    c.a = designed.a;
    return c;
}

} // namespace vexlo
