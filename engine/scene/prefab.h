#pragma once
// Object templates: a named factory that builds an object tree. Instantiate runs the factory
// inside a build batch, so the factory sets every field before anything in the copy wakes.

#include "engine/math/math.h"

#include <functional>
#include <string>

namespace vx {

class GameObject;
class Transform;
class World;

struct Prefab {
    std::string name;
    /// Builds the tree and returns its root (created in `world`, at the origin, active).
    std::function<GameObject&(World& world)> build;
};

/// Builds a copy of the template at a world pose, under `parent` when given.
GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

} // namespace vx
