#pragma once
// VisibleJoystickModule: shows or hides the alternative touch stick in one variant.

#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// Shows or hides the camera object of the alternative touch-stick input, only while the
/// visible-joystick variant is on.
class VisibleJoystickModule : public vx::Behaviour {
public:
    /// The cohort "VisibleJoystickV1" turns it on.
    static inline bool isFeatureEnabled = false;
    ManagersRefs* managersRefs = nullptr;

    /// Does nothing unless `isFeatureEnabled`.
    void TryShowJoystick(bool showIt);
};

} // namespace vexlo
