/*
 * Copies the current player stats and the state of their saved record into the "stats" object,
 * reading everything from PlayerStatsStore.
 */
#include "app/common/stats_state_probe.h"

#include "game/stats/player_stats_store.h"

#include <cmath>

namespace vexlo::app {

namespace {

const char* ToString(StatsRecordState s)
{
    switch (s) {
    case StatsRecordState::Fresh: return "fresh";
    case StatsRecordState::Loaded: return "loaded";
    case StatsRecordState::Newer: return "newer";
    case StatsRecordState::Damaged: return "damaged";
    }
    // Reached only by a value outside the four cases; the switch has no default.
    return "fresh";
}

} // namespace

void CollectStatsState(nlohmann::ordered_json& state)
{
    const PlayerStats& stats = PlayerStatsStore::Current();
    nlohmann::ordered_json s;
    s["record"] = ToString(PlayerStatsStore::State());
    s["gamesPlayed"] = stats.gamesPlayed;
    // Rounded to milliseconds, so 12.34567 is written as 12.346.
    s["secondsPlayed"] = std::round(stats.secondsPlayed * 1000.0) / 1000.0;
    s["bestScore"] = stats.bestScore;
    s["bestLength"] = stats.bestLength;
    s["totalKills"] = stats.totalKills;
    s["bestKills"] = stats.bestKills;
    s["orbsEaten"] = stats.orbsEaten;
    nlohmann::ordered_json deaths;
    // Causes with a count of zero are written too, so the set of keys stays the same from line to
    // line. The cast relies on causes being numbered from 0 without gaps.
    for (int i = 0; i < PlayerStats::kDeathCauses; ++i) deaths[DeathCauseKey(DeathCause(i))] = stats.deaths[size_t(i)];
    s["deaths"] = deaths;
    s["favouriteSkin"] = stats.FavouriteSkin();
    state["stats"] = s;
}

} // namespace vexlo::app
