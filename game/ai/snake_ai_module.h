#pragma once
// The brain of a computer snake: its state machine, the orb search and the two reflexes that
// dodge snakes (capsule probes) and walls (rays).

#include "engine/math/vector3.h"
#include "engine/physics/queries.h"
#include "engine/scene/component.h"
#include "game/ai/ai_states_enum.h"

#include <vector>

namespace vx {
class Collider;
}

namespace vexlo {

class SnakeRefsCore;
class SnakeAIRefs;
class SimpleStateMachineZarnik;
class MoveForwardState;
class WanderState;
class CollectEnergyState;

/// Steers through SnakeModule only: one movement call per update, toward a world point or
/// straight on, and the turn rate. The physics queries write into the buffers below and
/// allocate nothing.
class SnakeAIModule : public vx::Behaviour
{
public:
    /// Whether AI snakes take a name from the name list when they start.
    static inline bool applyRandomName = true;

    SnakeRefsCore* snakeRefsCore = nullptr;
    SnakeAIRefs* snakeAIRefs = nullptr;
    SimpleStateMachineZarnik* simpleStateMachineZarnik = nullptr;
    float defaultNearEnergyRadius = 8;
    float castDistance = 15;
    float sphereRadius = 2;
    MoveForwardState* moveForwardState = nullptr;
    WanderState* wanderState = nullptr;
    CollectEnergyState* collectEnergyState = nullptr;
    AIStatesEnum aiState = AIStatesEnum::None; // a label for designers
    int wallLayerMask = 0;
    int energyLayerMask = 0;
    int otherSnakesLayerMask = 0;
    bool randomCastOrderEnabled = false;
    int rotatedLeftThreshold = 90;
    int targetFramesInRandomCastOrder = 240;
    bool randomCastOrderEnabled_Local = false;
    int rotatedLeftCount = 0;
    int framesInRandomCastOrder = 0;
    /// Result buffer of the orb search (designer-set length; only the first entry is read).
    std::vector<vx::Collider*> raycastResults;
    /// Result buffer of the wall rays, one hit (its collider stays null: the walls are the
    /// playfield's edge, not colliders).
    std::vector<vx::RaycastHit> wallRaycastHitsResults = std::vector<vx::RaycastHit>(1);

    /// Finds the owner and the machine on this object when the scene did not set them.
    void Awake() override;
    /// For a computer snake: starts the brain, then takes a name from the name list (with
    /// applyRandomName). The player's snake keeps the module idle: no state, no timers, no draws.
    void Start() override;
    /// Enters CollectEnergy unless the brain already runs (a snake made a computer snake). Before
    /// this module's Start it does nothing: Start starts the brain of a computer snake.
    void StartBrain();
    /// Leaves the current state, ending its timers (a snake handed to the player).
    void StopBrain();

    /// One update of the brain: the current state's Execute.
    void UpdateMine();
    /// Front probe blocked: turns away (right unless the right probe is blocked, or the random
    /// reading when that mode is on) and returns true. Clear: false. Sets the turn rate (the
    /// escape rate when the player's head is within castDistance + 3).
    bool RotateAwayFromOtherSnakes();
    /// The first wall ray (array order, 10 long) that meets the edge of the playfield bounds
    /// steers toward 50 x the edge's normal, measured from the world origin, and returns true. The
    /// rays see the edge unless wallLayerMask is 0; with no bounds there are no walls.
    bool RotateAwayFromWalls();
    /// The first orb the sphere query reports within `radius` of the head, or null.
    vx::Collider* GetNearEnergy(float radius);
    vx::Collider* GetNearEnergy() { return GetNearEnergy(defaultNearEnergyRadius); }
    /// Head + forward - right.
    vx::Vector3 GetPointMoveLeft() const;
    /// Head + forward + right.
    vx::Vector3 GetPointMoveRight() const;
    /// Head + 100 x forward.
    vx::Vector3 GetPointMoveForward() const;
    /// The head is within a squared distance of 0.3 of `point`.
    bool didReachDestination(const vx::Vector3& point) const;
    /// One step straight on, without the boost.
    void MoveForward();
    /// One step toward `point`, without the boost.
    void Move(const vx::Vector3& point);
    /// Clears the random probe order mode and its counters.
    void ResetAIVars();

private:
    vx::Transform* Head() const;
    /// The snake probe from `origin` along its forward axis (castDistance long, sphereRadius
    /// thick) meets another snake; a missing origin probes nothing.
    bool ProbeBlocked(const vx::Transform* origin) const;
    bool startedMine = false;
};

} // namespace vexlo
