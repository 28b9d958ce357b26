#pragma once
// InputTranslator: SDL events to the shared input core (app/common/input_feed.h), in engine
// screen pixels (drawable pixels, origin bottom-left).
//
// | device                        | fed as                                                  |
// |-------------------------------|---------------------------------------------------------|
// | left button down / drag / up  | touch 0 Began / Moved / Ended (the engine's first-touch |
// |                               | mouse simulation turns it into mouse position + left)   |
// | mouse move, button up         | mouse position (hover)                                  |
// | right / middle button         | mouse button 1 / 2                                      |
// | keys                          | key codes (arrows, WASD, Space, Escape, ...) and text   |
// | touch screen finger           | touches 1, 2, ... in the order fingers went down        |
// | controller left stick         | touch 90 dragged from the joystick's anchor, held while |
// |                               | the stick is out of its dead zone                       |
// | controller A / right trigger  | GamepadA / GamepadRightTrigger (boost, as Space)        |
// | controller B / Back           | GamepadB / GamepadBack, and Escape while either is held |
// Losing focus releases everything held, so no key or finger sticks down across a pause.

#include "app/common/input_feed.h"
#include "engine/input/input.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace vexlo::desktop {

class InputTranslator
{
public:
    /// Finger id of the synthetic touch a controller's left stick drives.
    static constexpr int kStickFinger = app::InputFeed::kStickFinger;

    InputTranslator();
    ~InputTranslator();
    InputTranslator(const InputTranslator&) = delete;
    InputTranslator& operator=(const InputTranslator&) = delete;

    /// The drawable size in pixels and pixels per window point, for coordinate conversion.
    void SetSurface(int drawableWidth, int drawableHeight, float pixelsPerPoint);

    /// Feeds one SDL event; returns false for events this class does not handle.
    bool Handle(const SDL_Event& event);

    /// Per-frame feed that events do not carry: the controller stick's drag.
    void Update();

    /// Ends every touch and releases every key and button held.
    void ReleaseAll();

    /// Engine key for an SDL key, KeyCode::None for keys the game does not know.
    static vx::KeyCode Translate(SDL_Keycode key);

    /// A window point (origin top-left) in engine pixels (origin bottom-left).
    vx::Vector2 ToScreen(float x, float y) const;

    /// The open game controllers, kept current as they are connected and removed.
    const std::vector<SDL_GameController*>& Controllers() const { return controllers; }

private:
    int width = 1, height = 1;
    float scale = 1;
    app::InputFeed feed;
    std::vector<SDL_GameController*> controllers;
};

} // namespace vexlo::desktop
