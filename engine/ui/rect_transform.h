#pragma once
// RectTransform: the rectangle of a UI element, placed inside its parent's rectangle by
// anchors, pivot, size delta and anchored position, then rotated (z) and scaled by the
// object's Transform.
//
// Units are canvas units: screen pixels divided by the canvas's scale factor. Layout is
// computed on demand from the current fields, the hierarchy and the screen size, so it is
// right for any screen at any moment and needs no per-frame pass.
//
// The anchored position is the object's Transform localPosition (x, y): tweens that move a
// UI object locally move it on screen. A root canvas's rectangle always covers the screen;
// an element outside any canvas is laid out against the screen in pixels.

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/ui/affine2d.h"

namespace vx {

class Canvas;

class RectTransform final : public Component
{
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    /// The local rectangle, relative to the pivot, in canvas units before scaling.
    Rect rect() const;
    /// Local canvas units to screen pixels (parents, rotation, scale and canvas included).
    Affine2D LocalToScreen() const;
    /// Screen corners in pixels: bottom-left, top-left, top-right, bottom-right.
    void GetScreenCorners(Vector2 out[4]) const;
    /// Axis-aligned bounds of the corners, in pixels.
    Rect ScreenRect() const;
    /// Screen pixel to this element's local coordinates; false when degenerate (zero scale).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// z rotation in degrees from the object's local rotation.
    float localRotationZ() const;

    /// Sets sizeDelta so the size along `axis` is `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors at the parent's corners with no offset: fills the parent.
    void Stretch();
    /// Anchors and pivot to one point of the parent (0..1 each axis), at `position` from it.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = Vector2::zero());
    /// Moves the anchored position so the pivot lands on a screen pixel.
    void SetPivotScreenPosition(Vector2 screenPoint);

    /// The canvas this element is laid out in (the root of its canvas chain), or null.
    Canvas* rootCanvas() const;

private:
    struct Frame
    {
        Affine2D toScreen; // local (pivot at the origin) to pixels
        Vector2 size;
        Vector2 pivot;
    };
    Frame ComputeFrame() const;
    Frame ParentFrame() const;
};

} // namespace vx
