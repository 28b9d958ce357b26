#pragma once
// UnifiedDateTime: the one place the game reads the wall clock. Tests and the headless runner
// replace the clock with a settable one, so time-of-day rules are reproducible.

#include <cstdint>
#include <functional>

namespace vexlo {

/// Local date and time as a raw date-time value: 100-nanosecond ticks since midnight of
/// 1 January of year 1, with the top two bits marking the kind (local time: binary 10).
class UnifiedDateTime
{
public:
    static constexpr uint64_t kTicksPerSecond = 10000000;
    static constexpr uint64_t kKindMask = uint64_t(3) << 62;
    static constexpr uint64_t kLocalKind = uint64_t(2) << 62;

    /// The current local time: the settable clock when one is set, else the wall clock.
    static uint64_t Now();
    /// The device's wall clock, whatever is set.
    static uint64_t ReadWallClock();

    /// A local date and time (month and day from 1) as a raw value.
    static uint64_t FromLocal(int year, int month, int day, int hour, int minute, int second);
    /// "YYYY-MM-DDTHH:MM:SS" (local time) as a raw value; false for anything else or an
    /// impossible date.
    static bool ParseLocal(const char* text, uint64_t& raw);
    /// The ticks of a raw value without its kind bits.
    static uint64_t Ticks(uint64_t raw) { return raw & ~kKindMask; }
    /// `raw` moved by `seconds` (negative moves back, never before year 1); the kind is kept.
    static uint64_t AddSeconds(uint64_t raw, double seconds);
    /// Seconds from `from` to `to` (negative when `to` is earlier).
    static double SecondsBetween(uint64_t from, uint64_t to);

    /// From now on Now() is `raw` plus whatever Advance adds (tests, headless runs).
    static void SetNow(uint64_t raw);
    /// Moves the settable clock on; nothing happens while the wall clock is in use.
    static void Advance(double seconds);
    /// Back to the wall clock.
    static void UseWallClock();
    static bool IsSet();

    /// Replaces the wall clock's reading (recording or playing back a replay): Now() calls
    /// `source` instead of ReadWallClock while no settable clock is set. Empty restores it.
    static void SetWallClockSource(std::function<uint64_t()> source);
};

} // namespace vexlo
