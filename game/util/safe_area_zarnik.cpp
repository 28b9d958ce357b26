/*
 * Turns the screen's safe area from pixels into panel anchors. Awake finds the panel and schedules
 * the delayed refit, Start does the immediate one, and Update either refits every frame or
 * switches the component off. Refresh leaves the anchors alone while the area is unchanged.
 */
#include "game/util/safe_area_zarnik.h"

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/timer/timer.h"
#include "engine/ui/rect_transform.h"

namespace vexlo {

void SafeAreaZarnik::Awake()
{
    // Added to a running scene, it wakes before its builder can hand it the panel: it is the
    // object's own rectangle.
    if (!Panel) Panel = GetComponent<vx::RectTransform>();
    if (!Panel) {
        vx::Log::Error("Cannot apply safe area - no RectTransform found on " + gameObject().name());
        SetEnabled(false);
        return;
    }
    if (refreshOnStartAndAfterDelay)
        vx::Timer::Register(
            delayInSecondsV1, [this] { Refresh(); }, {}, false, true, this);
}

void SafeAreaZarnik::Start()
{
    if (refreshOnStartAndAfterDelay) Refresh();
}

void SafeAreaZarnik::Update()
{
    if (refreshEveryUpdate)
        Refresh();
    else
        SetEnabled(false);
}

vx::Rect SafeAreaZarnik::GetSafeArea() const
{
    return vx::Screen::safeArea();
}

void SafeAreaZarnik::Refresh()
{
    if (!Panel) return;
    const vx::Rect area = GetSafeArea();
    // Only the area is compared, so after changing ConformX or ConformY call ApplySafeArea
    // directly.
    if (area.x == LastSafeArea.x && area.y == LastSafeArea.y && area.width == LastSafeArea.width &&
        area.height == LastSafeArea.height)
        return;
    ApplySafeArea(area);
}

void SafeAreaZarnik::ApplySafeArea(const vx::Rect& area)
{
    LastSafeArea = area;
    if (!Panel) return;
    const float w = float(vx::Screen::width());
    const float h = float(vx::Screen::height());
    // Guards the divisions below.
    if (w <= 0 || h <= 0) return;
    vx::Rect r = area;
    if (!ConformX) {
        r.x = 0;
        r.width = w;
    }
    if (!ConformY) {
        r.y = 0;
        r.height = h;
    }
    // On a 1000 by 2000 screen, an area starting at y 100 with height 1800 gives vertical anchors
    // 0.05 and 0.95.
    Panel->anchorMin = vx::Vector2(r.x / w, r.y / h);
    Panel->anchorMax = vx::Vector2((r.x + r.width) / w, (r.y + r.height) / h);
}

} // namespace vexlo
