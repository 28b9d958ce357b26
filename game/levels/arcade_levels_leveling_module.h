#pragma once
// ArcadeLevelsLevelingModule: the levels mode's count of the energy the player eats towards the
// selected level's target, and the win when the target is reached.

#include "engine/scene/component.h"

#include <string>

namespace vexlo {

class ManagersRefs;
class ThreeMinLevelsManager;
struct LevelData;

/// One per game scene. Points count from the start of a game until the target is reached; the
/// win pauses counting until the next start, so a level is won once per game. The win selects
/// and saves the next level at once, before the player crosses the bridge, so a death after
/// the win keeps it.
class ArcadeLevelsLevelingModule : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    float collectedPoints = 0;
    bool levelUpdatesPaused = false;
    LevelData* selectedLevel = nullptr;
    int selectedLevelTargetPoints = 0;

    void Start() override;

    /// Counts `points` of an orb the local player ate (0 only re-tests the target), updates the
    /// bars and tries the win. Ignored while paused.
    void CollectEnergy(int points);
    /// Reads the selected level and its target from the levels manager.
    void UpdateSelectedLevel();
    /// The win, when not paused and the collected points are not below the target: pauses
    /// counting, names the won level on the level-complete screen, marks it completed, unlocks,
    /// selects and saves the next level (a procedural level counts its number up and stays) and
    /// starts the unlock sequence.
    void TryUpdateLevel();
    /// Writes the level's name and progress on the loss screen, unless the level was won.
    void TryUpdateLossScreen();
    int GetSelectedLevelTargetPoints() const { return selectedLevelTargetPoints; }
    /// The collected share of the target (0 without a target).
    float ProgressRatio() const;

private:
    ThreeMinLevelsManager* Levels() const;
};

} // namespace vexlo
