/*
 * Formats the stats as pairs of caption and value. StatsRows fills the caller's array in display
 * order and sends counts, play time and the skin id each through their own helper.
 */
#include "game/stats/stats_text.h"

#include <cctype>
#include <cmath>

namespace vexlo {

std::string GroupedNumber(int64_t value)
{
    // Through the unsigned magnitude, so the most negative value has one too.
    const bool negative = value < 0;
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6
        // left and one with 3 left, giving 1,234,567. The test on i keeps 123 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string HoursMinutesSeconds(double seconds)
{
    // Beyond this many seconds (over 30 million years) the value is not a real play time.
    constexpr double kLimit = 1e15;
    // Clamped before the cast, since converting a double outside the int64_t range is undefined.
    // NaN, infinity and negatives give 0.
    const int64_t whole = std::isfinite(seconds) && seconds > 0 ? int64_t(std::floor(std::fmin(seconds, kLimit))) : 0;
    // 3725.9 becomes 3725, then 1, 2 and 5, shown as 1:02:05. Hours are not wrapped into days.
    const int64_t h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    std::string out = GroupedNumber(h);
    out += ':';
    out += char('0' + m / 10);
    out += char('0' + m % 10);
    out += ':';
    out += char('0' + s / 10);
    out += char('0' + s % 10);
    return out;
}

std::string SkinTitle(const std::string& skinID)
{
    if (skinID.empty()) return "-";
    std::string out = skinID;
    // The cast matters because toupper is undefined for negative char values.
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

void StatsRows(const PlayerStats& s, StatsRow (&rows)[kStatsRowCount])
{
    // Nothing checks i against the array's end, so kStatsRowCount has to change together with the
    // rows below.
    int i = 0;
    rows[i++] = {"Games played", GroupedNumber(s.gamesPlayed)};
    rows[i++] = {"Time played", HoursMinutesSeconds(s.secondsPlayed)};
    rows[i++] = {"Best score", GroupedNumber(s.bestScore)};
    rows[i++] = {"Best length", GroupedNumber(s.bestLength)};
    rows[i++] = {"Total kills", GroupedNumber(s.totalKills)};
    rows[i++] = {"Best kills in a game", GroupedNumber(s.bestKills)};
    rows[i++] = {"Orbs eaten", GroupedNumber(s.orbsEaten)};
    rows[i++] = {"Crashed into a body", GroupedNumber(s.Deaths(DeathCause::SnakeBody))};
    rows[i++] = {"Crashed into a head", GroupedNumber(s.Deaths(DeathCause::SnakeHead))};
    rows[i++] = {"Games left early", GroupedNumber(s.Deaths(DeathCause::LeftGame))};
    rows[i++] = {"Favourite skin", SkinTitle(s.FavouriteSkin())};
}

} // namespace vexlo
