/*
 * Holds the one stats object of the running program and decides whether it may go into the save.
 * Load sets the state from what it finds and Store obeys it, so Load has to come before the first
 * Store: the initial Fresh state would let an existing record be overwritten. Load also starts
 * from zero, dropping anything counted before it.
 */
#include "game/stats/player_stats_store.h"

#include "engine/log/log.h"
#include "engine/storage/save_game.h"

namespace vexlo {

namespace {

PlayerStats current;
StatsRecordState state = StatsRecordState::Fresh;
std::string problem;

void Refuse(StatsRecordState why, const std::string& text)
{
    state = why;
    problem = text;
    vx::Log::Warning(problem);
}

} // namespace

const PlayerStats& PlayerStatsStore::Current() { return current; }
PlayerStats& PlayerStatsStore::Mutable() { return current; }
StatsRecordState PlayerStatsStore::State() { return state; }
const std::string& PlayerStatsStore::Problem() { return problem; }

void PlayerStatsStore::Load()
{
    current = PlayerStats{};
    state = StatsRecordState::Fresh;
    problem.clear();
    if (!vx::SaveGame::Exists(kKey)) return;
    const nlohmann::json record = vx::SaveGame::LoadRecord(kKey, nlohmann::json());
    if (record.is_object()) {
        auto version = record.find("version");
        // Tested before FromJson, which rejects a higher version as well and would make it look
        // damaged. With kVersion at 1, a record of version 2 ends as Newer.
        if (version != record.end() && version->is_number_integer() &&
            version->get<int64_t>() > PlayerStats::kVersion) {
            Refuse(StatsRecordState::Newer, std::string("Stats record ") + kKey + " is format " +
                                                std::to_string(version->get<int64_t>()) +
                                                ", newer than this game reads (" +
                                                std::to_string(PlayerStats::kVersion) +
                                                "); it is kept unchanged and this run's stats are not saved");
            return;
        }
        if (PlayerStats::FromJson(record, current)) {
            state = StatsRecordState::Loaded;
            return;
        }
    }
    current = PlayerStats{};
    Refuse(StatsRecordState::Damaged, std::string("Stats record ") + kKey +
                                          " is damaged; it is kept unchanged and this run's stats are not saved");
}

void PlayerStatsStore::Store()
{
    if (state == StatsRecordState::Newer || state == StatsRecordState::Damaged) return;
    vx::SaveGame::Save(kKey, current);
    state = StatsRecordState::Loaded;
}

void PlayerStatsStore::Reset()
{
    current = PlayerStats{};
    state = StatsRecordState::Fresh;
    // Going back to Fresh also lifts the block on Store that a refused record had set, so Load
    // must run again before stats are stored over a real save.
    problem.clear();
}

} // namespace vexlo
