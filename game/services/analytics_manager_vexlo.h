#pragma once
// AnalyticsManagerVexlo: the game's own analytics moments, the start and the end of a game.

#include "engine/scene/component.h"

namespace vexlo {

/// A scene component without fields; its operations are static so the game flow can call them
/// without a reference. Only the end of a game records anything: the progress band it ended in,
/// once per device (see DesignEventsZarnik).
class AnalyticsManagerVexlo : public vx::Behaviour
{
public:
    /// Progress bands are this many percent wide: 0-4 % is band 0, 100 % alone is band 20.
    static constexpr float kBandPercent = 5;
    static constexpr int kLastBand = 20;
    static constexpr const char* kBandPrefix = "GA_LEVEL_";

    /// Called by the game start just before the SDK's game-started notification; the SDK's own
    /// notification is the report, so this adds nothing.
    static void LogGameStartLumaro();
    /// Kept for the SDK's score report; the game-finished notification already carries the score.
    static void LogGameEndLumaro(int score);
    /// A game of the local player ended at `progressPercentageInHundreds` (0 to 100): records
    /// "GA_LEVEL_n" for its 5 % band n the first time the device ends a game in it. Values
    /// outside 0..100 (a score past the target, a broken ratio) count in the nearest band.
    /// True when the band was new.
    static bool LogGameEndOurs(float progressPercentageInHundreds);
    /// The band of a progress in percent, 0 to 20.
    static int ProgressBand(float progressPercentageInHundreds);
};

} // namespace vexlo
