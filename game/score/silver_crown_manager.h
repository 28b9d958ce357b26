#pragma once
// SilverCrownManager: while the local player leads, the runner-up wears the silver crown; when
// the player stops leading it is hidden (the last owner stays recorded).

#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;
class SnakeRefsCore;

class SilverCrownManager : public vx::Behaviour
{
public:
    /// Off unless a cohort turns it on.
    static inline bool silverCrownEnabled = false;
    ManagersRefs* managersRefs = nullptr;
    bool isShown = false;
    SnakeRefsCore* owner = nullptr;

    /// Shows it on `second` when `best` is the local player, hides it otherwise (when enabled).
    void SilverCrownActions(SnakeRefsCore* best, SnakeRefsCore* second);
    void TryShowSilverCrown(SnakeRefsCore* newOwner);
    void TryHideSilverCrown();
};

} // namespace vexlo
