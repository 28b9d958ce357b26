#pragma once
// InputFeed: the SDL-free core both windowed front ends feed. A front end translates its
// device events (SDL, or the browser's html5 events) into the calls below, in engine screen
// pixels (origin bottom-left); this class keeps what must agree between them:
//
// | input                         | engine feed                                             |
// |-------------------------------|---------------------------------------------------------|
// | primary button down/drag/up   | touch 0 Began / Moved / Ended                           |
// | pointer move, button up       | mouse position (hover)                                  |
// | touch screen finger           | touches 1, 2, ... : the lowest id not in use            |
// | controller stick              | touch 90 dragged from the joystick's anchor, held while |
// |                               | the stick is out of its dead zone                       |
// | keys                          | each key once per press (repeats and doubles dropped)   |
// | controller B / Back           | Escape while either is held                             |
// ReleaseAll ends every touch and releases every key, so nothing sticks down across a pause.

#include "engine/input/input.h"

#include <cstdint>
#include <vector>

namespace vexlo::app {

class InputFeed
{
public:
    /// Finger id of the synthetic touch a controller's left stick drives.
    static constexpr int kStickFinger = 90;
    /// Sources that hold Escape down while pressed.
    enum EscapeSource { ControllerB = 0, ControllerBack = 1 };

    /// The primary button (left mouse button) went down or up at `p`.
    void PrimaryButton(vx::Vector2 p, bool down);
    /// The pointer moved to `p`: a drag while the primary button is held, else a hover.
    void PointerMove(vx::Vector2 p);
    bool primaryHeld() const { return leftHeld; }

    /// A device finger (any id unique while it is down) began, moved or ended at `p`.
    void FingerDown(int64_t deviceFinger, vx::Vector2 p);
    void FingerMove(int64_t deviceFinger, vx::Vector2 p);
    void FingerUp(int64_t deviceFinger, vx::Vector2 p);

    /// A key is down or up; a second down (or up) in a row is dropped.
    void Key(vx::KeyCode key, bool down);
    /// One of the sources that mean Escape is pressed or released.
    void EscapeHeld(EscapeSource source, bool down);

    /// This frame's controller stick (x right, y up, length up to 1).
    void Stick(vx::Vector2 stick);

    void ReleaseAll();

private:
    struct Finger
    {
        int64_t device;
        int id;
        vx::Vector2 last;
    };

    bool leftHeld = false;
    vx::Vector2 pointer;
    std::vector<Finger> fingers;
    bool stickActive = false;
    unsigned escapeSources = 0;
    bool keysDown[vx::kKeyCodeCount] = {};
};

} // namespace vexlo::app
