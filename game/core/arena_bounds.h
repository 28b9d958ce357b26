#pragma once
// The playable disc. Heads cannot leave it: a head that would cross the rim is put back on
// it, so a snake driven into the wall slides along it until it turns away. (The walls' colliders
// exist for the computer snakes' rays; nothing in the physics stops a kinematic head.)

#include "engine/math/vector3.h"

namespace vexlo {

class ArenaBounds {
public:
    /// A radius of 0 or less means no bound.
    static void Set(const vx::Vector3& center, float radius);
    static void Clear() { Set(vx::Vector3(), 0); }
    static float Radius();
    static vx::Vector3 Center();
    /// `position` moved onto the disc (its y untouched) when it lies outside.
    static vx::Vector3 Clamp(const vx::Vector3& position);
};

} // namespace vexlo
