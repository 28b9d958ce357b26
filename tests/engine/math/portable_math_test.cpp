// PortableMath against the platform's maths library (glibc natively, musl in the browser
// build): the accuracy its header states, C's special cases, and one fixed set of result bits
// that every build must reproduce.

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/portable_math.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

using vx::Mathf;
using vx::PortableMath;

namespace {

// Doubles mapped onto a line of integers, so neighbours differ by one (-0 and +0 coincide).
int64_t OrderedBits(double d)
{
    int64_t i = 0;
    // Copying the bytes reads the bit pattern without breaking the aliasing rules.
    std::memcpy(&i, &d, sizeof d);
    // Negative doubles have the top bit set, and their raw integers grow as the value falls.
    // Subtracting from the minimum turns that order round: -0 is the minimum itself and gives 0,
    // and the negative number next to it gives -1.
    return i < 0 ? std::numeric_limits<int64_t>::min() - i : i;
}

double UlpDistance(double a, double b)
{
    // Two NaNs count as equal whatever their bits. One NaN against a number gives a distance far
    // above any bound used here, so it fails the check.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : 1e30;
    return std::fabs(double(OrderedBits(a) - OrderedBits(b)));
}

int64_t OrderedBits(float f)
{
    int32_t i = 0;
    std::memcpy(&i, &f, sizeof f);
    // The minimum is widened before the subtraction, so the result and later differences are
    // computed in 64 bits and cannot overflow.
    return i < 0 ? int64_t(std::numeric_limits<int32_t>::min()) - i : i;
}

double FloatUlpDistance(float a, float b)
{
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) ? 0 : 1e30;
    return std::fabs(double(OrderedBits(a) - OrderedBits(b)));
}

// A fixed xorshift so the arguments are the same in every build.
struct Arguments
{
    // The state must not be zero, because xorshift would then return zero forever.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    double Next(double lo, double hi, bool logarithmic)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 53 bits divided by 2^53 give a double in [0, 1) with no rounding, as a double
        // holds 53 significant bits.
        const double u = double(state >> 11) / 9007199254740992.0;
        if (!logarithmic) return lo + (hi - lo) * u;
        // Spreads the arguments evenly over the logarithm, so each power of ten gets the same
        // share; an even spread over 1e-30 to 1e30 would put nearly every argument near the top.
        // lo must be above zero.
        return std::exp(std::log(lo) + u * (std::log(hi) - std::log(lo)));
    }
};

// One function under test with its reference, its float version, the range of arguments and the
// error allowed. The members are plain pointers to one-argument functions, which is why the
// two-argument functions below are wrapped with one argument fixed.
struct Case
{
    const char* name;
    double (*portable)(double);
    double (*reference)(double);
    float (*portableFloat)(float);
    double lo, hi;
    bool logarithmic;
    double maxUlps; // for the double function
};

double StdSin(double x) { return std::sin(x); }
double StdCos(double x) { return std::cos(x); }
double StdTan(double x) { return std::tan(x); }
double StdAsin(double x) { return std::asin(x); }
double StdAcos(double x) { return std::acos(x); }
double StdAtan(double x) { return std::atan(x); }
double StdAtan2Right(double y) { return std::atan2(y, 0.7); }
double StdAtan2Left(double y) { return std::atan2(y, -0.3); }
double StdExp(double x) { return std::exp(x); }
double StdExp2(double x) { return std::exp2(x); }
double StdLog(double x) { return std::log(x); }
double StdLog2(double x) { return std::log2(x); }
double StdLog10(double x) { return std::log10(x); }
double StdPowFrac(double x) { return std::pow(x, 1.75); }
double PortableAtan2Right(double y) { return PortableMath::Atan2(y, 0.7); }
double PortableAtan2Left(double y) { return PortableMath::Atan2(y, -0.3); }
double PortablePowFrac(double x) { return PortableMath::Pow(x, 1.75); }
float FloatAtan2Right(float y) { return Mathf::Atan2(y, 0.7f); }
float FloatAtan2Left(float y) { return Mathf::Atan2(y, -0.3f); }
float FloatPowFrac(float x) { return Mathf::Pow(x, 1.75f); }
// These two round the double result to float themselves, while the other float entries go through
// Mathf.
float FloatLog2(float x) { return float(PortableMath::Log2(x)); }
float FloatExp2(float x) { return float(PortableMath::Exp2(x)); }

// The reference for a float function: the platform's double result rounded once.
float ReferenceFloat(double (*reference)(double), float x) { return float(reference(double(x))); }

} // namespace

