#pragma once
// What happened between two state lines, for --dump-events: deaths (victim, killer, cause),
// kills, respawns, pickups, game-flow events and scene loads. Game-flow events and scene
// loads are heard as they are raised; the rest is read from each snake's counters once a
// frame, so the recorder needs no hook inside the game's rules.

#include "engine/event/event.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace vx {
class SceneManager;
}

namespace vexlo {
class SnakeRefsCore;
}

namespace vexlo::app {

class DumpEvents
{
public:
    DumpEvents() = default;
    ~DumpEvents();
    DumpEvents(const DumpEvents&) = delete;
    DumpEvents& operator=(const DumpEvents&) = delete;

    /// Starts listening to the game-flow hub and to `scenes`' loads. Call once, before the
    /// first scene loads; listening ends with the recorder.
    void Listen(vx::SceneManager& scenes);

    /// After frame `frame` ran: compares every snake's counters with the last frame's and
    /// records what changed.
    void Observe(int frame);

    /// The events recorded since the last call, oldest first, as a JSON array.
    nlohmann::ordered_json Take();

private:
    struct SnakeCounters
    {
        int deaths = 0;
        int kills = 0;
        int64_t points = 0;
        bool destroyed = false;
    };
    void Add(nlohmann::ordered_json event);

    std::vector<SnakeCounters> last;
    std::vector<SnakeRefsCore*> order; // the snakes `last` belongs to, in the order first seen
    std::vector<int> killers, victims, respawned; // roster indices, reused every frame
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    int frame = 0;
    vx::SceneManager* scenes = nullptr;
    vx::ListenerId sceneLoadedId = 0;
    std::vector<vx::ListenerId> flowIds;
};

} // namespace vexlo::app
