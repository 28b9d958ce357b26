/*
 * A tap and a direct call both go through Press, which checks interactability.
 */
#include "engine/ui/button.h"

namespace vx {

void Button::OnPointerClick(const PointerEventData&)
{
    Press();
}

bool Button::Press()
{
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

} // namespace vx
