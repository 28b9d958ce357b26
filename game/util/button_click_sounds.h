#pragma once
// ButtonClickSounds: every button of the scene clicks, after its own action (so a mute is
// silent and an unmute is heard). Buttons built at start-up are hooked when this wakes; those
// a cohort builds on the first frame (the levels mode's screens) on that frame's late update,
// after which the component switches itself off.

#include "engine/scene/component.h"

#include <vector>

namespace vx {
class Button;
}

namespace vexlo {

class ButtonClickSounds : public vx::Behaviour
{
public:
    void Awake() override;
    void LateUpdate() override;

    /// Hooks the click sound to every button of the world not hooked yet.
    void HookButtons();

private:
    std::vector<vx::Button*> hooked;
    std::vector<vx::Button*> found; // reused by each scan
};

} // namespace vexlo
