#pragma once
// WorldLabelTracker: keeps a screen panel over a point of the scene (the lock wall's level name
// and progress), and hides it when the point is off screen or its object is hidden.

#include "engine/scene/component.h"

namespace vx {
class GameObject;
class RectTransform;
class Transform;
} // namespace vx

namespace vexlo {

class ManagersRefs;

/// After every frame's updates `panel` sits at the main camera's projection of `target`; it
/// shows only while `target` is active, above the ground and in view.
class WorldLabelTracker : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    vx::Transform* target = nullptr;
    vx::GameObject* panelObject = nullptr;
    vx::RectTransform* panel = nullptr;
    /// Screen pixels above the projected point.
    float offsetY = 0;

    void LateUpdate() override;
};

} // namespace vexlo
