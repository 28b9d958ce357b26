#pragma once
// The playable disc. Heads cannot leave it: at the rim a head keeps only the part of its step
// along the wall, so a snake driven into the wall at an angle slides along it, and one driven
// straight at it waits there until it turns. (The walls' colliders exist for the computer
// snakes' rays; nothing in the physics stops a kinematic head.)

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
