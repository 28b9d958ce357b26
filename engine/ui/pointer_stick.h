#pragma once
// PointerStick: what the on-screen sticks share, the pointer that holds them.
//
// | event                                   | effect                                        |
// |-----------------------------------------|-----------------------------------------------|
// | a pointer goes down, none holds it yet  | that pointer holds the stick; Pressed         |
// | the holding pointer drags               | Dragged (at once: no drag threshold)          |
// | another pointer goes down or drags      | nothing                                       |
// | the holding pointer goes up             | released; Released                            |
// | the stick is disabled                   | released (held or not); Released              |

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace vx {

/// Base of Joystick and TouchStick: one pointer at a time steers the stick.
class PointerStick : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler
{
public:
    /// A pointer is holding the stick.
    bool isHeld() const { return activePointer != kNoPointer; }

    void OnDisable() override { ReleasePointer(); }
    void OnPointerDown(const PointerEventData& e) final
    {
        if (isHeld() || !CanBePressed()) return;
        activePointer = e.pointerId;
        Pressed(e);
    }
    void OnPointerUp(const PointerEventData& e) final
    {
        if (e.pointerId == activePointer) ReleasePointer();
    }
    void OnInitializePotentialDrag(PointerEventData& e) final { e.useDragThreshold = false; }
    void OnDrag(const PointerEventData& e) final
    {
        if (isHeld() && e.pointerId == activePointer) Dragged(e);
    }

protected:
    /// Whether the stick can take a pointer now (its parts exist).
    virtual bool CanBePressed() const { return true; }
    virtual void Pressed(const PointerEventData& e) = 0;
    virtual void Dragged(const PointerEventData& e) = 0;
    /// The stick reads zero again.
    virtual void Released() = 0;
    void ReleasePointer()
    {
        activePointer = kNoPointer;
        Released();
    }

private:
    static constexpr int kNoPointer = -1000;
    int activePointer = kNoPointer;
};

} // namespace vx
