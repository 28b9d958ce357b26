/*
 * Samples every rostered snake into a shared, time-stamped history after each frame of play, and
 * freezes it when the local player dies. LateUpdate drives it all by comparing the player's death
 * count with two remembered counts: one tells that a death has just happened, the other which life
 * the history belongs to. Start must have sized the history first, since LateUpdate does nothing
 * while it holds no snakes.
 */
#include "game/replay_view/how_i_died_recorder.h"

#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vexlo {

namespace {

// A scene without a game state manager counts as being in play.
bool InPlay()
{
    const GameStateManagerZarnik* state = GameStateManagerZarnik::instance;
    return !state || state->gameState == GameStateEnumZarnik::playing;
}

} // namespace

void HowIDiedRecorder::Start()
{
    if (!managersRefs) managersRefs = ManagersRefs::instance;
    if (managersRefs) snakes = managersRefs->snakesList;
    const float interval = settings.sampleInterval > 0 ? settings.sampleInterval : 1.0f / 30.0f;
    // One more row than the seconds need, for the newest row that follows the present.
    const int rows = int(std::ceil(std::max(settings.secondsKept, 0.0f) / interval)) + 2;
    history.Configure(int(snakes.size()), rows);
    // Long names stay within the string's first capacity, so a death does not allocate.
    death.killerName.reserve(64);
}

void HowIDiedRecorder::LateUpdate()
{
    SnakeRefsCore* player = managersRefs ? managersRefs->localPlayer : nullptr;
    const SnakeDestroyerModule* destroyer = player ? player->SnakeDestroyerModule : nullptr;
    if (!destroyer || history.SnakeCount() == 0) return;

    if (destroyer->deathCount != seenDeathCount) {
        seenDeathCount = destroyer->deathCount;
        endsAtDeath = false;
        // Only a history of the life that just ended tells how it ended.
        if (historyDeathCount == seenDeathCount - 1) CaptureDeath(*player);
        return;
    }
    if (destroyer->isDestroyed || !InPlay()) return;

    if (historyDeathCount != destroyer->deathCount) {
        // Runs on the first recorded frame of a life, and this is also where the previous life's
        // replay stops being available.
        history.Clear();
        historyDeathCount = destroyer->deathCount;
        endsAtDeath = false;
    }
    const float now = vx::Time::time();
    const int rows = history.RowCount();
    if (rows > 0 && !(now > history.TimeFromNewest(0))) return;
    const float interval = settings.sampleInterval > 0 ? settings.sampleInterval : 1.0f / 30.0f;
    // A little slack, so rows two 1/60 s frames apart count as 1/30 s apart despite rounding.
    if (rows < 2 || history.TimeFromNewest(0) - history.TimeFromNewest(1) >= interval * 0.99f)
        history.AddRow(now);
    else
        history.RetimeNewestRow(now);

    for (int i = 0; i < history.SnakeCount(); ++i)
        Sample(i, snakes[size_t(i)]);
}

void HowIDiedRecorder::Sample(int rosterIndex, const SnakeRefsCore* snake)
{
    SnakeHistorySample& out = scratch;
    // The scratch sample is reused for each snake, so the count is reset first. A count of 0 is
    // stored for a dead, inactive or missing snake and tells readers to ignore its points in that
    // row.
    out.pointCount = 0;
    const SnakeModule* module = snake ? snake->snakeModule : nullptr;
    const bool alive = snake && !(snake->SnakeDestroyerModule && snake->SnakeDestroyerModule->isDestroyed) &&
                       snake->gameObject().activeInHierarchy();
    if (alive && module && !module->bodyParts.empty()) {
        const std::vector<vx::Transform*>& parts = module->bodyParts;
        const int n = int(parts.size());
        const int k = std::min(n, SnakeHistorySample::kMaxPoints);
        // Evenly spread over the whole body, head first and tail last.
        for (int j = 0; j < k; ++j) {
            // Rounds to the nearest part: 12 parts on 5 points give indices 0, 3, 6, 8 and 11.
            // With as many points as parts, each index is simply j. The 64-bit product cannot
            // overflow, and k == 1 is split off to avoid dividing by zero.
            const int index = k == 1 ? 0 : int((int64_t(j) * (n - 1) + (k - 1) / 2) / (k - 1));
            const vx::Vector3 p = parts[size_t(index)]->position();
            out.points[size_t(j)] = vx::Vector2(p.x, p.z);
        }
        out.pointCount = k;
        const float scale = snake->snakeSizeModule ? snake->snakeSizeModule->GetSnakeScale() : 1.0f;
        out.radius = settings.bodyRadius * scale;
        out.color = snake->ioPlayerData ? snake->ioPlayerData->playerColor : vx::Color::white();
    }
    history.Set(rosterIndex, out);
}

void HowIDiedRecorder::CaptureDeath(const SnakeRefsCore& player)
{
    const SnakeDeathRecord& record = player.SnakeDestroyerModule->lastDeath;
    const std::vector<SnakeRefsCore*>& roster = snakes;
    death.playerIndex = -1;
    death.killerIndex = -1;
    for (int i = 0; i < int(roster.size()); ++i) {
        if (roster[size_t(i)] == &player) death.playerIndex = i;
        // A killer outside the roster leaves killerIndex at -1, though its name is still copied
        // below.
        if (record.killer && roster[size_t(i)] == record.killer) death.killerIndex = i;
    }
    death.killerName.clear();
    if (record.killer && record.killer->ioPlayerData)
        death.killerName += record.killer->ioPlayerData->playerName;
    death.metKillerHead = record.metKillerHead;
    death.contactPoint = vx::Vector2(record.contactPoint.x, record.contactPoint.z);
    death.time = history.RowCount() > 0 ? history.TimeFromNewest(0) : vx::Time::time();
    endsAtDeath = death.playerIndex >= 0 && death.playerIndex < history.SnakeCount();
    if (!endsAtDeath) vx::Log::Warning("how I died: the local player is not in the roster; no replay");
}

} // namespace vexlo
