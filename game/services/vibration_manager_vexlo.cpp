/*
 * Turns game moments into haptics: a moment method checks its own switch, where it has one, and
 * then goes through TryPlay. Awake and OnDestroy pair one initialisation of the haptic engine with
 * one release.
 */
#include "game/services/vibration_manager_vexlo.h"

#include "game/services/zarnik_settings.h"

namespace vexlo {

void VibrationManagerVexlo::Awake()
{
    vx::Haptics::Initialize();
    holdsHaptics = true;
}

void VibrationManagerVexlo::OnDestroy()
{
    // Without a matching Awake there is nothing to give back, so the release is skipped.
    if (!holdsHaptics) return;
    holdsHaptics = false;
    vx::Haptics::Release();
}

bool VibrationManagerVexlo::TryPlay(vx::HapticKind kind)
{
    // Both conditions are read at every call, so a changed setting counts from the next moment on.
    if (!ZarnikSettings::isVibrationOn || !vx::Haptics::IsSupported()) return false;
    vx::Haptics::Play(kind);
    return true;
}

void VibrationManagerVexlo::ItemVibrate()
{
    TryPlay(vx::HapticKind::Success);
}

void VibrationManagerVexlo::KillVibrate()
{
    if (vibrateOnKill) TryPlay(vx::HapticKind::Success);
}

void VibrationManagerVexlo::ExtraHitCancelledVibrate()
{
    if (vibrateOnKill) TryPlay(vx::HapticKind::Success);
}

void VibrationManagerVexlo::DestroyedVibrate()
{
    if (vibrateOnDestroyed) TryPlay(vx::HapticKind::Failure);
}

void VibrationManagerVexlo::CollectEnergyVibrate()
{
    if (vibrateOnCollectEnergy) TryPlay(vx::HapticKind::LightImpact);
}

} // namespace vexlo
