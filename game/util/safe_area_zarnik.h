#pragma once
// SafeAreaZarnik: keeps a panel inside the part of the screen that notches and rounded corners
// leave free, by anchoring it to the screen's safe area. It refits at start and once more after
// a delay (phones report the final safe area late), or every frame when asked to.

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace vx {
class RectTransform;
}

namespace vexlo {

class SafeAreaZarnik : public vx::Behaviour
{
public:
    vx::RectTransform* Panel = nullptr;
    bool refreshOnStartAndAfterDelay = true;
    float delayInSecondsV1 = 2;
    bool refreshEveryUpdate = false;
    vx::Rect LastSafeArea{0, 0, 0, 0};
    bool ConformX = true;
    bool ConformY = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Applies the safe area when it differs from the last one applied.
    void Refresh();
    /// The screen's safe area in pixels.
    vx::Rect GetSafeArea() const;
    /// Anchors the panel to `r` (pixels); an axis that does not conform spans the whole screen.
    void ApplySafeArea(const vx::Rect& r);
};

} // namespace vexlo
