#pragma once
// SafeArea: keeps its RectTransform inside the part of the screen not covered by notches
// and rounded corners (Screen::safeArea), re-fitting whenever the screen or the safe area
// changes. Its parent should cover the whole screen (a canvas).

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace vx {

class SafeArea : public Behaviour
{
public:
    bool conformX = true;
    bool conformY = true;

    /// Fits now when the safe area or screen changed since the last fit.
    void Refresh();
    /// Anchors the rectangle to `area` (pixels) of the current screen.
    void Apply(const Rect& area);

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    Rect lastArea{-1, -1, -1, -1};
    int lastWidth = 0, lastHeight = 0;
};

} // namespace vx
