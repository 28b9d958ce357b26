/*
 * Turns a display colour into what a viewer with weak colour vision sees and measures how far
 * apart two such colours look. Difference runs the whole chain: Simulate decodes to linear light,
 * applies the mode's matrix and encodes again, ToLab decodes once more and goes through XYZ, and
 * Ciede2000 compares the two results. The functions share nothing but constants, so they can be
 * called in any order.
 */
#include "game/options/color_vision_simulation.h"

#include "engine/math/portable_math.h"

#include <algorithm>
#include <cmath>

namespace vexlo {

namespace {

using SimulationMatrix = double[3][3];

// Machado, Oliveira and Fernandes 2009, severity 1.0, for linear RGB.
constexpr SimulationMatrix kProtan = {
    {0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}};
constexpr SimulationMatrix kDeutan = {
    {0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}};
constexpr SimulationMatrix kTritan = {
    {1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}};

const SimulationMatrix* MatrixFor(ColorVisionMode mode)
{
    switch (mode) {
    case ColorVisionMode::RedWeak:
        return &kProtan;
    case ColorVisionMode::GreenWeak:
        return &kDeutan;
    case ColorVisionMode::BlueWeak:
        return &kTritan;
    case ColorVisionMode::Off:
        break;
    }
    // Null tells Simulate to hand the colour back untouched.
    return nullptr;
}

constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees)
{
    return degrees * (kPi / 180.0);
}
double Degrees(double radians)
{
    return radians * (180.0 / kPi);
}

// Hue angle in [0, 360) degrees; 0 for a neutral colour, as CIEDE2000 defines it.
double HueDegrees(double b, double a)
{
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(vx::PortableMath::Atan2(b, a));
    return h < 0 ? h + 360 : h;
}

double Pow7(double x)
{
    const double x2 = x * x;
    return x2 * x2 * x2 * x;
}

} // namespace

double ColorVisionSimulation::ToLinear(double encoded)
{
    const double c = std::clamp(encoded, 0.0, 1.0);
    // The two branches meet at the threshold: 0.04045 / 12.92 is about 0.0031308, where ToEncoded
    // switches.
    return c <= 0.04045 ? c / 12.92 : vx::PortableMath::Pow((c + 0.055) / 1.055, 2.4);
}

double ColorVisionSimulation::ToEncoded(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * vx::PortableMath::Pow(c, 1 / 2.4) - 0.055;
}

vx::Color ColorVisionSimulation::Simulate(ColorVisionMode mode, const vx::Color& srgb)
{
    const SimulationMatrix* m = MatrixFor(mode);
    if (!m) return srgb;
    const double in[3] = {ToLinear(srgb.r), ToLinear(srgb.g), ToLinear(srgb.b)};
    double out[3];
    // Each matrix row sums to 1 within rounding, so greys stay grey. Single channels can leave [0,
    // 1]: pure green for RedWeak gives about (1.05, 0.79, -0.05), which ToEncoded clamps.
    for (int i = 0; i < 3; ++i)
        out[i] = (*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2];
    return {float(ToEncoded(out[0])), float(ToEncoded(out[1])), float(ToEncoded(out[2])), srgb.a};
}

CieLab ColorVisionSimulation::ToLab(const vx::Color& srgb)
{
    const double r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
    // sRGB primaries to XYZ, then relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    // This row already sums to 1 and needs no divisor; white thus gives x = y = z = 1, which ends
    // as L 100 with a and b 0.
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    constexpr double kEpsilon = 216.0 / 24389.0, kKappa = 24389.0 / 27.0;
    const auto f = [](double t) {
        // Both branches give 6/29 at kEpsilon, so there is no jump; black takes the straight one,
        // 16/116, and ends at L 0.
        return t > kEpsilon ? vx::PortableMath::Pow(t, 1.0 / 3.0) : (kKappa * t + 16) / 116;
    };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ColorVisionSimulation::Ciede2000(const CieLab& x, const CieLab& y)
{
    // Sharma, Wu and Dalal (2005), with their conventions for neutral colours and for the
    // mean hue across the 0/360 seam.
    const double c1 = std::sqrt(x.a * x.a + x.b * x.b), c2 = std::sqrt(y.a * y.a + y.b * y.b);
    const double cMean7 = Pow7((c1 + c2) / 2);
    // Stretches a for dull colours: g is 0.5 when both are grey, about 0.15 at mean chroma 25 and
    // near 0 for vivid ones. Pow7(25) also keeps the divisor above zero.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + Pow7(25))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double c1p = std::sqrt(a1 * a1 + x.b * x.b), c2p = std::sqrt(a2 * a2 + y.b * y.b);
    const double h1p = HueDegrees(x.b, a1), h2p = HueDegrees(y.b, a2);

    const double dL = y.L - x.L;
    const double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        // Takes the short way round the hue circle: from 350 to 10 the raw -340 becomes 20.
        dh = h2p - h1p;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * vx::PortableMath::Sin(Radians(dh / 2));

    const double lMean = (x.L + y.L) / 2;
    const double cpMean = (c1p + c2p) / 2;
    // A neutral colour has hue 0, so the plain sum is the other colour's hue. Otherwise the mean
    // lies on the shorter arc: 300 and 40 are 260 apart with sum 340, giving 350 and not 170.
    double hMean = h1p + h2p;
    if (c1p * c2p != 0) {
        if (std::abs(h1p - h2p) <= 180)
            hMean = (h1p + h2p) / 2;
        else if (h1p + h2p < 360)
            hMean = (h1p + h2p + 360) / 2;
        else
            hMean = (h1p + h2p - 360) / 2;
    }
    const double t = 1 - 0.17 * vx::PortableMath::Cos(Radians(hMean - 30)) +
                     0.24 * vx::PortableMath::Cos(Radians(2 * hMean)) +
                     0.32 * vx::PortableMath::Cos(Radians(3 * hMean + 6)) -
                     0.20 * vx::PortableMath::Cos(Radians(4 * hMean - 63));
    const double hDistance = (hMean - 275) / 25;
    // Peaks at 30 for a mean hue of 275 and fades quickly to both sides, so rT, which couples
    // chroma and hue below, acts mainly around blue.
    const double dTheta = 30 * vx::PortableMath::Exp(-hDistance * hDistance);
    const double cpMean7 = Pow7(cpMean);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + Pow7(25)));
    const double l50 = (lMean - 50) * (lMean - 50);
    // Lightness steps count in full at mean L 50 and less towards both ends: sL is about 1.75 at 0
    // or 100.
    const double sL = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    const double rT = -vx::PortableMath::Sin(Radians(2 * dTheta)) * rC;
    const double l = dL / sL, c = dC / sC, h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

double ColorVisionSimulation::Difference(ColorVisionMode mode, const vx::Color& x, const vx::Color& y)
{
    return Ciede2000(ToLab(Simulate(mode, x)), ToLab(Simulate(mode, y)));
}

} // namespace vexlo
