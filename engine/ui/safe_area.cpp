/*
 * Turns the screen's safe area from pixels into fractional anchors. Refresh skips the work while
 * the area and screen size match the last fit, which Apply records.
 */
#include "engine/ui/safe_area.h"

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace vx {

void SafeArea::Refresh()
{
    const Rect area = Screen::safeArea();
    // The screen size counts too: the anchors are fractions of it, so an unchanged area on a
    // resized screen still needs refitting.
    if (area == lastArea && lastWidth == Screen::width() && lastHeight == Screen::height()) return;
    Apply(area);
}

void SafeArea::Apply(const Rect& area)
{
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) {
        Log::ErrorFormat("SafeArea: '{0}' has no RectTransform", name());
        SetEnabled(false);
        return;
    }
    lastArea = area;
    lastWidth = Screen::width();
    lastHeight = Screen::height();
    const float w = float(lastWidth), h = float(lastHeight);
    Rect r = area;
    if (!conformX) {
        r.x = 0;
        r.width = w;
    }
    if (!conformY) {
        r.y = 0;
        r.height = h;
    }
    // On a 1000 pixel wide screen, an area from 50 to 950 gives anchors 0.05 and 0.95; zero size
    // delta adds no margin.
    rt->anchorMin = {r.x / w, r.y / h};
    rt->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
    rt->sizeDelta = Vector2::zero();
    rt->SetAnchoredPosition(Vector2::zero());
}

} // namespace vx
