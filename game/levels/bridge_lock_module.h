#pragma once
// BridgeLockModule: the lock wall across the closed bridge, showing the level's name and the
// share of its target collected.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace vx {
class Image;
class Slider;
class Text;
class Transform;
} // namespace vx

namespace vexlo {

/// The unlock sequence sinks `lockArtParent`; showing the lock raises it back to `localPosNormal`.
class BridgeLockModule : public vx::Behaviour
{
public:
    vx::Text* LevelLabel = nullptr;
    vx::Slider* slider = nullptr;
    vx::Image* lockImage = nullptr;
    vx::Transform* lockArtParent = nullptr;
    vx::Vector3 localPosNormal;

    /// Shows the wall at its raised position.
    void ShowLock();
    void HideLock();
};

} // namespace vexlo
