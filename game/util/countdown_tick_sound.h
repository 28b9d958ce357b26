#pragma once
// CountdownTickSound: a tick each time a countdown's number changes while it is on screen
// (3, 2, 1), heard from the number label itself so the countdown screen needs no hook.

#include "engine/scene/component.h"

#include <string>

namespace vx {
class Text;
}

namespace vexlo {

/// Watches `numberLabel` once a frame; lives on an object that stays active, since the
/// countdown's own canvas is hidden between shows. "0" and an empty text make no tick.
class CountdownTickSound : public vx::Behaviour
{
public:
    vx::Text* numberLabel = nullptr;

    void Awake() override;
    void Update() override;

private:
    std::string lastText; // the number last heard, reserved once so a frame allocates nothing
};

} // namespace vexlo
