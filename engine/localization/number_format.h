#pragma once
// Culture-aware fixed-point numbers that never depend on the C library's locale.

#include <string>
#include <string_view>

namespace vx {

/// The decimal separator of a language ("de" -> ',', "en" -> '.'); unknown languages use '.'.
char DecimalSeparatorFor(std::string_view language);

/// `value` with exactly `decimals` digits after `separator` (0 to 15; no separator for 0),
/// rounded from the exact binary value, no digit grouping. Negative results that round to zero
/// print without the sign; NaN and infinities print as "NaN", "Infinity", "-Infinity".
std::string FormatFixed(double value, int decimals, char separator);

} // namespace vx
