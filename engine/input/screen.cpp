#include "engine/input/screen.h"

namespace vx {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 320;
    float notchTop = 0;
    float notchBottom = 0;
    bool customSafeArea = false;
    Rect safe{0, 0, 1080, 1920};
    bool fullScreen = false;
};
ScreenState& S()
{
    static ScreenState s;
    return s;
}
void RefreshSafeArea()
{
    ScreenState& s = S();
    if (s.customSafeArea) return;
    s.safe = Rect{0, s.notchBottom, float(s.width), float(s.height) - s.notchTop - s.notchBottom};
}
} // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
void Screen::SetSize(int w, int h)
{
    S().width = w > 0 ? w : 1;
    S().height = h > 0 ? h : 1;
    RefreshSafeArea();
}
float Screen::dpi() { return S().dpi; }
void Screen::SetDpi(float d) { S().dpi = d; }
Rect Screen::safeArea() { return S().safe; }
void Screen::SetSafeArea(const Rect& area)
{
    S().customSafeArea = true;
    S().safe = area;
}
void Screen::SimulateNotch(float topPixels, float bottomPixels)
{
    S().customSafeArea = false;
    S().notchTop = topPixels;
    S().notchBottom = bottomPixels;
    RefreshSafeArea();
}
bool Screen::fullScreen() { return S().fullScreen; }
void Screen::SetFullScreen(bool v) { S().fullScreen = v; }

} // namespace vx