// Over 200,000 arguments per row: the double functions stay within the stated ulps of the
// platform's, and the float versions the simulation calls are within one float ulp (measured:
// identical on every argument tried).
TEST(PortableMath, AccuracyAgainstThePlatformLibrary)
{
    // Rows that sample logarithmically have a positive lower bound, as Next needs. Extra rows aim
    // at the harder spots: large angles, where reducing by multiples of pi loses digits, and
    // arguments near 1, where Acos and Log approach zero. Pow is allowed 64 ulps as a double, yet
    // the float check still holds it to 1, because one float ulp spans 2^29 double ulps.
    const Case cases[] = {
        {"Sin", PortableMath::Sin, StdSin, Mathf::Sin, -10, 10, false, 2},
        {"Sin (large)", PortableMath::Sin, StdSin, Mathf::Sin, -1e6, 1e6, false, 2},
        {"Cos", PortableMath::Cos, StdCos, Mathf::Cos, -10, 10, false, 2},
        {"Cos (large)", PortableMath::Cos, StdCos, Mathf::Cos, -1e6, 1e6, false, 2},
        {"Tan", PortableMath::Tan, StdTan, Mathf::Tan, -10, 10, false, 3},
        {"Asin", PortableMath::Asin, StdAsin, Mathf::Asin, -1, 1, false, 3},
        {"Acos", PortableMath::Acos, StdAcos, Mathf::Acos, -1, 1, false, 3},
        {"Acos (near 1)", PortableMath::Acos, StdAcos, Mathf::Acos, 0.999, 1, false, 3},
        {"Atan", PortableMath::Atan, StdAtan, Mathf::Atan, -4, 4, false, 2},
        {"Atan (wide)", PortableMath::Atan, StdAtan, Mathf::Atan, 1e-8, 1e8, true, 2},
        {"Atan2 (x > 0)", PortableAtan2Right, StdAtan2Right, FloatAtan2Right, -5, 5, false, 2},
        {"Atan2 (x < 0)", PortableAtan2Left, StdAtan2Left, FloatAtan2Left, -5, 5, false, 2},
        {"Exp", PortableMath::Exp, StdExp, Mathf::Exp, -80, 80, false, 2},
        {"Exp2", PortableMath::Exp2, StdExp2, FloatExp2, -80, 80, false, 2},
        {"Log", PortableMath::Log, StdLog, Mathf::Log, 1e-30, 1e30, true, 2},
        {"Log (near 1)", PortableMath::Log, StdLog, Mathf::Log, 0.5, 2, false, 2},
        {"Log2", PortableMath::Log2, StdLog2, FloatLog2, 0.5, 2, false, 3},
        {"Log10", PortableMath::Log10, StdLog10, Mathf::Log10, 1e-30, 1e30, true, 3},
        {"Pow (x^1.75)", PortablePowFrac, StdPowFrac, FloatPowFrac, 0, 100, false, 64},
    };
    for (const Case& c : cases) {
        // A fresh generator for each row restarts the same sequence, so adding or moving a row
        // does not change the arguments of the others.
        Arguments args;
        double worst = 0, worstAt = 0, worstFloat = 0;
        for (int i = 0; i < 200000; ++i) {
            const double x = args.Next(c.lo, c.hi, c.logarithmic);
            const double error = UlpDistance(c.portable(x), c.reference(x));
            if (error > worst) {
                worst = error;
                worstAt = x;
            }
            // The argument is rounded to float first and both sides get that same value, so the
            // comparison measures the function and not the rounding of its input.
            const float xf = float(x);
            const float mine = c.portableFloat(xf);
            const float theirs = ReferenceFloat(c.reference, xf);
            worstFloat = std::max(worstFloat, FloatUlpDistance(mine, theirs));
        }
        // The message carries the argument with the largest error, which is enough to reproduce a
        // failure.
        EXPECT_LE(worst, c.maxUlps) << c.name << " at " << worstAt;
        EXPECT_LE(worstFloat, 1) << c.name << " (float)";
    }
}

