/*
 * Polls the input on each update, filters out unwanted presses and counts the rest; the target
 * count fires the actions, and ResetTapCountAndEnable arms the component again.
 */
#include "game/snake/do_something_at_tap_x.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"

namespace vexlo {

void DoSomethingAtTapX::Update()
{
    // The count is tested first, so touch 0 is read only when a touch exists.
    const bool touchBegan = vx::Input::touchCount() > 0 && vx::Input::GetTouch(0).phase == vx::TouchPhase::Began;
    if (ignoreGUITaps && (vx::EventSystem::IsPointerOverGameObject() ||
                          (touchBegan && vx::EventSystem::IsPointerOverGameObject(vx::Input::GetTouch(0).fingerId))))
        return;
    // A touch and a mouse press seen in the same update count as one tap.
    const bool tap = touchBegan || vx::Input::GetMouseButtonDown(0);
    if (!tap) return;
    if (vx::Time::timeSinceLevelLoad() <= ignoreDuration) return;
    if (ignoreGUITaps && vx::EventSystem::IsPointerOverGameObject()) return;
    ++tapCount;
    if (tapCount == targetTap) {
        // Copy first: an action may change the list.
        const std::vector<std::function<void()>> actions = onTargetReached;
        for (const auto& action : actions)
            if (action) action();
        SetEnabled(false);
    }
}

void DoSomethingAtTapX::ResetTapCountAndEnable()
{
    tapCount = 0;
    SetEnabled(true);
}

} // namespace vexlo
