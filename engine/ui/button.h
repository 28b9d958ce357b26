#pragma once
// Button: a selectable that raises onClick when tapped.
//
// Frame-by-frame truth table for one pointer (P = press frame, R = release frame; "inside"
// means the button is the topmost hit, or its click handler is an ancestor of the hit):
//
// | frame | pointer                    | interactable | tint        | onClick |
// |-------|----------------------------|--------------|-------------|---------|
// | P     | goes down inside           | yes          | pressed     | -       |
// | P+k   | held inside                | yes          | pressed     | -       |
// | P+k   | held, dragged outside      | yes          | normal      | -       |
// | P+k   | held, dragged back inside  | yes          | pressed     | -       |
// | R     | released inside            | yes          | highlighted (mouse) / normal (touch) | raised once |
// | R     | released outside           | yes          | normal      | -       |
// | R     | released inside, but the press began outside | yes | highlighted / normal | - |
// | any   | anything                   | no           | disabled    | -       |
//
// A button that stops being interactable between press and release does not click.
// Press() raises onClick directly (headless scripts, keyboard shortcuts).

#include "engine/event/event.h"
#include "engine/ui/selectable.h"

namespace vx {

class Button : public Selectable, public IPointerClickHandler
{
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
    /// Raises onClick when the button is interactable; false otherwise.
    bool Press();
};

} // namespace vx
