#pragma once
// Canvas: the root of a tree of UI elements drawn over the game as a screen-space overlay.
// Canvases draw and take pointers in ascending sortingOrder (the highest is on top; equal
// orders: the one created later is on top). A disabled canvas (or one on an inactive object)
// draws nothing and takes no pointer; a canvas nested in another is laid out and sorted as
// part of its parent's tree, but disabling it still hides its subtree.

#include "engine/scene/component.h"

#include <vector>

namespace vx {

enum class RenderMode { ScreenSpaceOverlay };

class Canvas : public Behaviour
{
public:
    Canvas() { kinds = KindCanvas; }
    int sortingOrder = 0;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    /// Canvas units to pixels: from a CanvasScaler on the same object, else 1. Nested
    /// canvases use their root's.
    float scaleFactor() const;
    /// True when no ancestor holds a canvas.
    bool isRootCanvas() const;
    Canvas* rootCanvas();

    /// Enabled root canvases of the current runtime in drawing order (bottom first).
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vx
