/*
 * Builds a ring with a knob inside it and turns pointer positions into a direction of length at
 * most 1. Pressed moves the ring under the pointer, Dragged measures the offset from the ring's
 * centre, and Released returns the knob and direction to zero.
 */
#include "engine/ui/touch_stick.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace vx {

void TouchStick::Awake()
{
    GameObject& ringObject = UI::CreateElement("StickRing", transform());
    ringImage = &ringObject.AddComponent<Image>();
    // Neither image is a raycast target, so they do not take pointer hits themselves.
    ringImage->raycastTarget = false;
    GameObject& knobObject = UI::CreateElement("StickKnob", ringObject.transform());
    knobImage = &knobObject.AddComponent<Image>();
    knobImage->raycastTarget = false;
    Restyle();
}

void TouchStick::Restyle()
{
    // The images are created in Awake, so styling requested earlier waits for the call there.
    if (!ringImage || !knobImage) return;
    ringImage->color = ringColor;
    ringImage->sprite = ringSprite;
    knobImage->color = knobColor;
    knobImage->sprite = knobSprite;
    ringImage->rectTransform()->sizeDelta = {ringSize, ringSize};
    knobImage->rectTransform()->sizeDelta = {knobSize, knobSize};
    const bool shown = isActive() || !hideWhenIdle;
    ringImage->SetEnabled(shown);
    knobImage->SetEnabled(shown);
}

void TouchStick::Pressed(const PointerEventData& e)
{
    ringImage->rectTransform()->SetPivotScreenPosition(e.position);
    direction = Vector2::zero();
    knobImage->rectTransform()->SetAnchoredPosition(Vector2::zero());
    Restyle();
}

void TouchStick::Dragged(const PointerEventData& e)
{
    if (!ringImage) return;
    RectTransform& ringRect = *ringImage->rectTransform();
    Vector2 local;
    if (!ringRect.ScreenPointToLocalPoint(e.position, local)) return;
    const float reach = ringSize * 0.5f * range;
    if (reach <= 0) return;
    // With reach 100, an offset of (30, 40) gives (0.3, 0.4), while (150, 0) is limited to (1, 0)
    // and the knob stops at 100.
    Vector2 v = Vector2::ClampMagnitude((local - ringRect.rect().center()) / reach, 1);
    knobImage->rectTransform()->SetAnchoredPosition(v * reach);
    // The knob was placed before this test, so it still follows the pointer inside the dead zone.
    direction = v.magnitude() <= deadZone ? Vector2::zero() : v;
    // Clamped again because a sensitivity of 2 would turn length 0.8 into 1.6.
    if (sensitivity != 1 && sensitivity > 0) direction = Vector2::ClampMagnitude(direction * sensitivity, 1);
}

void TouchStick::Released()
{
    direction = Vector2::zero();
    if (knobImage) knobImage->rectTransform()->SetAnchoredPosition(Vector2::zero());
    Restyle();
}

} // namespace vx
