// The stats screen's numbers for people: grouped thousands and h:mm:ss.
#include "game/stats/stats_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace vexlo::testing {
namespace {

// Checks the plain functions that turn stats into text, from single numbers and times up to the
// full set of rows, with no scene or storage needed.
TEST(StatsText, GroupsThousands)
{
    // INT64_MIN has no positive counterpart in 64 bits, so grouping it by simply flipping the sign
    // would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},           {999, "999"},     {1000, "1,000"},         {123456, "123,456"},
        {1234567, "1,234,567"}, {-1000, "-1,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(GroupedNumber(value), text) << value;
}

TEST(StatsText, WritesTimeAsHoursMinutesSeconds)
{
    // Fractions are cut, not rounded: 59.99 stays at 59 seconds. Hours run on past a day and are
    // grouped: 4,000,000 seconds are 1,111 hours (3,999,600) and 400 seconds, or 6:40. Negative
    // and non-finite times read as zero.
    const std::pair<double, const char*> cases[] = {
        {0, "0:00:00"},     {59.99, "0:00:59"}, {61, "0:01:01"},   {3725.9, "1:02:05"},
        {360000, "100:00:00"}, {4e6, "1,111:06:40"}, {-5, "0:00:00"}, {NAN, "0:00:00"}, {INFINITY, "0:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(HoursMinutesSeconds(seconds), text) << seconds;
}

TEST(StatsText, RowsShowEveryFieldFormatted)
{
    PlayerStats s;
    s.gamesPlayed = 1500;
    s.secondsPlayed = 3661;
    s.deaths = {1200, 3, 4};
    s.skins = {{"ruby", 3, 10}, {"sunflower", 1, 90}};
    StatsRow rows[kStatsRowCount];
    StatsRows(s, rows);
    EXPECT_EQ(rows[0].value, "1,500");
    EXPECT_EQ(rows[1].value, "1:01:01");
    EXPECT_EQ(rows[7].value, "1,200");
    EXPECT_EQ(rows[8].value, "3");
    EXPECT_EQ(rows[9].value, "4");
    EXPECT_EQ(rows[10].value, "Sunflower"); // the most time, not the most games
    StatsRows(PlayerStats{}, rows);
    // With no skins played there is no favourite to name, so the row holds a dash.
    EXPECT_EQ(rows[10].value, "-");
}

} // namespace
} // namespace vexlo::testing
