#pragma once
// ArcadeStartLongerActions: the levels mode's share of a longer start: the level begins part
// filled.

#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// Runs after a watched longer-start advert, once the normal start and the longer start ran.
class ArcadeStartLongerActions : public vx::Behaviour
{
public:
    /// A longer start fills part of the level (the default game's value; a levels cohort may
    /// switch it off).
    static inline bool startLongerEnabled = true;

    ManagersRefs* managersRefs = nullptr;

    /// While the levels mode is on and `startLongerEnabled`: the level's collected points become
    /// the longer start's percentage of its target, and the bars and the target test follow (a
    /// longer start of 100 % or more wins the level at once).
    void TryStartLongerActions();
};

} // namespace vexlo
