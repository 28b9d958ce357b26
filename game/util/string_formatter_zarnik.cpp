/*
 * Turns numbers into display text: short amounts with a letter suffix, minute and second clocks,
 * and percentages. Scaled amounts and percentages share AppendFixed, which rounds once and passes
 * the whole part to AppendGrouped. The short form clears its output string first, while the
 * percentage form adds to whatever is already there.
 */
#include "game/util/string_formatter_zarnik.h"

#include "engine/localization/localization.h"
#include "engine/localization/number_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vexlo {

namespace {

// Appends the integer with a separator every three digits.
void AppendGrouped(uint64_t value, char separator, std::string& out)
{
    // A uint64_t has at most 20 decimal digits, so they fit. They are collected lowest first, and
    // the do-while gives zero its one digit.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n - 1; i >= 0; --i) {
        out += digits[i];
        // Here i is the number of digits still to come: 1234567 gets separators at i = 6 and i =
        // 3, giving 1,234,567.
        if (i > 0 && i % 3 == 0) out += separator;
    }
}

// Appends |value| with `decimals` decimals, grouped, with the given marks; `trim` drops
// trailing zeros and a bare decimal mark.
void AppendFixed(double value, int decimals, char decimalMark, char groupMark, bool trim, std::string& out)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    // Rounding is done once, on the scaled value, so 12.34499 never becomes 12.35 by steps.
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // For 12.345 with four decimals this is 123450, split into whole 12 and fraction 3450. A carry
    // reaches the whole part by itself: 1.99999 scales to 20000, so whole is 2 and fraction 0.
    const double scaled = std::floor(value * scale + 0.5);
    const uint64_t whole = uint64_t(scaled / scale);
    uint64_t fraction = uint64_t(scaled - double(whole) * scale);
    AppendGrouped(whole, groupMark, out);
    if (decimals == 0) return;
    char frac[20];
    // Filling from the last place back keeps leading zeros: fraction 50 with four decimals becomes
    // 0050.
    for (int i = decimals - 1; i >= 0; --i) {
        frac[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    int keep = decimals;
    if (trim)
        while (keep > 0 && frac[keep - 1] == '0')
            --keep;
    if (keep == 0) return;
    out += decimalMark;
    out.append(frac, size_t(keep));
}

} // namespace

void StringFormatterZarnik::AppendKMBTString(double value, std::string& out)
{
    out.clear();
    const double a = std::fabs(value);
    if (a < 10000.0) {
        // The cast drops the fraction toward zero without rounding: 9999.9 shows as 9,999, and 0.7
        // leaves the string empty.
        const int64_t whole = int64_t(value);
        if (whole == 0) return;
        if (whole < 0) out += '-';
        AppendGrouped(uint64_t(whole < 0 ? -whole : whole), ',', out);
        return;
    }
    double divisor = 1e12;
    char letter = 'T';
    if (a < 1e6) {
        divisor = 1e3;
        letter = 'K';
    } else if (a < 1e9) {
        divisor = 1e6;
        letter = 'M';
    } else if (a < 1e12) {
        divisor = 1e9;
        letter = 'B';
    }
    AppendFixed(value / divisor, 4, '.', ',', true, out);
    out += letter;
}

std::string StringFormatterZarnik::GetKMBTString(double value)
{
    std::string out;
    AppendKMBTString(value, out);
    return out;
}

std::string StringFormatterZarnik::Get_MM_SS_Time(float seconds)
{
    // Flooring sends -0.5 to -1, shown as -00:01, while 59.9 stays 00:59.
    const int64_t total = int64_t(std::floor(double(seconds)));
    const int64_t magnitude = total < 0 ? -total : total;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s%02d:%02d", total < 0 ? "-" : "", int(magnitude / 60 % 60),
                  int(magnitude % 60));
    return buffer;
}

char StringFormatterZarnik::PlayerDecimalMark()
{
    return vx::DecimalSeparatorFor(vx::Localization::CurrentLanguage());
}

void StringFormatterZarnik::AppendPercentage(double ratio, char decimalMark, std::string& out)
{
    // Non-finite ratios become words without a percent sign; they must not reach AppendFixed,
    // which converts to integers.
    if (!std::isfinite(ratio)) {
        out += std::isnan(ratio) ? "NaN" : (ratio > 0 ? "Infinity" : "-Infinity");
        return;
    }
    const char groupMark = decimalMark == ',' ? '.' : ',';
    // -0.001 % rounds to zero: show it unsigned rather than "-0.00 %".
    const double percent = ratio * 100.0;
    AppendFixed(std::fabs(percent) < 0.005 ? 0.0 : percent, 2, decimalMark, groupMark, false, out);
    out += " %";
}

std::string StringFormatterZarnik::GetPercentage_DD_FF(float ratio)
{
    std::string out;
    AppendPercentage(double(ratio), PlayerDecimalMark(), out);
    return out;
}

} // namespace vexlo
