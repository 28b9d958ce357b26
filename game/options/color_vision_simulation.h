#pragma once
// How a colour looks to a viewer with one kind of colour vision, and how far apart two colours
// look: the measuring side of the colour-vision palette (and of its test).
//
// Colours are the game's display colours (sRGB-encoded channels in [0, 1], as materials and
// images hold them). Simulation runs in linear RGB with the full-severity matrices of Machado,
// Oliveira and Fernandes (2009); differences are CIEDE2000 between CIELAB colours under D65.
// Every transcendental goes through PortableMath, so a comparison against a threshold comes out
// the same on every platform.

#include "engine/math/color.h"
#include "game/options/player_options.h"

namespace vexlo {

/// A CIELAB colour (D65 white).
struct CieLab
{
    double L = 0, a = 0, b = 0;
};

/// Colour-vision simulation and colour difference; stateless.
class ColorVisionSimulation
{
public:
    /// `srgb` as a viewer of `mode`'s kind sees it: red-weak as protanopia, green-weak as
    /// deuteranopia, blue-weak as tritanopia (severity 1). Off returns the colour unchanged.
    /// Alpha is kept.
    static vx::Color Simulate(ColorVisionMode mode, const vx::Color& srgb);
    /// The CIELAB coordinates of an sRGB colour (alpha ignored; channels clamped to [0, 1]).
    static CieLab ToLab(const vx::Color& srgb);
    /// CIEDE2000 colour difference (kL = kC = kH = 1).
    static double Ciede2000(const CieLab& x, const CieLab& y);
    /// How different `x` and `y` look to a viewer of `mode`'s kind, in CIEDE2000.
    static double Difference(ColorVisionMode mode, const vx::Color& x, const vx::Color& y);

    /// sRGB transfer curve, one channel, clamped to [0, 1].
    static double ToLinear(double encoded);
    static double ToEncoded(double linear);
};

} // namespace vexlo
