#pragma once
// DoSomethingAtTapX: runs scene-configured actions at the N-th tap on the screen.

#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <vector>

namespace vexlo {

/// Counts taps (a first touch beginning, or the left mouse button pressed) while enabled; when
/// the count reaches `targetTap` it runs `onTargetReached` and disables itself. Taps on the GUI
/// are ignored with `ignoreGUITaps`, and all taps during the first `ignoreDuration` seconds
/// after the scene load.
class DoSomethingAtTapX : public vx::Behaviour {
public:
    std::string help = "calls a method when the tap count reaches x";
    std::string help1 = "works with mouse & touches";
    int targetTap = 1;
    bool ignoreGUITaps = true;
    float ignoreDuration = 0;
    std::vector<std::function<void()>> onTargetReached;
    int tapCount = 0;

    void Update() override;
    /// Restarts the count and enables the component.
    void ResetTapCountAndEnable();
};

} // namespace vexlo
