/*
 * Creates the window and its GL context and reports size, scale and refresh rate. Open calls
 * TryContext for OpenGL ES and, if that fails, for desktop core; the attempt that succeeds leaves
 * window, context and loaded GL entry points behind. A failed attempt leaves both handles null,
 * which Swap, DrawableSize and others test before calling SDL.
 */
#include "app/desktop/window.h"

#include "app/render/gl_api.h"
#include "engine/log/log.h"

namespace vexlo::desktop {

Window::~Window()
{
    Close();
}

void Window::Close()
{
    // The context goes before the window it draws to. Nulling both handles below makes a second
    // call harmless, as when the destructor runs after a failed attempt.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

bool Window::TryContext(bool useEs, const WindowSettings& settings, std::string& error)
{
    // SDL reads these attributes when it creates the window and context, so they are set first;
    // the reset drops those of an earlier attempt.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        useEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, useEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(settings.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string(useEs ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") +
                SDL_GetError();
        Close();
        return false;
    }
    // Needs the context current, which SDL_GL_CreateContext has just seen to.
    if (!render::LoadGl(error)) {
        Close();
        return false;
    }
    es = useEs;
    isFullscreen = settings.fullscreen;
    return true;
}

bool Window::Open(const WindowSettings& settings, std::string& error)
{
    if (!TryContext(true, settings, error)) {
        vx::Log::Warning("vexlo: " + error + "; trying OpenGL 3.3 core");
        std::string second;
        if (!TryContext(false, settings, second)) {
            error = second;
            return false;
        }
    }
    SetVsync(settings.vsync);
    const GLubyte* name = render::glGetString(GL_RENDERER);
    renderer = name ? reinterpret_cast<const char*>(name) : "unknown";
    return true;
}

void Window::SetVsync(bool on)
{
    wantsVsync = on;
    // True only if SDL accepted the interval; wantsVsync keeps the request either way.
    hasVsync = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on) SDL_GL_SetSwapInterval(0);
}

void Window::ToggleFullscreen()
{
    if (!window) return;
    // Flipped first to choose the flag for SDL, and flipped back below if SDL refuses, so the
    // field keeps matching the window.
    isFullscreen = !isFullscreen;
    if (SDL_SetWindowFullscreen(window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        vx::Log::Warning(std::string("vexlo: fullscreen toggle failed: ") + SDL_GetError());
        isFullscreen = !isFullscreen;
    }
}

void Window::DrawableSize(int& width, int& height) const
{
    width = height = 0;
    if (window) SDL_GL_GetDrawableSize(window, &width, &height);
}

float Window::PixelScale() const
{
    if (!window) return 1;
    // Only widths are compared and h is ignored: 1080 pixels across 540 points give 2. A zero
    // width yields 1 instead of a division by zero.
    int points = 0, h = 0, pixels = 0;
    SDL_GetWindowSize(window, &points, &h);
    SDL_GL_GetDrawableSize(window, &pixels, &h);
    return points > 0 ? float(pixels) / float(points) : 1.0f;
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode;
    int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // SDL gives a negative index for a failed display lookup and 0 for an unspecified rate; both
    // end at 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::Swap()
{
    if (window) SDL_GL_SwapWindow(window);
}

bool Window::MakeCurrent(bool current)
{
    if (!window || !context) return false;
    return SDL_GL_MakeCurrent(window, current ? context : nullptr) == 0;
}

} // namespace vexlo::desktop
