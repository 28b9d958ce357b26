#pragma once
// SecondChanceManager: the one revive per game that a watched rewarded video buys, and the
// step-by-step return of the points and kills the player had before dying.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <cstdint>

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;

/// The offer needs the feature on, a rewarded video available now and no revive yet this game;
/// play pressed for the next game clears the last condition.
class SecondChanceManager : public vx::Behaviour
{
public:
    /// The revive places the snake at a safe spot instead of the playfield centre.
    static inline bool respawnToSafePosition = false;
    static constexpr float kReviveInvincibleSeconds = 2;
    static constexpr int kSafePositionChecks = 8000;

    ManagersRefs* managersRefs = nullptr;
    float nearbyDistance = 15;
    int forLoopTries = 5000;
    bool secondChanceEnabled = true;
    bool secondChanceUsedThisRun = false;

    bool IsSecondChanceAvailable();
    /// The revive: the snake back at the centre (or a safe spot) with its points and kills,
    /// shielded for 2 s, the camera on it, and "You got a second chance !".
    void RewardedAdWatchedActions();
    void ResetSecondChanceUsedThisRun() { secondChanceUsedThisRun = false; }
    /// Sets the kill count (when at least 1) and adds the points in gains of 100, then the rest.
    void AddPointsAndKillsStepByStep(SnakeRefsCore* targetSnake, int64_t beforeDestructionPoints,
                                     int beforeDestructionKillCount);

    // Repositioning helpers for the debug tools; the revive does not use them.
    void MoveAllSnakesAwayFromPlayer();
    void MoveSnakeAwayFromPosition(SnakeRefsCore* targetSnake, const vx::Vector3& positionToAvoid);
    void MoveSnakeAwayFromGroundCenter(SnakeRefsCore* targetSnake);
    void MoveAllAIAwayFromCenter();

private:
    ManagersRefs* Refs() const;
};

} // namespace vexlo
