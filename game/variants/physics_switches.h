#pragma once
// The two physics switches outside the cohorts: whether body parts get physics bodies (a remote
// setting) and manual per-frame transform synchronisation (a debug tool).

#include "engine/scene/component.h"

namespace vexlo {

/// When created, reads the remote setting "AddRigidbody" (default true) into
/// SnakeBodyPart::addRigidbodyStatic, so it must be created before any snake builds its body.
class RemoteSettings_AddRigidbody : public vx::Behaviour {
public:
    static constexpr bool defaultAddRigidbody = true;
    void Awake() override;
};

/// While enabled, synchronises moved transforms into the physics world every frame.
class SyncTransformsHelper : public vx::Behaviour {
public:
    void Update() override;
};

/// Switches between the helper's manual synchronisation and the physics world's automatic one.
class ABTest_SyncTransforms : public vx::Behaviour {
public:
    SyncTransformsHelper* syncTransformsHelper = nullptr;
    /// Helper on, automatic synchronisation off.
    void EnableManualSyncTransforms();
    /// Helper off, automatic synchronisation on.
    void DisableManualSync();
};

} // namespace vexlo
