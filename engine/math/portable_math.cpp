#include "engine/math/portable_math.h"

#include <cfloat>
#include <cmath>
#include <limits>

// x87 arithmetic keeps intermediates in 80 bits, which changes results: the simulation needs
// float and double evaluated at their own precision (SSE2, WebAssembly, ARM).
static_assert(FLT_EVAL_METHOD == 0, "float and double must be evaluated at their own precision");

// Every function here is built from +, -, *, /, sqrt and the exact helpers (fabs, floor,
// round, fmod, frexp, ldexp, copysign), which IEEE 754 fixes to one result. The build turns
// off contraction into fused multiply-adds, so the same operations happen everywhere.
// Polynomials are truncated Taylor series on intervals small enough that the first omitted
// term is below 1e-18 of the result; constants split as hi + lo carry the bits a double lacks.

namespace vx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// pi/2 in three pieces of 33, 33 and 53 bits: k * piece is exact for |k| < 2^20.
constexpr double kPio2Part1 = 0x1.921fb544p+0;
constexpr double kPio2Part2 = 0x1.0b4611a6p-34;
constexpr double kPio2Part3 = 0x1.3198a2e037073p-69;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

constexpr double kPiHi = 0x1.921fb54442d18p+1;
constexpr double kPiLo = 0x1.1a62633145c07p-53;
constexpr double kPio2Hi = 0x1.921fb54442d18p+0;
constexpr double kPio2Lo = 0x1.1a62633145c07p-54;
constexpr double kPio4 = 0x1.921fb54442d18p-1;
constexpr double kThreePio4 = 0x1.2d97c7f3321d2p+1;

// atan(i / 8) for i = 0..8, as hi + lo.
constexpr double kAtanHi[9] = {0.0,
                               0x1.fd5ba9aac2f6ep-4,
                               0x1.f5b75f92c80ddp-3,
                               0x1.6f61941e4def1p-2,
                               0x1.dac670561bb4fp-2,
                               0x1.1e00babdefeb4p-1,
                               0x1.4978fa3269ee1p-1,
                               0x1.700a7c5784634p-1,
                               0x1.921fb54442d18p-1};
constexpr double kAtanLo[9] = {0.0,
                               -0x1.cd37686760c17p-59,
                               0x1.8ab6e3cf7afbdp-57,
                               -0x1.c63aae6f6e918p-56,
                               0x1.a2b7f222f65e2p-56,
                               -0x1.928df287a668fp-58,
                               0x1.2419a87f2a458p-56,
                               -0x1.8c34d25aadef6p-56,
                               0x1.1a62633145c07p-55};

// ln 2 as 32 + 53 bits: k * kLn2Hi is exact for |k| < 2^21.
constexpr double kLn2Hi = 0x1.62e42feep-1;
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;
constexpr double kLog2e = 0x1.71547652b82fep+0;
constexpr double kLog10e = 0x1.bcb7b1526e50ep-2;
constexpr double kLog10Of2 = 0x1.34413509f79ffp-2;
constexpr double kSqrtHalf = 0x1.6a09e667f3bcdp-1;

// sin(x + y) for |x| <= pi/4 + a little, y a tiny correction to x: x^19/19! < 1e-19 there.
double SinKernel(double x, double y)
{
    const double z = x * x;
    const double p =
        -1.0 / 6.0 +
        z * (1.0 / 120.0 +
             z * (-1.0 / 5040.0 +
                  z * (1.0 / 362880.0 +
                       z * (-1.0 / 39916800.0 +
                            z * (1.0 / 6227020800.0 + z * (-1.0 / 1307674368000.0 + z * (1.0 / 355687428096000.0)))))));
    const double tail = x * z * p;
    return x + (tail + y * (1.0 - 0.5 * z));
}

// cos(x + y) for |x| <= pi/4 + a little. 1 - z/2 is formed with its rounding error recovered,
// which keeps the result within an ulp near pi/4.
double CosKernel(double x, double y)
{
    const double z = x * x;
    const double q =
        1.0 / 24.0 +
        z * (-1.0 / 720.0 +
             z * (1.0 / 40320.0 +
                  z * (-1.0 / 3628800.0 +
                       z * (1.0 / 479001600.0 +
                            z * (-1.0 / 87178291200.0 +
                                 z * (1.0 / 20922789888000.0 + z * (-1.0 / 6402373705728000.0)))))));
    const double hz = 0.5 * z;
    const double w = 1.0 - hz;
    const double wError = (1.0 - w) - hz;
    return w + (wError + (z * z * q - x * y));
}

