/*
 * Reads, builds and moves local date-times held in one 64-bit number, with the kind bits on top
 * and the ticks below. Now() prefers the settable clock, then an installed source, then the device
 * clock. Calendar dates become ticks through DaysFromYearOne and FromLocal, and AddSeconds works
 * on the ticks alone before putting the kind back.
 */
#include "game/util/unified_date_time.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace vexlo {
namespace {

// While `set` is true the time is `base` plus `advanced`; Advance changes the sum and leaves
// `base` as given.
struct SettableClock
{
    bool set = false;
    uint64_t base = 0;
    double advanced = 0; // summed in seconds and rounded once, so many small steps do not drift
};

SettableClock& Clock()
{
    static SettableClock clock;
    return clock;
}

std::function<uint64_t()>& WallClockSource()
{
    static std::function<uint64_t()> source;
    return source;
}

// Days from 1 January of year 1 to the given civil date (proleptic Gregorian calendar).
int64_t DaysFromYearOne(int64_t year, int64_t month, int64_t day)
{
    // Years run from March here, so January and February count to the year before and a leap day
    // falls at the year's end.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31 and 61
    // for March, April and May.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. 719468 moves the origin to 1 January 1970, and 719162
    // then moves it to year 1, so 0001-01-01 gives 306 - 719468 + 719162 = 0.
    const int64_t daysFrom1970 = era * 146097 + doe - 719468;
    return daysFrom1970 + 719162;
}

} // namespace

uint64_t UnifiedDateTime::FromLocal(int year, int month, int day, int hour, int minute, int second)
{
    const int64_t days = DaysFromYearOne(year, month, day);
    const int64_t seconds = days * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
    return kLocalKind | (uint64_t(seconds < 0 ? 0 : seconds) * kTicksPerSecond);
}

bool UnifiedDateTime::ParseLocal(const char* text, uint64_t& raw)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    if (!text || std::strlen(text) != 19) return false;
    // %n stores how many characters were read and is not counted among the 6 fields. %2d also
    // accepts a sign, so the range checks below must refuse negatives.
    if (std::sscanf(text, "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
        return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month is checked before it indexes kDays. February allows 29 in the table, and the leap
    // test then refuses it for years such as 1900.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || (mo == 2 && d == 29 && !leap))
        return false;
    if (h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return false;
    raw = FromLocal(y, mo, d, h, mi, s);
    return true;
}

uint64_t UnifiedDateTime::ReadWallClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    const auto sinceWhole = now - system_clock::from_time_t(whole);
    int64_t subTicks = duration_cast<nanoseconds>(sinceWhole).count() / 100;
    // to_time_t may round up instead of down, which makes the remainder negative; a part outside
    // one second is dropped.
    if (subTicks < 0 || subTicks >= int64_t(kTicksPerSecond)) subTicks = 0;
    // tm_sec may be 60 on a leap second; it only shifts that second.
    return FromLocal(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec) +
           uint64_t(subTicks);
}

uint64_t UnifiedDateTime::Now()
{
    const SettableClock& c = Clock();
    if (!c.set) return WallClockSource() ? WallClockSource()() : ReadWallClock();
    return AddSeconds(c.base, c.advanced);
}

uint64_t UnifiedDateTime::AddSeconds(uint64_t raw, double seconds)
{
    const uint64_t kind = raw & kKindMask;
    const int64_t ticks = int64_t(Ticks(raw));
    const double delta = std::round(seconds * double(kTicksPerSecond));
    int64_t moved = ticks + int64_t(delta);
    // The result is held between 0 and the largest 62-bit value, so it cannot spill into the kind
    // bits.
    if (moved < 0) moved = 0;
    if (uint64_t(moved) > ~kKindMask) moved = int64_t(~kKindMask);
    return kind | uint64_t(moved);
}

double UnifiedDateTime::SecondsBetween(uint64_t from, uint64_t to)
{
    const int64_t diff = int64_t(Ticks(to)) - int64_t(Ticks(from));
    return double(diff) / double(kTicksPerSecond);
}

void UnifiedDateTime::SetNow(uint64_t raw)
{
    // Replacing the whole struct also drops the time added by earlier Advance calls.
    Clock() = SettableClock{true, raw, 0};
}

void UnifiedDateTime::Advance(double seconds)
{
    if (Clock().set) Clock().advanced += seconds;
}

void UnifiedDateTime::UseWallClock()
{
    Clock() = SettableClock{};
}

bool UnifiedDateTime::IsSet()
{
    return Clock().set;
}

void UnifiedDateTime::SetWallClockSource(std::function<uint64_t()> source)
{
    WallClockSource() = std::move(source);
}

} // namespace vexlo
