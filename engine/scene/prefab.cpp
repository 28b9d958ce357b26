/*
 * Builds a template's object tree in the current world, then parents and places it, with the build
 * batch open until return so nothing wakes half set up.
 */
#include "engine/scene/prefab.h"

#include "engine/scene/runtime.h"

namespace vx {

GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent)
{
    World& world = CurrentWorld();
    BuildBatch batch(world);
    GameObject& root = prefab.build(world);
    if (parent) root.transform().SetParent(parent, false);
    // Comes after parenting, so the parent cannot alter the requested world pose.
    root.transform().SetPositionAndRotation(position, rotation);
    return root;
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent)
{
    World& world = CurrentWorld();
    BuildBatch batch(world);
    GameObject& root = prefab.build(world);
    if (parent) root.transform().SetParent(parent, false);
    return root;
}

} // namespace vx