// x = k * pi/2 + (hi + lo) with |hi| <= pi/4 + a little; quadrant = k mod 4.
struct HalfPiReduction
{
    double hi;
    double lo;
    int quadrant;
};

HalfPiReduction ReduceHalfPi(double x)
{
    if (std::fabs(x) <= kPio4) return {x, 0.0, 0};
    const double k = std::round(x * kTwoOverPi);
    const double r0 = x - k * kPio2Part1; // exact while |k| < 2^20
    const double w = k * kPio2Part2;
    const double hi0 = r0 - w;
    const double lo0 = (r0 - hi0) - w;
    const double t = lo0 - k * kPio2Part3;
    const double hi = hi0 + t;
    const double lo = t - (hi - hi0);
    int quadrant = int(std::fmod(k, 4.0));
    if (quadrant < 0) quadrant += 4;
    return {hi, lo, quadrant};
}

// Odd series of atan for |u| <= 3/16: the first omitted term, u^25 / 25, is below 1e-19 of u.
double AtanSeries(double u)
{
    const double z = u * u;
    const double p =
        -1.0 / 3.0 +
        z * (1.0 / 5.0 +
             z * (-1.0 / 7.0 +
                  z * (1.0 / 9.0 +
                       z * (-1.0 / 11.0 +
                            z * (1.0 / 13.0 +
                                 z * (-1.0 / 15.0 +
                                      z * (1.0 / 17.0 + z * (-1.0 / 19.0 + z * (1.0 / 21.0 + z * (-1.0 / 23.0))))))))));
    return u + u * z * p;
}

// atan(t) for t in [0, 1]: below 3/16 by the series, else around the nearest i / 8 with
// atan(t) = atan(c) + atan((t - c) / (1 + t c)), |t - c| <= 1/16 (t - c is exact).
double AtanUnit(double t)
{
    if (t < 0.1875) return AtanSeries(t);
    const int i = int(t * 8.0 + 0.5);
    const double c = double(i) / 8.0;
    const double u = (t - c) / (1.0 + t * c);
    return kAtanHi[i] + (kAtanLo[i] + AtanSeries(u));
}

// e^r for |r| <= ln2 / 2 + a little: r^15 / 15! < 1e-19.
double ExpKernel(double r)
{
    return 1.0 +
           r * (1.0 +
                r * (1.0 / 2.0 +
                     r * (1.0 / 6.0 +
                          r * (1.0 / 24.0 +
                               r * (1.0 / 120.0 +
                                    r * (1.0 / 720.0 +
                                         r * (1.0 / 5040.0 +
                                              r * (1.0 / 40320.0 +
                                                   r * (1.0 / 362880.0 +
                                                        r * (1.0 / 3628800.0 +
                                                             r * (1.0 / 39916800.0 +
                                                                  r * (1.0 / 479001600.0 +
                                                                       r * (1.0 / 6227020800.0 +
                                                                            r * (1.0 / 87178291200.0))))))))))))));
}

// ln(x) for finite x > 0 as e + ln(m) with x = m 2^e, m in [sqrt(1/2), sqrt(2)); ln(m) is
// 2 atanh(s), s = (m - 1) / (m + 1), |s| <= 0.172. Returns ln(m) and sets e.
double LogMantissa(double x, int& e)
{
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2.0;
        --e;
    }
    const double f = m - 1.0; // exact
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double t =
        1.0 / 3.0 +
        z * (1.0 / 5.0 +
             z * (1.0 / 7.0 +
                  z * (1.0 / 9.0 +
                       z * (1.0 / 11.0 +
                            z * (1.0 / 13.0 +
                                 z * (1.0 / 15.0 +
                                      z * (1.0 / 17.0 + z * (1.0 / 19.0 + z * (1.0 / 21.0 + z * (1.0 / 23.0))))))))));
    // ln(1 + f) = 2s + 2s z t, and 2s = f - s f exactly in real numbers.
    return f - s * (f - 2.0 * z * t);
}

bool IsOddInteger(double y)
{
    return std::fabs(std::fmod(y, 2.0)) == 1.0;
}

} // namespace

double PortableMath::Sin(double x)
{
    if (!std::isfinite(x)) return x - x;
    const HalfPiReduction r = ReduceHalfPi(x);
    switch (r.quadrant) {
    case 0: return SinKernel(r.hi, r.lo);
    case 1: return CosKernel(r.hi, r.lo);
    case 2: return -SinKernel(r.hi, r.lo);
    default: return -CosKernel(r.hi, r.lo);
    }
}

