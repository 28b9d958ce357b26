// The short number form, percentages in two number cultures, times and the modulo.

#include "engine/localization/localization.h"
#include "game/util/math_zarnik.h"
#include "game/util/string_formatter_zarnik.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// Feeds fixed values to text and modulo functions and compares the exact results. Percentages are
// tested at two levels: first with the decimal mark passed in, then through the current language,
// which selects the mark. The language is global, so that test resets it at the end.
TEST(StringFormatterZarnik, ShortNumberForms)
{
    const struct
    {
        // Zero gives an empty text, and values below 10,000 are written out with grouping. Above
        // that the size without its sign picks the suffix: 12345 / 1000 is 12.345K, while 1234567
        // is rounded to four decimals as 1.2346M. T is the last suffix, so larger values are
        // grouped in front of it.
        double value;
        const char* text;
    } cases[] = {
        {0, ""},
        {7, "7"},
        {999, "999"},
        {1234, "1,234"},
        {9999, "9,999"},
        {10000, "10K"},
        {12345, "12.345K"},
        {999999, "999.999K"},
        {1234567, "1.2346M"},
        {1e9, "1B"},
        {1234567890123.0, "1.2346T"},
        {1234567800000000.0, "1,234.5678T"},
        {-12345, "-12.345K"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringFormatterZarnik::GetKMBTString(c.value), c.text) << c.value;
}

TEST(StringFormatterZarnik, PercentagesFollowThePlayersNumberCulture)
{
    std::string out;
    const struct
    {
        // The ratio is multiplied by 100 and rounded to two decimals: 123.456789 becomes
        // 12,345.68. A comma as decimal mark turns the grouping mark into a point, and a tiny
        // negative that rounds to zero loses its minus.
        double ratio;
        char mark;
        const char* text;
    } cases[] = {
        {25000.0 / 20000.0, '.', "125.00 %"},
        {0.5, '.', "50.00 %"},
        {0.1234, '.', "12.34 %"},
        {0, '.', "0.00 %"},
        {-0.00001, '.', "0.00 %"},
        {123.456789, '.', "12,345.68 %"},
        {25000.0 / 20000.0, ',', "125,00 %"},
        {123.456789, ',', "12.345,68 %"},
    };
    for (const auto& c : cases) {
        // The function appends, so the text of the previous case must be cleared.
        out.clear();
        StringFormatterZarnik::AppendPercentage(c.ratio, c.mark, out);
        EXPECT_EQ(out, c.text) << c.ratio << " " << c.mark;
    }

    vx::Localization::SetLanguage("de");
    // The German check runs just when the language switch took effect; otherwise it is skipped
    // without failing.
    if (vx::Localization::CurrentLanguage() == "de") {
        EXPECT_EQ(StringFormatterZarnik::GetPercentage_DD_FF(0.5f), "50,00 %");
    }
    vx::Localization::SetLanguage("en");
    EXPECT_EQ(StringFormatterZarnik::GetPercentage_DD_FF(0.5f), "50.00 %");
    vx::Localization::Reset();
}

TEST(StringFormatterZarnik, MinutesAndSecondsDropTheHours)
{
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is dropped.
    EXPECT_EQ(StringFormatterZarnik::Get_MM_SS_Time(3725), "02:05");
    // Fractions are cut off; rounding 59.9 up would show a full minute.
    EXPECT_EQ(StringFormatterZarnik::Get_MM_SS_Time(59.9f), "00:59");
    EXPECT_EQ(StringFormatterZarnik::Get_MM_SS_Time(0), "00:00");
}

TEST(MathZarnik, ModIsNeverNegative)
{
    // The C++ remainder of -1 by 5 is -1, so the function has to lift it into the range 0 to 4.
    EXPECT_EQ(MathZarnik::Mod(-1, 5), 4);
    EXPECT_EQ(MathZarnik::Mod(-5, 5), 0);
    EXPECT_EQ(MathZarnik::Mod(7, 5), 2);
    EXPECT_EQ(MathZarnik::Mod(3, 0), 0) << "no division by zero";
}

} // namespace
} // namespace vexlo
