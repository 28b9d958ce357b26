/*
 * Prints a double as fixed-point text with a separator chosen by the caller, which
 * DecimalSeparatorFor can supply for a language. snprintf does the rounding, then the text is
 * rebuilt from its digits.
 */
#include "engine/localization/number_format.h"

#include <cassert>
#include <cmath>
#include <cstdio>

namespace vx {

// Matches whole lower-case codes only: "de" gives ',', but "de_DE" gives '.', so reduce locale
// strings with LanguageFromLocale first.
char DecimalSeparatorFor(std::string_view language)
{
    static constexpr std::string_view commaLanguages[] = {
        "de", "fr", "es", "it", "pt", "ru", "tr", "nl", "pl", "cs", "sk", "sv", "da", "nb", "nn", "no",
        "fi", "uk", "id", "ro", "hu", "el", "bg", "hr", "sl", "sr", "lt", "lv", "et", "vi", "az", "be"};
    for (std::string_view comma : commaLanguages) {
        if (language == comma) return ',';
    }
    return '.';
}

std::string FormatFixed(double value, int decimals, char separator)
{
    assert(decimals >= 0 && decimals <= 15 && "FormatFixed decimals out of range");
    if (decimals < 0) decimals = 0;
    if (decimals > 15) decimals = 15;
    // Handled before printing, because the digit loop below would drop the letters and leave an
    // empty string.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

    // The first call only measures. The buffer needs one more byte for the terminating null, which
    // the resize removes again.
    int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length <= 0) return "0";
    std::string printed(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(printed.data(), printed.size(), "%.*f", decimals, value);
    printed.resize(static_cast<std::size_t>(length));

    // Rebuilt from the digits alone, so whatever decimal point the C locale chose is dropped.
    std::string integerDigits;
    std::string fractionDigits;
    bool negative = printed[0] == '-';
    bool nonZero = false;
    bool afterPoint = false;
    for (char c : printed) {
        if (c >= '0' && c <= '9') {
            (afterPoint ? fractionDigits : integerDigits) += c;
            nonZero = nonZero || c != '0';
        } else if (c != '-') {
            afterPoint = true;
        }
    }
    // The sign needs a non-zero digit: -0.04 with one decimal prints as "-0.0" and comes out as
    // "0.0".
    std::string out = negative && nonZero ? "-" : "";
    out += integerDigits;
    // For 1234.5 with two decimals and ',', the parts "1234" and "50" give "1234,50"; with zero
    // decimals there is no fraction and no separator.
    if (!fractionDigits.empty()) {
        out += separator;
        out += fractionDigits;
    }
    return out;
}

} // namespace vx
