#pragma once
// Window: the SDL window and its GL context. Asks for OpenGL ES 3.0 and falls back to desktop
// GL 3.3 core where ES is missing; the renderer's shaders differ only in their first line.
// High-DPI aware: the drawable size (pixels) can be larger than the window size (points).

#include <SDL.h>

#include <string>

namespace vexlo::desktop {

struct WindowSettings
{
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool hidden = false; // screenshot runs under a real X server need no visible window
    bool vsync = true;
    const char* title = "Vexlo";
};

class Window
{
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Opens the window and makes its context current with every GL entry point loaded.
    /// False, with one line in `error`, when neither context kind can be made.
    bool Open(const WindowSettings& settings, std::string& error);

    /// Flips between fullscreen-desktop and the windowed size it had before.
    void ToggleFullscreen();
    bool fullscreen() const { return isFullscreen; }

    /// Drawable size in pixels, which the engine's screen and the viewport use.
    void DrawableSize(int& width, int& height) const;
    /// Pixels per point (2 on a retina display, 1 elsewhere).
    float PixelScale() const;
    /// The display's refresh rate in Hz; 60 when SDL does not know it.
    int RefreshRate() const;
    /// True when swaps wait for the display (vsync took).
    bool vsync() const { return hasVsync; }
    /// Whether vsync was last asked for (it may not have taken).
    bool vsyncWanted() const { return wantsVsync; }
    /// Swaps wait for the display (`on`) or not; the context must be current on this thread.
    void SetVsync(bool on);
    /// True for an ES context, false for desktop GL core.
    bool isEs() const { return es; }
    /// The renderer string of the context, for the log and the benchmark report.
    const std::string& rendererName() const { return renderer; }

    void Swap();
    /// Makes the context current on the calling thread (`current`) or releases it there. A
    /// context is current on one thread at a time: release it before another takes it.
    bool MakeCurrent(bool current);
    SDL_Window* handle() const { return window; }
    Uint32 id() const { return window ? SDL_GetWindowID(window) : 0; }

private:
    bool TryContext(bool useEs, const WindowSettings& settings, std::string& error);
    void Close();

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool es = true;
    bool hasVsync = false;
    bool wantsVsync = false;
    bool isFullscreen = false;
    std::string renderer;
};

} // namespace vexlo::desktop
