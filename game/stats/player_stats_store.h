#pragma once
// PlayerStatsStore: the stats in force and their record in the save game.

#include "game/stats/player_stats.h"

namespace vexlo {

/// What Load found under the stats key.
enum class StatsRecordState {
    /// No record (a new player, or a save from before stats): the stats start at zero.
    Fresh,
    /// Read from the save, or written there by this run.
    Loaded,
    /// Written by a newer game: left untouched, never overwritten.
    Newer,
    /// Not a readable record: left untouched, never overwritten.
    Damaged,
};

/// Holds the stats the game counts into. A record this game cannot read is reported once and
/// kept exactly as it is: the stats of this run are counted from zero and shown, but Store
/// writes nothing, so a newer game on the same save still finds its own record.
class PlayerStatsStore
{
public:
    static constexpr const char* kKey = "PlayerStats";

    static const PlayerStats& Current();
    /// The stats to count into (the recorder's).
    static PlayerStats& Mutable();
    static StatsRecordState State();
    /// Empty, or the text logged when the record could not be used.
    static const std::string& Problem();

    /// Reads the record from the save game (see StatsRecordState).
    static void Load();
    /// Puts the stats into the save game, unless the record there was not readable. The file
    /// is written at the game's next save moment.
    static void Store();
    /// Zero stats and a fresh state, without touching the save (between tests and runs).
    static void Reset();
};

} // namespace vexlo
