#pragma once
// ArcadeUnlockLevelModuel: the level unlock sequence: every snake freezes, the camera flies to
// the lock, the next arena is revealed with a shake, the wall sinks, the snakes are put at fixed
// points, rows of orbs are laid into the new arena, the camera flies back and the bridge opens.

#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <vector>

namespace vx {
class Transform;
}

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;

/// The steps of the sequence, in order, for the state dump and tests.
enum class UnlockStep : int {
    Idle = 0,
    LockZoom,      // camera flying to the lock
    WallDown,      // the wall sinking, snakes placed
    LayingEnergy,  // orb rows being laid out
    WaitForEnergy, // the pause after the orbs
    ZoomBack,      // camera flying back to the player
    Done,          // the bridge is open
};
const char* ToString(UnlockStep step);

/// One per game scene. The sequence runs over frames and has no cancel path; while it runs no
/// snake can lose and every snake stands still. Waits are fixed when the component wakes.
class ArcadeUnlockLevelModuel : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    float zoomOutDuration = 0.65f;
    vx::Vector3 lockZoomPos;
    vx::Vector3 lockZoomEulerAngles;
    float lockZoomDuration = 1.3f;
    vx::Ease lockZoomEase = vx::Ease::InOutSine;
    float wallLocalYPosDown = -2;
    float wallMovementDuration = 0.5f;
    float waitForEnergyDuration = 0.5f;
    float durationBeforeWallGoDown = 0.25f;
    vx::Transform* playerMoveToPoint = nullptr;
    vx::Transform* playerPointToLookAt = nullptr;
    std::vector<vx::Transform*> enemyRespawnPoints;
    int energySpawnPerFrame = 2;
    vx::Vector3 offsetBetweenRows{0, 0, -1};
    int energyRows = 50;
    float sinAngleScaler = 20;
    float sinScaler = 1.5f;
    std::vector<vx::Transform*> energyPoints;
    vx::Vector3 originalRotation;
    vx::Vector3 originalOffset;

    void Awake() override;

    /// Starts the sequence (the level's target was reached). A call while it runs is ignored:
    /// the level is won once.
    void UnlockNextLevelActions();
    bool IsRunning() const { return step != UnlockStep::Idle && step != UnlockStep::Done; }
    UnlockStep Step() const { return step; }
    /// Sequences run to the end since the scene was built.
    int CompletedCount() const { return completed; }
    /// A snake coming back to life while the sequence runs joins the frozen ones: it stands
    /// still and cannot lose until the last step frees everyone. Nothing when idle.
    void HoldRespawnedSnake(SnakeRefsCore& snake);
    /// Where row `row`'s orb of point `pointPosition` goes.
    vx::Vector3 EnergyPosition(const vx::Vector3& pointPosition, int row) const;

private:
    vx::Routine Sequence();
    void FreezeSnakes(bool freeze);
    void PlaceSnakes();
    void SetLosing(bool on);

    UnlockStep step = UnlockStep::Idle;
    int completed = 0;
    // The waits, fixed at wake-up.
    float lockZoomWait = 0, beforeWallWait = 0, wallMovementWait = 0, energyWait = 0, zoomInWait = 0;
};

} // namespace vexlo
