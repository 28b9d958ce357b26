/*
 * Puts the stats store and the screen pointer back to their starting values.
 */
#include "game/stats/stats_statics.h"

#include "game/stats/player_stats_store.h"
#include "game/stats/stats_screen.h"

namespace vexlo {

void ResetStatsStatics()
{
    PlayerStatsStore::Reset();
    StatsScreen::instance = nullptr;
}

} // namespace vexlo