double PortableMath::Cos(double x)
{
    if (!std::isfinite(x)) return x - x;
    const HalfPiReduction r = ReduceHalfPi(x);
    switch (r.quadrant) {
    case 0: return CosKernel(r.hi, r.lo);
    case 1: return -SinKernel(r.hi, r.lo);
    case 2: return -CosKernel(r.hi, r.lo);
    default: return SinKernel(r.hi, r.lo);
    }
}

double PortableMath::Tan(double x)
{
    if (!std::isfinite(x)) return x - x;
    const HalfPiReduction r = ReduceHalfPi(x);
    const double s = SinKernel(r.hi, r.lo);
    const double c = CosKernel(r.hi, r.lo);
    return (r.quadrant & 1) == 0 ? s / c : -c / s;
}

double PortableMath::Asin(double x)
{
    if (!(std::fabs(x) <= 1.0)) return kNaN;
    return Atan2(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

double PortableMath::Acos(double x)
{
    if (!(std::fabs(x) <= 1.0)) return kNaN;
    return Atan2(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

double PortableMath::Atan(double x)
{
    if (std::isnan(x)) return x + x;
    const double a = std::fabs(x);
    const double r = a <= 1.0 ? AtanUnit(a) : kPio2Hi - (AtanUnit(1.0 / a) - kPio2Lo);
    return std::copysign(r, x);
}

double PortableMath::Atan2(double y, double x)
{
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (y == 0.0) return std::signbit(x) ? std::copysign(kPiHi, y) : y;
    if (x == 0.0) return std::copysign(kPio2Hi, y);
    if (std::isinf(x)) {
        if (std::isinf(y)) return std::copysign(std::signbit(x) ? kThreePio4 : kPio4, y);
        return std::signbit(x) ? std::copysign(kPiHi, y) : std::copysign(0.0, y);
    }
    if (std::isinf(y)) return std::copysign(kPio2Hi, y);
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    double a = ay <= ax ? AtanUnit(ay / ax) : kPio2Hi - (AtanUnit(ax / ay) - kPio2Lo);
    if (std::signbit(x)) a = kPiHi - (a - kPiLo);
    return std::copysign(a, y);
}

double PortableMath::Exp(double x)
{
    if (std::isnan(x)) return x + x;
    if (x > 709.782712893384) return kInf;
    if (x < -745.1332191019412) return 0.0;
    const double k = std::round(x * kLog2e);
    const double r = (x - k * kLn2Hi) - k * kLn2Lo;
    return std::ldexp(ExpKernel(r), int(k));
}

double PortableMath::Exp2(double x)
{
    if (std::isnan(x)) return x + x;
    if (x >= 1024.0) return kInf;
    if (x < -1075.0) return 0.0;
    const double k = std::round(x);
    const double f = x - k; // exact
    const double r = f * kLn2Hi + f * kLn2Lo;
    return std::ldexp(ExpKernel(r), int(k));
}

double PortableMath::Log(double x)
{
    if (std::isnan(x)) return x + x;
    if (x < 0.0) return kNaN;
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    int e = 0;
    const double lm = LogMantissa(x, e);
    return double(e) * kLn2Hi + (double(e) * kLn2Lo + lm);
}

double PortableMath::Log2(double x)
{
    if (std::isnan(x)) return x + x;
    if (x < 0.0) return kNaN;
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    int e = 0;
    const double lm = LogMantissa(x, e);
    return double(e) + lm * kLog2e;
}

double PortableMath::Log10(double x)
{
    if (std::isnan(x)) return x + x;
    if (x < 0.0) return kNaN;
    if (x == 0.0) return -kInf;
    if (std::isinf(x)) return x;
    int e = 0;
    const double lm = LogMantissa(x, e);
    return double(e) * kLog10Of2 + lm * kLog10e;
}

double PortableMath::Pow(double x, double y)
{
    if (y == 0.0 || x == 1.0) return 1.0;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    const bool yInteger = std::isfinite(y) && std::floor(y) == y;
    const bool yOdd = yInteger && IsOddInteger(y);
    if (std::isinf(y)) {
        const double ax = std::fabs(x);
        if (ax == 1.0) return 1.0;
        return (ax < 1.0) == (y < 0.0) ? kInf : 0.0;
    }
    if (x == 0.0 || std::isinf(x)) {
        // 0^y and inf^y: a zero or an infinity, negative only for odd whole y of a negative x.
        const bool big = (x == 0.0) == (y < 0.0);
        const double magnitude = big ? kInf : 0.0;
        return yOdd && std::signbit(x) ? -magnitude : magnitude;
    }
    if (x < 0.0 && !yInteger) return kNaN;
    const double magnitude = Exp(y * Log(std::fabs(x)));
    return x < 0.0 && yOdd ? -magnitude : magnitude;
}

} // namespace vx
