/*
 * Walks from the object up to the root and refuses at the first enabled group that is not
 * interactable.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/game_object.h"

namespace vx {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object)
{
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!g->interactable) return false;
        // Tested after the group's own flag, so a group that ignores its parents still counts
        // itself.
        if (g->ignoreParentGroups) break;
    }
    return true;
}

} // namespace vx
