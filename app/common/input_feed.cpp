/*
 * Turns device events from a front end into engine touches, mouse moves and keys. It remembers
 * what is held down, so repeated events are dropped and a release is sent for what was pressed.
 * Mouse, fingers and stick use separate touch ids, and Escape from the controller goes through the
 * same key table as the keyboard. ReleaseAll uses that memory to end what is still held.
 */
#include "app/common/input_feed.h"

#include "app/common/script_input.h"

#include <algorithm>

namespace vexlo::app {

namespace {

constexpr float kStickDeadZone = 0.22f;

} // namespace

void InputFeed::PrimaryButton(vx::Vector2 p, bool down)
{
    pointer = p;
    // The position is stored even when the state is unchanged, so that ReleaseAll can end the
    // touch at the latest point.
    if (down == leftHeld) return;
    leftHeld = down;
    vx::Input::FeedTouch(0, p, down ? vx::TouchPhase::Began : vx::TouchPhase::Ended);
}

void InputFeed::PointerMove(vx::Vector2 p)
{
    pointer = p;
    if (leftHeld)
        vx::Input::FeedTouch(0, p, vx::TouchPhase::Moved);
    else
        vx::Input::FeedMouseMove(p);
}

void InputFeed::FingerDown(int64_t deviceFinger, vx::Vector2 p)
{
    if (std::any_of(fingers.begin(), fingers.end(),
                    [&](const Finger& f) { return f.device == deviceFinger; }))
        return;
    // Ids start at 1 because 0 belongs to the primary button. With 1 and 3 in use, the new finger
    // gets 2.
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == id; }))
        ++id;
    fingers.push_back({deviceFinger, id, p});
    vx::Input::FeedTouch(id, p, vx::TouchPhase::Began);
}

void InputFeed::FingerMove(int64_t deviceFinger, vx::Vector2 p)
{
    for (Finger& f : fingers)
        if (f.device == deviceFinger) {
            f.last = p;
            vx::Input::FeedTouch(f.id, p, vx::TouchPhase::Moved);
            return;
        }
}

void InputFeed::FingerUp(int64_t deviceFinger, vx::Vector2 p)
{
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [&](const Finger& f) { return f.device == deviceFinger; });
    if (it == fingers.end()) return;
    vx::Input::FeedTouch(it->id, p, vx::TouchPhase::Ended);
    fingers.erase(it);
}

void InputFeed::Key(vx::KeyCode key, bool down)
{
    if (key == vx::KeyCode::None || keysDown[int(key)] == down) return;
    keysDown[int(key)] = down;
    vx::Input::FeedKey(key, down);
}

void InputFeed::EscapeHeld(EscapeSource source, bool down)
{
    // Each source has its own bit, and Key is called just when the mask changes between zero and
    // non-zero. B down gives 1, Back down 3, B up 2 with Escape still held, and Back up 0, which
    // releases it.
    const unsigned before = escapeSources;
    if (down)
        escapeSources |= 1u << source;
    else
        escapeSources &= ~(1u << source);
    if ((before != 0) != (escapeSources != 0)) Key(vx::KeyCode::Escape, escapeSources != 0);
}

void InputFeed::Stick(vx::Vector2 stick)
{
    float ax = 0, ay = 0, radius = 0;
    const float length = stick.magnitude();
    // Inside the dead zone a running touch is ended at the anchor once, and later calls send
    // nothing.
    if (length < kStickDeadZone) {
        if (stickActive) {
            ScriptInput::JoystickAnchor(ax, ay, radius);
            vx::Input::FeedTouch(kStickFinger, {ax, ay}, vx::TouchPhase::Ended);
            stickActive = false;
        }
        return;
    }
    // Longer vectors are cut to length 1, so the touch stays within the joystick's radius.
    if (length > 1) stick = stick / length;
    ScriptInput::JoystickAnchor(ax, ay, radius);
    if (!stickActive) {
        // The touch has to begin at the anchor and then move, so the offset reads as a drag.
        vx::Input::FeedTouch(kStickFinger, {ax, ay}, vx::TouchPhase::Began);
        stickActive = true;
    }
    vx::Input::FeedTouch(kStickFinger, {ax + stick.x * radius, ay + stick.y * radius}, vx::TouchPhase::Moved);
}

void InputFeed::ReleaseAll()
{
    if (leftHeld) vx::Input::FeedTouch(0, pointer, vx::TouchPhase::Ended);
    leftHeld = false;
    vx::Input::FeedMouseButton(1, false);
    vx::Input::FeedMouseButton(2, false);
    for (const Finger& f : fingers)
        vx::Input::FeedTouch(f.id, f.last, vx::TouchPhase::Ended);
    fingers.clear();
    // A zero stick lies in the dead zone, so this ends the stick's touch if one is active.
    Stick({});
    escapeSources = 0;
    // Key drops keys that are not down, so releases go out just for held ones, including an Escape
    // held by the controller.
    for (int k = 1; k < vx::kKeyCodeCount; ++k)
        Key(vx::KeyCode(k), false);
}

} // namespace vexlo::app
