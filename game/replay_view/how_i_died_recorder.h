#pragma once
// HowIDiedRecorder: keeps the last seconds of every snake's positions while the player lives, and
// what ended the player's life, for the "how I died" replay on the loss screen.

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "game/replay_view/snake_position_history.h"

#include <string>
#include <vector>

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;

/// What the replay says about the player's last death.
struct HowIDiedDeath
{
    /// Indices into the roster as the recorder took it at Start; killer -1 when no snake caused the death.
    int playerIndex = -1;
    int killerIndex = -1;
    std::string killerName;
    bool metKillerHead = false;
    /// Where the killer was met, on the ground plane (world x, z).
    vx::Vector2 contactPoint;
    /// Game time of the last row before the death.
    float time = 0;
};

/// One per game scene. Sized at Start from the roster (one ring per snake, capacity for
/// `secondsKept` at one row per `sampleInterval`); from then on it allocates nothing.
///
/// Each LateUpdate while the local player is alive in play (game state playing, not destroyed),
/// after every move of the frame: the newest row is rewritten with this frame's positions, and a
/// new row is opened once the newest is `sampleInterval` of game time newer than the one before
/// it, so the newest row is always the present. Frames where game time stood still (pause, a
/// frozen time scale) add nothing. A new life (a death since the history began) starts an empty
/// history. A death of the local player stops recording and takes the killer from the
/// player's SnakeDestroyerModule::lastDeath, so the history ends at the last frame before the
/// contact. It only reads the scene: no random draws, nothing moved.
class HowIDiedRecorder : public vx::Behaviour
{
public:
    struct Settings
    {
        float secondsKept = 4;
        float sampleInterval = 1.0f / 30.0f;
        /// A body's radius at snake scale 1.
        float bodyRadius = 0.5f;
    };

    ManagersRefs* managersRefs = nullptr;
    Settings settings;

    void Start() override;
    void LateUpdate() override;

    const SnakePositionHistory& History() const { return history; }
    /// The snakes in history order (the roster as it was at Start).
    const std::vector<SnakeRefsCore*>& Snakes() const { return snakes; }
    /// The history ends at a death of the player that it saw (and holds at least two rows).
    bool HasReplay() const { return endsAtDeath && history.RowCount() >= 2; }
    /// The player's last death; meaningful while HasReplay().
    const HowIDiedDeath& LastDeath() const { return death; }

private:
    void Sample(int rosterIndex, const SnakeRefsCore* snake);
    void CaptureDeath(const SnakeRefsCore& player);

    /// The roster as it was at Start: the scoreboard re-sorts the registry's list by points, and
    /// a snake must keep its ring.
    std::vector<SnakeRefsCore*> snakes;
    SnakePositionHistory history;
    SnakeHistorySample scratch;
    HowIDiedDeath death;
    /// The player's death count when the current history began, and the one last seen.
    int historyDeathCount = -1;
    int seenDeathCount = 0;
    bool endsAtDeath = false;
};

} // namespace vexlo
