#pragma once
// The screen the game draws to: size in pixels, density and the safe area (the part not
// covered by notches and rounded corners). The front end sets them; headless runs choose a
// size with --screen, and tests may simulate a notch.

#include "engine/math/rect.h"

namespace vx {

class Screen {
public:
    static int width();
    static int height();
    /// Also resets the safe area to the whole screen unless a simulated notch is set.
    static void SetSize(int width, int height);
    static float dpi();
    static void SetDpi(float dpi);
    /// In pixels, origin bottom-left, like every screen coordinate of the engine.
    static Rect safeArea();
    static void SetSafeArea(const Rect& area);
    /// A notch of `topPixels` (portrait) cut from the top of the safe area; 0 removes it.
    static void SimulateNotch(float topPixels, float bottomPixels = 0);
    static bool fullScreen();
    static void SetFullScreen(bool value);
};

} // namespace vx
