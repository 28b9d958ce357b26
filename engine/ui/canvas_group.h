#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for a whole subtree. Values
// multiply (alpha) or AND (the flags) down the hierarchy unless a group ignores its
// parents; a disabled group has no effect.

#include "engine/scene/component.h"

namespace vx {

class CanvasGroup : public Behaviour
{
public:
    CanvasGroup() { kinds = KindCanvasGroup; }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// Whether selectables on `object` may be used, from the groups above it (itself included).
    static bool GroupsAllowInteraction(const GameObject& object);
};

} // namespace vx
