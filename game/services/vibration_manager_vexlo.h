#pragma once
// VibrationManagerVexlo: the haptic feedback of the game's key moments.

#include "engine/haptics/haptics.h"
#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// Each moment plays its haptic only while the player's switch (ZarnikSettings::isVibrationOn)
/// is on, the device supports haptics and the moment's own switch (if it has one) is on;
/// otherwise nothing reaches the device at all.
///
/// | operation                | own switch             | haptic       |
/// |--------------------------|------------------------|--------------|
/// | ItemVibrate              | none                   | success      |
/// | KillVibrate              | vibrateOnKill          | success      |
/// | ExtraHitCancelledVibrate | vibrateOnKill          | success      |
/// | DestroyedVibrate         | vibrateOnDestroyed     | failure      |
/// | CollectEnergyVibrate     | vibrateOnCollectEnergy | light impact |
///
/// It holds the device's haptic engine from its creation to its destruction.
class VibrationManagerVexlo : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    bool vibrateOnDestroyed = true;
    bool vibrateOnKill = true;
    bool vibrateOnCollectEnergy = true;

    void Awake() override;
    void OnDestroy() override;

    /// The local player picked up a power-up item, or completed a level.
    void ItemVibrate();
    /// The local player killed a snake (in sight, when kills out of sight give no feedback).
    void KillVibrate();
    /// Fever mode's extra hit saved the player and is used up.
    void ExtraHitCancelledVibrate();
    /// The local player's snake died.
    void DestroyedVibrate();
    /// The local player ate an energy orb.
    void CollectEnergyVibrate();

    /// Plays `kind` when the player's switch is on and the device supports haptics: the one gate
    /// for every haptic of the game, the plain vibrations of other screens included. True when
    /// it played.
    static bool TryPlay(vx::HapticKind kind);

private:
    bool holdsHaptics = false;
};

} // namespace vexlo
