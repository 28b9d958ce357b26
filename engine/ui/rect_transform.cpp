/*
 * Resolves anchors, pivot and size into a frame: a size plus a transform from pivot-centred local
 * units to screen pixels. ComputeFrame and ParentFrame call each other up the hierarchy until a
 * root canvas or a parent without a RectTransform ends the climb. Frames are not cached, so a
 * change shows in the next query, but each query costs a walk up the parents.
 */
#include "engine/ui/rect_transform.h"

#include "engine/input/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace vx {
namespace {

// The local frame of the object: translation to the pivot, z rotation and x/y scale, from
// the images of the local axes under the full 3D rotation (so only its z part matters).
Affine2D LocalMatrix(const Transform& t, Vector2 pivotPosition)
{
    const Vector3 s = t.localScale();
    const Vector3 xAxis = t.localRotation() * Vector3{1, 0, 0};
    const Vector3 yAxis = t.localRotation() * Vector3{0, 1, 0};
    // The first pair is the image of local x, the second that of local y: a quarter turn with
    // scale (2, 3) gives (0, 2) and (-3, 0).
    return {xAxis.x * s.x, xAxis.y * s.x, yAxis.x * s.y, yAxis.y * s.y, pivotPosition.x, pivotPosition.y};
}

} // namespace

Vector2 RectTransform::anchoredPosition() const
{
    const Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p)
{
    // Layout uses only x and y, so the existing z is carried over.
    const Vector3 old = transform().localPosition();
    transform().SetLocalPosition(Vector3{p.x, p.y, old.z});
}

RectTransform::Frame RectTransform::ParentFrame() const
{
    const Transform* parent = transform().parent();
    if (parent)
        if (const RectTransform* prt = parent->gameObject().GetComponent<RectTransform>())
            return prt->ComputeFrame();
    // Outside any canvas: the screen, in pixels.
    return Frame{Affine2D{}, Vector2{float(Screen::width()), float(Screen::height())}, Vector2::zero()};
}

RectTransform::Frame RectTransform::ComputeFrame() const
{
    // A root canvas fills the screen whatever its own anchors, sizeDelta and local transform say.
    // At scale 2 a 1920 x 1080 screen is 960 x 540 units.
    if (const Canvas* c = GetComponent<Canvas>(); c && c->isRootCanvas()) {
        const float scale = c->scaleFactor();
        const Vector2 size{float(Screen::width()) / scale, float(Screen::height()) / scale};
        return Frame{Affine2D::Scale(scale) * Affine2D::Translation(pivot * size), size, pivot};
    }
    const Frame parent = ParentFrame();
    const Vector2 parentMin = -(parent.pivot * parent.size);
    const Vector2 aMin = parentMin + anchorMin * parent.size;
    const Vector2 aMax = parentMin + anchorMax * parent.size;
    // sizeDelta is added to the anchor span: in a parent 400 wide, anchors 0 to 1 with sizeDelta
    // -20 give 380, while equal anchors give sizeDelta itself.
    const Vector2 size = (aMax - aMin) + sizeDelta;
    const Vector2 pivotPosition = aMin + (aMax - aMin) * pivot + anchoredPosition();
    return Frame{parent.toScreen * LocalMatrix(transform(), pivotPosition), size, pivot};
}

Rect RectTransform::rect() const
{
    const Frame f = ComputeFrame();
    // The pivot is the local origin, so a 100-wide rectangle with pivot 0.25 spans x from -25 to
    // 75.
    return Rect{-(f.pivot * f.size), f.size};
}

Affine2D RectTransform::LocalToScreen() const
{
    return ComputeFrame().toScreen;
}

void RectTransform::GetScreenCorners(Vector2 out[4]) const
{
    const Frame f = ComputeFrame();
    const Vector2 lo = -(f.pivot * f.size);
    const Vector2 hi = lo + f.size;
    // Order is bottom-left, top-left, top-right, bottom-right in local terms; rotation can put
    // them elsewhere on screen.
    out[0] = f.toScreen.Apply(lo);
    out[1] = f.toScreen.Apply({lo.x, hi.y});
    out[2] = f.toScreen.Apply(hi);
    out[3] = f.toScreen.Apply({hi.x, lo.y});
}

Rect RectTransform::ScreenRect() const
{
    Vector2 c[4];
    GetScreenCorners(c);
    // Bounds all four corners, so a rotated element gets the upright box around it, larger than
    // the element itself.
    Vector2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = Vector2::Min(lo, c[i]);
        hi = Vector2::Max(hi, c[i]);
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const
{
    return ComputeFrame().toScreen.InverseApply(screenPoint, local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    const Frame f = ComputeFrame();
    Vector2 p;
    // Testing in local space keeps the check exact for rotated elements; if the inverse mapping
    // fails, the point counts as outside.
    if (!f.toScreen.InverseApply(screenPoint, p)) return false;
    const Vector2 lo = -(f.pivot * f.size);
    // Edges included on every side, so adjacent elements share their border pixel.
    return p.x >= lo.x && p.x <= lo.x + f.size.x && p.y >= lo.y && p.y <= lo.y + f.size.y;
}

float RectTransform::localRotationZ() const
{
    return transform().localEulerAngles().z;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Frame parent = ParentFrame();
    // Inverts the size formula in ComputeFrame: for width 300 in a parent 400 wide with anchors
    // 0.25 to 0.75, sizeDelta becomes 300 - 200 = 100.
    sizeDelta[i] = size - parent.size[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::Stretch()
{
    anchorMin = Vector2::zero();
    anchorMax = Vector2::one();
    sizeDelta = Vector2::zero();
    SetAnchoredPosition(Vector2::zero());
}

void RectTransform::Place(Vector2 anchor, Vector2 size, Vector2 position)
{
    // The pivot follows the anchor, so anchor (1, 1) at position zero puts the element's top right
    // corner on the parent's.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivotScreenPosition(Vector2 screenPoint)
{
    const Frame parent = ParentFrame();
    Vector2 p;
    // Works in the parent's frame because the anchored position is measured there. A failed
    // inverse leaves the element where it was.
    if (!parent.toScreen.InverseApply(screenPoint, p)) return;
    const Vector2 parentMin = -(parent.pivot * parent.size);
    const Vector2 aMin = parentMin + anchorMin * parent.size;
    const Vector2 aMax = parentMin + anchorMax * parent.size;
    // Solves ComputeFrame's pivotPosition for the anchored position, so the two formulas must
    // change together.
    SetAnchoredPosition(p - (aMin + (aMax - aMin) * pivot));
}

Canvas* RectTransform::rootCanvas() const
{
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

} // namespace vx
