// The desktop front end's boost inputs reach the engine as their own keys: Space from the
// keyboard, A and the right trigger from a game controller, each held and released on its own.
#include "app/desktop/input_translator.h"

#include <gtest/gtest.h>

namespace {

using vx::Input;
using vx::KeyCode;

SDL_Event Key(SDL_Keycode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Button(Uint8 button, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}

SDL_Event RightTrigger(Sint16 value)
{
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = value;
    return e;
}

TEST(InputTranslator, EveryBoostInputIsHeldAndReleasedOnItsOwn)
{
    Input::Reset();
    vexlo::desktop::InputTranslator translator;
    const auto frame = [] { Input::ProcessFrame(0, 1.0f / 60.0f); };

    translator.Handle(Key(SDLK_SPACE, true));
    translator.Handle(Button(SDL_CONTROLLER_BUTTON_A, true));
    translator.Handle(RightTrigger(30000));
    frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::GamepadA));
    EXPECT_TRUE(Input::GetKey(KeyCode::GamepadRightTrigger));

    // Letting go of A does not release the Space key still held on the keyboard.
    translator.Handle(Button(SDL_CONTROLLER_BUTTON_A, false));
    translator.Handle(RightTrigger(5000)); // under the threshold
    frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::GamepadA));
    EXPECT_FALSE(Input::GetKey(KeyCode::GamepadRightTrigger));

    translator.Handle(Key(SDLK_SPACE, false));
    frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    Input::Reset();
}

} // namespace
