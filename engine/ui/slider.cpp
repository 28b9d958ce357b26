/*
 * Keeps one value and mirrors it into the anchors of the fill and handle. Pointer input becomes a
 * fraction of the track, then a value, and goes through the same Apply as calls from code. Apply
 * clamps, stores, redraws and finally notifies.
 */
#include "engine/ui/slider.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace vx {

float Slider::Clamp(float v) const
{
    // The limits are ordered first, so a slider with minValue above maxValue still clamps
    // correctly.
    const float lo = Mathf::Min(minValue, maxValue), hi = Mathf::Max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::Apply(float v, bool notify)
{
    v = Clamp(v);
    const bool changed = v != current;
    current = v;
    // Redrawn before the event, so listeners find the value and visuals already updated. It runs
    // even for an unchanged value, because the limits or direction may differ.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(current);
}

void Slider::SetValue(float v)
{
    Apply(v, true);
}
void Slider::SetValueWithoutNotify(float v)
{
    Apply(v, false);
}

float Slider::normalizedValue() const
{
    // An empty range has no meaningful fraction, so it is shown as 0.
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    return Mathf::InverseLerp(minValue, maxValue, current);
}

void Slider::SetNormalizedValue(float t)
{
    SetValue(Mathf::Lerp(minValue, maxValue, t));
}

void Slider::UpdateVisuals()
{
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float t = normalizedValue();
    if (fillRect) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        // At t = 0.25 the fill spans 0 to 0.25 along the axis, or 0.75 to 1 when reversed. The
        // other axis stays fully stretched.
        if (reversed)
            lo[axis] = 1 - t;
        else
            hi[axis] = t;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        // Equal anchors on this axis pin the handle to a point, leaving its length to sizeDelta.
        lo[axis] = hi[axis] = reversed ? 1 - t : t;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

void Slider::SetFromPointer(Vector2 screenPoint)
{
    // The track is the handle's (or fill's) parent, else the slider itself.
    const RectTransform* track = GetComponent<RectTransform>();
    const RectTransform* part = handleRect ? handleRect : fillRect;
    if (part && part->transform().parent())
        if (const RectTransform* p = part->transform().parent()->gameObject().GetComponent<RectTransform>())
            track = p;
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(screenPoint, local)) return;
    const Rect r = track->rect();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.width : r.height;
    if (extent <= 0) return;
    // Local coordinates start at the pivot, so the rectangle's own edge is subtracted. With r.x =
    // -50 and width 200, local x 100 gives 0.75, which RightToLeft turns into 0.25.
    float t = horizontal ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
    t = Mathf::Clamp01(t);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e)
{
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Limits may have been assigned directly since the value was set, so it is brought into range
    // here without raising onValueChanged.
    current = Clamp(current);
    UpdateVisuals();
}

} // namespace vx