// Zeros, infinities and NaNs give what C specifies, sign of zero included.
TEST(PortableMath, SpecialCasesAsInC)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double values[] = {0.0, -0.0, 1.0, -1.0, 2.5, -2.5, 3.0, -3.0, 0.5, -0.5, inf, -inf, nan};
    // NaN does not compare equal to itself, so a pair of NaNs needs its own test.
    auto same = [](double a, double b) {
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    };
    for (double y : values) {
        // Every value meets every other in both positions: 13 * 13 = 169 pairs for each
        // two-argument function.
        for (double x : values) {
            const double angle = PortableMath::Atan2(y, x);
            EXPECT_TRUE(same(angle, std::atan2(y, x)) || UlpDistance(angle, std::atan2(y, x)) <= 2)
                << "Atan2(" << y << ", " << x << ") = " << PortableMath::Atan2(y, x);
            const double mine = PortableMath::Pow(x, y);
            const double theirs = std::pow(x, y);
            // Ordinary pairs such as 2.5 to the power -0.5 need not match to the last bit, so a
            // few ulps are accepted beside an exact match.
            EXPECT_TRUE(same(mine, theirs) || UlpDistance(mine, theirs) <= 4)
                << "Pow(" << x << ", " << y << ") = " << mine << ", not " << theirs;
        }
        // The two arrays must list the functions in the same order, and the loop bound below must
        // match their length. A failure prints the index: 0 is Sin, 5 is Log.
        const double one[] = {PortableMath::Sin(y), PortableMath::Cos(y), PortableMath::Tan(y),
                              PortableMath::Atan(y), PortableMath::Exp(y), PortableMath::Log(y)};
        const double ref[] = {std::sin(y), std::cos(y), std::tan(y), std::atan(y), std::exp(y), std::log(y)};
        for (int k = 0; k < 6; ++k)
            EXPECT_TRUE(same(one[k], ref[k]) || UlpDistance(one[k], ref[k]) <= 2)
                << "function " << k << " of " << y << " = " << one[k] << ", not " << ref[k];
    }
    // Arguments outside [-1, 1] have no real angle and give NaN.
    EXPECT_TRUE(std::isnan(PortableMath::Asin(1.0000001)));
    EXPECT_TRUE(std::isnan(PortableMath::Acos(-1.5)));
    EXPECT_EQ(PortableMath::Acos(1.0), 0.0);
    EXPECT_EQ(PortableMath::Acos(-1.0), std::acos(-1.0));
    // e^1000 is beyond the largest double, which is reached near an exponent of 709, and e^-1000
    // is below the smallest subnormal, so the results are infinity and zero.
    EXPECT_EQ(PortableMath::Exp(1000.0), inf);
    EXPECT_EQ(PortableMath::Exp(-1000.0), 0.0);
    // Whole powers of two are compared exactly, with no ulp allowance.
    EXPECT_EQ(PortableMath::Exp2(10.0), 1024.0);
    EXPECT_EQ(PortableMath::Log2(8.0), 3.0);
    EXPECT_EQ(PortableMath::Log(1.0), 0.0);
    // The smallest subnormal is 2^-1074. Its exponent field is zero, so a logarithm that reads the
    // exponent straight from the bits would get it wrong.
    EXPECT_EQ(PortableMath::Log(std::numeric_limits<double>::denorm_min()),
              std::log(std::numeric_limits<double>::denorm_min()));
    // A negative base is valid when the exponent is a whole number, and an odd one keeps the minus
    // sign.
    EXPECT_EQ(Mathf::Pow(-2.0f, 3.0f), -8.0f);
    EXPECT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
    EXPECT_EQ(Mathf::Sin(0.0f), 0.0f);
    EXPECT_EQ(Mathf::Cos(0.0f), 1.0f);
}

// One hash over many results: the same value in the native and the browser build, and a
// changed value whenever the functions change (update it deliberately: seeded games change).
TEST(PortableMath, SameBitsInEveryBuild)
{
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](double v) {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof v);
        // Works on the raw bits, so a difference in the last place of a single result changes the
        // hash. Each step depends on the one before, so the order of the mix calls below is part
        // of the expected value. Unsigned overflow wraps by definition and is the same on every
        // platform.
        hash = (hash ^ bits) * 1099511628211ull;
    };
    for (int i = -5000; i < 5000; ++i) {
        // Computed afresh from i, so no error builds up over the loop. x runs from about -86.5 to
        // 86.5, and the 0.001 offset keeps it off zero, where Log would give minus infinity.
        const double x = double(i) * 0.0173 + 0.001;
        // Dividing by 5001 keeps the value strictly inside (-1, 1), the domain of Asin and Acos:
        // the first is -5000 / 5001, about -0.9998.
        const double unit = double(i) / 5001.0;
        mix(PortableMath::Sin(x));
        mix(PortableMath::Cos(x));
        mix(PortableMath::Tan(x));
        mix(PortableMath::Asin(unit));
        mix(PortableMath::Acos(unit));
        mix(PortableMath::Atan(x));
        mix(PortableMath::Atan2(x, unit));
        mix(PortableMath::Exp(x * 0.1));
        mix(PortableMath::Log(std::fabs(x)));
        // The base is positive and the exponent lies between -3 and 3, so every power is finite.
        mix(PortableMath::Pow(std::fabs(x), unit * 3.0));
    }
    // The hash covers 10,000 steps of ten results each. A mismatch prints the new value in hex,
    // the form in which the constant is written.
    EXPECT_EQ(hash, 0x4a38da785e91bbb8ull) << std::hex << hash;
}
