/*
 * Sets physics options from two sources: a remote setting copied into a static flag on
 * SnakeBodyPart, and a pair of methods that hand transform synchronisation either to a per-frame
 * helper or to the physics world.
 */
#include "game/variants/physics_switches.h"

#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/storage/remote_settings.h"
#include "game/core/constants_remote_settings_vexlo.h"
#include "game/snake/snake_body_part.h"

namespace vexlo {

void RemoteSettings_AddRigidbody::Awake()
{
    SnakeBodyPart::addRigidbodyStatic =
        vx::RemoteSettings::GetBool(ConstantsRemoteSettings_Vexlo::AddRigidbody, defaultAddRigidbody);
    vx::Log::Info(std::string("AddRigidbody remote settings = ") + (SnakeBodyPart::addRigidbodyStatic ? "True" : "False") +
                  " -----------------------");
}

void SyncTransformsHelper::Update() { vx::Physics::SyncTransforms(); }

void ABTest_SyncTransforms::EnableManualSyncTransforms()
{
    if (syncTransformsHelper) syncTransformsHelper->SetEnabled(true);
    vx::Physics::SetAutoSyncTransforms(false);
}

void ABTest_SyncTransforms::DisableManualSync()
{
    // A null helper is skipped, and automatic synchronisation still comes back on.
    if (syncTransformsHelper) syncTransformsHelper->SetEnabled(false);
    vx::Physics::SetAutoSyncTransforms(true);
}

} // namespace vexlo
