/*
 * Projects a world target to the screen and pins the pointer to an inset border along the
 * direction from the view's centre. Hiding disables the graphics rather than the object, so this
 * component can go on refreshing and show them again.
 */
#include "engine/ui/off_screen_indicator.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <vector>

namespace vx {

void OffScreenIndicator::LateUpdate()
{
    Refresh();
}

void OffScreenIndicator::Show(bool value)
{
    showing = value;
    std::vector<Graphic*>& graphics = graphicScratch;
    graphics.clear();
    gameObject().GetComponentsInChildren<Graphic>(graphics, true);
    for (Graphic* g : graphics)
        g->SetEnabled(value);
}

void OffScreenIndicator::Refresh()
{
    Camera* cam = camera ? camera : Camera::main();
    RectTransform* rt = GetComponent<RectTransform>();
    if (!target || !cam || !rt || target->IsDestroyed()) {
        Show(false);
        return;
    }
    const Vector3 world = target->position();
    if (cam->IsVisible(world)) {
        Show(false);
        return;
    }
    const Rect view = cam->pixelRect();
    const Vector2 centre = view.center();
    const Vector3 s = cam->WorldToScreenPoint(world);
    Vector2 dir = Vector2{s.x, s.y} - centre;
    if (s.z < 0) dir = -dir;
    if (dir.sqrMagnitude() < 1e-12f) dir = Vector2::down(); // straight behind: point down

    const float padX = padding;
    const float padY = verticalPadding >= 0 ? verticalPadding : padding;
    // Padding wider than half the view gives zero, which holds the pointer on the centre line
    // instead of flipping it across.
    const float halfW = Mathf::Max(view.width * 0.5f - padX, 0.0f);
    const float halfH = Mathf::Max(view.height * 0.5f - padY, 0.0f);
    // Scale the direction until it first touches a side of the inset rectangle.
    float t = Mathf::Infinity;
    // The nearer side wins: half extents 350 by 250 and direction (700, 100) give min(0.5, 2.5) =
    // 0.5, so the pointer sits at (350, 50) from the centre. Near-zero components are skipped to
    // avoid dividing by them.
    if (std::fabs(dir.x) > 1e-6f) t = Mathf::Min(t, halfW / std::fabs(dir.x));
    if (std::fabs(dir.y) > 1e-6f) t = Mathf::Min(t, halfH / std::fabs(dir.y));
    if (t == Mathf::Infinity) t = 0;
    rt->SetPivotScreenPosition(centre + dir * t);
    // Atan2 measures from +x but the art points along +y; a target straight to the right gives 0 -
    // 90 = -90 degrees.
    const float angle = Mathf::Atan2(dir.y, dir.x) * Mathf::Rad2Deg - 90.0f;
    transform().SetLocalEulerAngles({0, 0, angle});
    Show(true);
}

} // namespace vx
