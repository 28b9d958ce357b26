#pragma once
// ArcadePerformanceIntensiveActions: the expensive preparation of the next arena, done while the
// level-complete or loss screen hides the scene.

#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// Both taps build the next arena when its skin changed, then clean up memory.
class ArcadePerformanceIntensiveActions : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;

    void LevelCompleteTapActions() { Run(); }
    void LossTapActions() { Run(); }

private:
    void Run();
};

} // namespace vexlo
