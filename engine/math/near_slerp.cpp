#include "engine/math/near_slerp.h"

namespace vx {
namespace {

// Polynomials in the squared chord c, by power c^0..c^5, truncated there: beyond it every
// term is below float precision for c <= MaxChordSquared.
constexpr int Terms = 6;
using Series = double[Terms];

void Multiply(const Series& a, const Series& b, Series& out)
{
    for (int k = 0; k < Terms; ++k) out[k] = 0.0;
    for (int i = 0; i < Terms; ++i)
        for (int j = 0; i + j < Terms; ++j) out[i + j] += a[i] * b[j];
}

// The coefficients of sin(tau theta) / sin(theta) - tau as a series in c: the Taylor series
// of Weight in x = theta^2, with x itself the series of AngleSquared carried one term further
// (theta^2 = sum of 2 c^n / (n^2 C(2n, n))).
void WeightCoefficients(double tau, float* out)
{
    const Series x = {0.0, 1.0, 1.0 / 12.0, 1.0 / 90.0, 1.0 / 560.0, 1.0 / 3150.0};
    Series x2, x3, x4;
    Multiply(x, x, x2);
    Multiply(x2, x, x3);
    Multiply(x3, x, x4);
    const double u = tau * tau;
    const double s1 = 1.0 / 6.0;
    const double s2 = (7.0 - 3.0 * u) / 360.0;
    const double s3 = (31.0 + u * (-18.0 + 3.0 * u)) / 15120.0;
    const double s4 = (381.0 + u * (-239.0 + u * (55.0 - 5.0 * u))) / 1814400.0;
    const double scale = tau * (1.0 - u);
    for (int k = 1; k < Terms; ++k)
        out[k - 1] = float(scale * (s1 * x[k] + s2 * x2[k] + s3 * x3[k] + s4 * x4[k]));
}

} // namespace

NearSlerpFixedT::NearSlerpFixedT(float fraction) : t(near_slerp_detail::Clamp01(fraction))
{
    WeightCoefficients(1.0 - double(t), ka);
    WeightCoefficients(double(t), kb);
}

} // namespace vx
