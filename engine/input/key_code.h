#pragma once
// Keys the game and the front ends name, the game controller's buttons among them. Front ends
// map their own scan codes and controller buttons to these.

#include <cstdint>

namespace vx {

// clang-format off
enum class KeyCode : uint16_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Escape, Return, Backspace, Tab, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // A game controller's buttons, and its right trigger pressed past the front end's threshold.
    GamepadA, GamepadB, GamepadBack, GamepadRightTrigger,
    Count // number of key codes; not a key
};
// clang-format on

constexpr int kKeyCodeCount = int(KeyCode::Count);

} // namespace vx
