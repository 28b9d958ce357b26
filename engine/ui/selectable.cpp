/*
 * Derives a visual state from two pointer flags and the interactable test, and writes the matching
 * colour into the target graphic's tint. The pointer handlers only change the flags and then
 * refresh. No state is stored, so a changed canvas group or flag shows at the next refresh.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace vx {

bool Selectable::IsInteractable() const
{
    return interactable && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

Selectable::State Selectable::currentState() const
{
    if (!IsInteractable()) return State::Disabled;
    // A press dragged outside keeps pointerDown, so the tint falls back to normal and turns
    // pressed again on re-entry.
    if (pointerDown && pointerInside) return State::Pressed;
    if (pointerInside) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::target() const
{
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Selectable::RefreshTint()
{
    Graphic* g = target();
    if (!g) return;
    Color c = colors.normalColor;
    switch (currentState()) {
    case State::Normal:
        c = colors.normalColor;
        break;
    case State::Highlighted:
        c = colors.highlightedColor;
        break;
    case State::Pressed:
        c = colors.pressedColor;
        break;
    case State::Disabled:
        c = colors.disabledColor;
        break;
    }
    g->tint = c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(const PointerEventData&)
{
    if (!IsInteractable()) return;
    pointerDown = true;
    EventSystem::Current().SetSelectedGameObject(&gameObject());
    RefreshTint();
}

void Selectable::OnPointerUp(const PointerEventData&)
{
    // Cleared without testing IsInteractable, so a press cannot stay held when the control becomes
    // non-interactable before the release.
    pointerDown = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(const PointerEventData&)
{
    pointerInside = true;
    RefreshTint();
}

void Selectable::OnPointerExit(const PointerEventData&)
{
    pointerInside = false;
    RefreshTint();
}

void Selectable::OnEnable()
{
    RefreshTint();
}

void Selectable::OnDisable()
{
    // Drops both flags so that re-enabling does not resume an old press or hover.
    pointerDown = pointerInside = false;
    RefreshTint();
}

} // namespace vx
