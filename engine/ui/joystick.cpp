/*
 * Turns a held pointer into a stick deflection and places the handle to match. A press on a
 * non-fixed stick first moves the background under the pointer, then runs the same path as a drag.
 * Dragged stores the shaped vector in input, and snapping is applied only when Horizontal or
 * Vertical is read, so the handle shows the unsnapped value.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

#include <cmath>

namespace vx {

float Joystick::Snap(float value, bool horizontal) const
{
    if (value == 0) return 0;
    // With a single axis there are no diagonals to sort out, so the sign alone decides.
    if (axisOptions != AxisOptions::Both) return Mathf::Sign(value);
    // Sectors of 45 degrees around each axis read as that axis alone; diagonals keep both.
    const float angle = Vector2::Angle(input, Vector2::up());
    // The angle runs from 0 (up) to 180 (down). Input (0.3, 0.9) lies about 18 degrees from up, so
    // horizontal reads 0 while vertical reads 1.
    if (horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : Mathf::Sign(value);
    return angle > 67.5f && angle < 112.5f ? 0.0f : Mathf::Sign(value);
}

float Joystick::Horizontal() const
{
    return snapX ? Snap(input.x, true) : input.x;
}
float Joystick::Vertical() const
{
    return snapY ? Snap(input.y, false) : input.y;
}

void Joystick::Start()
{
    if (joystickType != JoystickType::Fixed && background) background->gameObject().SetActive(false);
    SetHandle();
}

void Joystick::Pressed(const PointerEventData& e)
{
    if (joystickType != JoystickType::Fixed) {
        // CanBePressed has already ensured that background exists. It is moved before Dragged
        // measures the offset, so with a centred pivot the press itself reads about zero.
        background->SetPivotScreenPosition(e.position);
        background->gameObject().SetActive(true);
    }
    Dragged(e);
}

void Joystick::Dragged(const PointerEventData& e)
{
    if (!background) return;
    Vector2 local;
    // This and the radius check below leave the last input in place when no offset can be
    // measured.
    if (!background->ScreenPointToLocalPoint(e.position, local)) return;
    const Rect r = background->rect();
    const float radius = r.width * 0.5f;
    if (radius <= 0) return;
    Vector2 v = (local - r.center()) / radius;
    if (axisOptions == AxisOptions::Horizontal) v.y = 0;
    if (axisOptions == AxisOptions::Vertical) v.x = 0;
    const float length = v.magnitude();
    // The equality also catches a zero length at deadZone 0, which keeps the division below from
    // dividing by zero.
    if (length <= deadZone) {
        v = Vector2::zero();
    } else {
        const Vector2 unit = v / length;
        if (length > 1 && joystickType == JoystickType::Dynamic && length > moveThreshold) {
            // Move the base so the pointer sits moveThreshold radii from its centre.
            const Vector2 shift = unit * ((length - moveThreshold) * radius);
            const Vector2 centreScreen = background->LocalToScreen().Apply(r.center() + shift);
            background->SetPivotScreenPosition(centreScreen);
        }
        // As designed (no rescale, sensitivity 1) the deflection is kept as it is, bit for bit.
        float shaped = length;
        if (rescaleDeadZone && deadZone > 0 && deadZone < 1)
            shaped = (Mathf::Min(length, 1.0f) - deadZone) / (1 - deadZone);
        if (sensitivity != 1 && sensitivity > 0) shaped *= sensitivity;
        if (shaped >= 1 || length > 1)
            v = unit * Mathf::Min(shaped, 1.0f);
        else if (shaped != length)
            v = unit * shaped;
    }
    input = v;
    SetHandle();
}

void Joystick::Released()
{
    input = Vector2::zero();
    SetHandle();
    // The background is switched off only while the stick's own object is active in the hierarchy,
    // since a release also comes from OnDisable.
    if (joystickType != JoystickType::Fixed && background && gameObject().activeInHierarchy())
        background->gameObject().SetActive(false);
}

void Joystick::SetHandle()
{
    if (!handle || !background) return;
    const float radius = background->rect().width * 0.5f;
    handle->SetAnchoredPosition(input * radius * handleRange);
}

Joystick& Joystick::Create(Transform& parent, JoystickType type, float size)
{
    GameObject& area = UI::CreateElement("Joystick", parent);
    area.GetComponent<RectTransform>()->Stretch();
    // Invisible, but still a raycast target by default, so it catches presses over the whole area;
    // the two images below opt out to let them through.
    area.AddComponent<Image>().color = Color::clear();

    GameObject& base = UI::CreateElement("Background", area.transform());
    RectTransform& baseRect = *base.GetComponent<RectTransform>();
    baseRect.Place({0.5f, 0.25f}, {size, size});
    // Must follow Place, which sets the pivot to the anchor. The base's centre then rests at a
    // quarter of the parent's height.
    baseRect.pivot = {0.5f, 0.5f}; // the finger lands on the centre when it floats
    Image& baseImage = base.AddComponent<Image>();
    baseImage.sprite = "ui/joystick_background";
    baseImage.raycastTarget = false;

    GameObject& knob = UI::CreateElement("Handle", base.transform());
    knob.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {size * 0.4f, size * 0.4f});
    Image& knobImage = knob.AddComponent<Image>();
    knobImage.sprite = "ui/joystick_handle";
    knobImage.raycastTarget = false;

    Joystick& j = area.AddComponent<Joystick>();
    j.joystickType = type;
    j.background = base.GetComponent<RectTransform>();
    j.handle = knob.GetComponent<RectTransform>();
    return j;
}

} // namespace vx
