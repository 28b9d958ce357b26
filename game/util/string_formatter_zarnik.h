#pragma once
// StringFormatterZarnik: the texts numbers are shown with. Short numbers (K/M/B/T) use the
// invariant culture, as the score labels always did; percentages use the player's number
// culture (decimal mark and grouping of the current language).

#include <string>

namespace vexlo {

class StringFormatterZarnik
{
public:
    /// The short form: below 10,000 the grouped integer ("1,234"; 0 gives ""), then value / 1e3
    /// "K", / 1e6 "M", / 1e9 "B", / 1e12 "T" with at most four decimals, trailing zeros and a
    /// bare point dropped ("10K", "12.345K", "1.2346M", "1,234.5678T").
    static std::string GetKMBTString(double value);
    /// Writes the short form into `out` (reusing its storage: no allocation once it is large enough).
    static void AppendKMBTString(double value, std::string& out);
    /// Minutes and seconds of a span, two digits each ("02:05" for 3725 s; hours are not shown).
    static std::string Get_MM_SS_Time(float seconds);
    /// The ratio as a percentage with two decimals in the player's number culture
    /// ("50.00 %", "125.00 %"; "50,00 %" in German).
    static std::string GetPercentage_DD_FF(float ratio);
    /// Appends the percentage text to `out`, with `decimalMark` ('.' or ',') and its grouping.
    static void AppendPercentage(double ratio, char decimalMark, std::string& out);
    /// The decimal mark of the player's number culture.
    static char PlayerDecimalMark();
};

} // namespace vexlo
