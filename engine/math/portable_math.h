#pragma once
// The simulation's transcendental functions, written with nothing but IEEE additions,
// multiplications, divisions and square roots, so a seed gives the same game with every
// compiler and maths library (glibc, musl in the browser, libc++ or libstdc++). The platform
// versions differ from one another by an ulp on a fraction of a percent of arguments, which is
// enough for two runs of the same game to part ways.
//
// Accuracy: the largest difference from glibc's and musl's double functions over millions of
// arguments (tests/engine/math checks it in the native and the browser build):
//   Sin, Cos             1 ulp for |x| <= 1e6 (k pi/2 is removed exactly up to about 1.6e6;
//                        beyond that the reduction loses bits, still identically everywhere)
//   Tan                  2 ulp
//   Atan                 1 ulp; Atan2, Asin, Acos 2 ulp; zeros, infinities and NaNs as in C
//   Exp, Exp2, Log       1 ulp; Log2, Log10 2 ulp
//   Pow                  relative error about (2 + |y log x|) * 2^-53: exact enough for float
//                        results (Mathf::Pow), not a double-precision pow
// Float callers (Mathf) round these double results once; on every float argument tried that
// equals the platform's double result rounded to float. Drawing code in app/ may use std::.

namespace vx {

/// Double-precision elementary functions with one result on every platform. Angles in radians.
struct PortableMath
{
    static double Sin(double x);
    static double Cos(double x);
    static double Tan(double x);
    /// NaN outside [-1, 1].
    static double Asin(double x);
    /// NaN outside [-1, 1].
    static double Acos(double x);
    static double Atan(double x);
    /// The angle of (x, y) in [-pi, pi], with C's rules for zeros and infinities.
    static double Atan2(double y, double x);
    static double Exp(double x);
    /// 2 to the power x.
    static double Exp2(double x);
    /// Natural logarithm; -inf at 0, NaN below.
    static double Log(double x);
    static double Log2(double x);
    static double Log10(double x);
    /// x to the power y with C's special cases (negative x needs a whole y).
    static double Pow(double x, double y);
};

} // namespace vx
