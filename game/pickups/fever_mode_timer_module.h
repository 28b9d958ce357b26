#pragma once
// FeverModeTimerModule: the local player's fever gauge. Kills and orbs fill it, time drains it;
// fever starts when it reaches the top and ends when it has drained or when a crash costs the
// fever instead of the life.

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/variants/variant_switches.h"

namespace vexlo {

class ManagersRefs;
class FeverTimerGUIModule;

/// The gauge holds seconds. Frame by frame, while it holds any:
///   gauge -= (in fever decreaseSpeedInSecondsFeverMode, else decreaseSpeedInSeconds) * frame time
///   gauge <= 0 in fever -> CancelFeverMode(); then the ring is aimed at gauge / maxSeconds.
/// Gains (AddSeconds) clamp at maxSeconds; reaching it outside fever starts fever. Gains while
/// the player is dead are ignored.
class FeverModeTimerModule : public vx::Behaviour
{
public:
    /// The fever cohorts switch the feature on; without it nothing here ever runs.
    static bool IsFeatureEnabled() { return VariantSwitches::feverEnabled; }

    ManagersRefs* managersRefs = nullptr;
    float decreaseSpeedInSeconds = 0.5f;
    float decreaseSpeedInSecondsFeverMode = 0.75f;
    float maxSeconds = 3.5f;
    float secondsIncreasePerKill = 3;
    float secondsIncreasePerKillFever = 1.75f;
    vx::Color feverModeColor{1, 0, 0, 1};
    vx::Color normalColor{0, 1, 1, 1};
    vx::Color increaseColor{0, 1, 0, 1}; // kept for the designers; nothing uses it
    float secondsIncreasePerEnergy = 0.011f;
    float secondsIncreasePerEnergyFever = 0.012f;
    float shakeScaler = 0.5f;
    float shakeDuration = 0.25f;
    vx::Color crashedScoreUpColor{1, 0, 0, 1};
    float crashedScoreUpMovementDuration = 0.25f;
    float crashedScoreUPStillDuration = 1.15f;
    float secondsAccumulator = 0;

    /// Fevers started and crashes that cost one, so far (the state dump reads them).
    int feverCount = 0;
    int crashCount = 0;

    static constexpr const char* kCrashedText = "Crashed !";
    /// The shield left after fever ends by draining or by a crash.
    static constexpr float kAfterFeverInvincibility = 2;
    static constexpr float kAfterFeverGlowFade = 0.5f;

    bool IsFeverModeActive() const { return isFeverModeActive; }

    /// Shows the gauge on the local player's head when the feature is on.
    void Start() override;
    void Update() override;

    /// A kill by the local player (feature on only).
    void TryRegisterKill();
    /// An orb eaten by the local player.
    void RegisterEnergy();
    /// The local player's shield absorbed a crash: in fever, the fever pays for it ("Crashed !").
    void TryRegisterPlayerInvincibleLost();
    void AddSeconds(float seconds);
    /// Ends fever: gauge empty, effects off, 2 s of shield with the glow fading over 0.5 s.
    void CancelFeverMode();
    /// The player died or lost the game: a running fever ends at once with its effects, and no
    /// shield is given to the dead snake (a revive or the next game brings its own).
    void CancelFeverOnPlayerLoss();
    void UpdateTimerGUI();

private:
    FeverTimerGUIModule* PlayerGauge() const;
    bool PlayerIsDestroyed() const;
    bool isFeverModeActive = false;
};

/// The fever timer of `refs` (or the scene's registry), or null when fever mode is not in the scene.
FeverModeTimerModule* FeverTimer(const ManagersRefs* refs);

} // namespace vexlo
