#pragma once
// Numbers and times as the stats screen shows them to people.

#include "game/stats/player_stats.h"

#include <cstdint>
#include <string>

namespace vexlo {

/// Thousands grouped with commas: 1234567 -> "1,234,567", -1000 -> "-1,000".
std::string GroupedNumber(int64_t value);
/// Whole seconds as "h:mm:ss" (hours not limited): 3725.9 -> "1:02:05"; negative or not a
/// number reads as "0:00:00".
std::string HoursMinutesSeconds(double seconds);
/// A skin id for people: "sunflower" -> "Sunflower", empty -> "-".
std::string SkinTitle(const std::string& skinID);

/// One row of the stats screen.
struct StatsRow
{
    const char* caption;
    std::string value;
};
inline constexpr int kStatsRowCount = 11;
/// The screen's rows, in order, for `stats`.
void StatsRows(const PlayerStats& stats, StatsRow (&rows)[kStatsRowCount]);

} // namespace vexlo
