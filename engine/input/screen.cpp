/*
 * Holds the screen's size, density, safe area and full-screen flag in one shared state. The safe
 * area is either set outright or derived from the size and simulated notch, and the last of
 * SetSafeArea and SimulateNotch to be called decides which.
 */
#include "engine/input/screen.h"

namespace vx {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 320;
    float notchTop = 0;
    float notchBottom = 0;
    // While true, RefreshSafeArea leaves the area alone, so it survives a SetSize unchanged.
    bool customSafeArea = false;
    Rect safe{0, 0, 1080, 1920};
    bool fullScreen = false;
};
ScreenState& ScreenGlobals()
{
    static ScreenState s;
    return s;
}
void RefreshSafeArea()
{
    ScreenState& s = ScreenGlobals();
    if (s.customSafeArea) return;
    // With 1080 x 1920, a top notch of 100 and a bottom one of 40, this gives y 40 and height
    // 1780.
    s.safe = Rect{0, s.notchBottom, float(s.width), float(s.height) - s.notchTop - s.notchBottom};
}
} // namespace

int Screen::width() { return ScreenGlobals().width; }
int Screen::height() { return ScreenGlobals().height; }
void Screen::SetSize(int w, int h)
{
    // At least 1, so dividing by the size cannot hit zero.
    ScreenGlobals().width = w > 0 ? w : 1;
    ScreenGlobals().height = h > 0 ? h : 1;
    RefreshSafeArea();
}
float Screen::dpi() { return ScreenGlobals().dpi; }
void Screen::SetDpi(float d) { ScreenGlobals().dpi = d; }
Rect Screen::safeArea() { return ScreenGlobals().safe; }
void Screen::SetSafeArea(const Rect& area)
{
    ScreenGlobals().customSafeArea = true;
    ScreenGlobals().safe = area;
}
void Screen::SimulateNotch(float topPixels, float bottomPixels)
{
    ScreenGlobals().customSafeArea = false;
    ScreenGlobals().notchTop = topPixels;
    ScreenGlobals().notchBottom = bottomPixels;
    RefreshSafeArea();
}
bool Screen::fullScreen() { return ScreenGlobals().fullScreen; }
void Screen::SetFullScreen(bool v) { ScreenGlobals().fullScreen = v; }

} // namespace vx
