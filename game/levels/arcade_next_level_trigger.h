#pragma once
// ArcadeNextLevelTrigger: the level end at the far side of the open bridge, the level-complete
// screen and the way back to the main menu.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vx {
class Collider;
class GameObject;
} // namespace vx

namespace vexlo {

class ManagersRefs;

/// Two volumes end the level when the local player's head enters them: the immediate one at
/// once, the delayed one after `loadingNextLevelDelay` seconds of real time. The level ends
/// once per opened bridge (`isUsed`); the unlock sequence re-arms it with ActivateAndReset.
class ArcadeNextLevelTrigger : public vx::Behaviour
{
public:
    /// An interstitial advert plays on the level-complete tap (the default game's value; the
    /// levels cohorts may switch it off).
    static inline bool showAdOnLevelEnd = true;

    ManagersRefs* managersRefs = nullptr;
    vx::GameObject* immediateTriggerGO = nullptr;
    vx::GameObject* delayedTriggerGO = nullptr;
    vx::GameObject* shopSkinsTrigger = nullptr;
    float loadingNextLevelDelay = 1.0f;
    bool awakeDisableTriggerGO = true;
    bool isUsed = false;
    bool immediatlyLevelComplete = false;
    vx::TimerHandle timer;

    void Awake() override;

    /// Bound to the volumes. Only the local player's head back collider counts, and only before
    /// the level ended; a pending delayed end is replaced.
    void ImmediateOnTriggerEnter(vx::Collider& other);
    void DelayedOnTriggerEnter(vx::Collider& other);
    /// Shows or hides the three volumes.
    void ActivateTriggers(bool on);
    /// Arms the level end for a newly opened bridge.
    void ActivateAndReset();
    /// The level end: the player stops, the game is saved, the HUD goes and the level-complete
    /// screen comes with LevelCompleteTapActions as its tap.
    void LevelCompleteActions();
    /// The screen's tap: an interstitial first when `showAdOnLevelEnd`, then the main menu.
    void LevelCompleteTapActions();
    /// Back to the main menu: the player's snake is cut back without dropping energy, its points
    /// and the progress score are cleared, and the menu, tip and menu snake come back.
    void ShowMainMenuActions();

private:
    bool Counts(vx::Collider& other) const;
    void OnVolumeEntered(vx::Collider& other, bool immediate);
};

/// On each of the two volumes: hands a head entering it to the trigger.
class ArcadeNextLevelVolume : public vx::Behaviour
{
public:
    ArcadeNextLevelTrigger* trigger = nullptr;
    bool immediate = true;

    void OnTriggerEnter(vx::Collider& mine, vx::Collider& other) override;
};

} // namespace vexlo
