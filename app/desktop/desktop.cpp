#include "app/desktop/desktop.h"

#include "app/render/audio_backend.h"
#include "app/desktop/frame_pacing.h"
#include "app/desktop/gamepad_haptics.h"
#include "app/desktop/input_translator.h"
#include "app/desktop/render_thread.h"
#include "app/render/renderer.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/window.h"
#include "engine/audio/audio_system.h"
#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "game/options/player_options.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace vexlo::desktop {

namespace {

using render::AudioBackend;
using render::FrameStats;
using render::Renderer;

using Clock = std::chrono::steady_clock;

// Frames a --screenshot run renders when neither --frames nor --seconds bounds it.
constexpr int kDefaultScreenshotFrames = 60;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Sleeps out what is left of a frame when the swap does not hold the loop to the rate the
// player chose (see PaceFrames).
class FramePacer
{
public:
    void Wait(bool vsync, int refreshRate)
    {
        const FramePacing pacing = PaceFrames(PlayerOptionsStore::Current().frameRate, vsync, refreshRate);
        if (pacing.sleepToRate <= 0) {
            next = Clock::now();
            return;
        }
        auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / double(pacing.sleepToRate)));
        next += period;
        auto now = Clock::now();
        if (next < now - period) next = now; // fell far behind: no burst of catch-up frames
        if (next > now) std::this_thread::sleep_for(next - now);
    }

private:
    Clock::time_point next = Clock::now();
};

struct Surface
{
    int width = 0;
    int height = 0;
};

Surface Refresh(Window& window, InputTranslator& input)
{
    Surface s;
    window.DrawableSize(s.width, s.height);
    vx::Screen::SetSize(s.width, s.height);
    vx::Screen::SetDpi(96.0f * window.PixelScale());
    vx::Screen::SetFullScreen(window.fullscreen());
    input.SetSurface(s.width, s.height, window.PixelScale());
    return s;
}

// SDL quietly falls back to a driver that shows nothing (offscreen, dummy) when it finds no
// display; that is only wanted when asked for. False, with the reason, when the window would be
// invisible without anyone having chosen that.
bool HasVisibleDisplay(std::string& error)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) {
        error = "no video driver is running";
        return false;
    }
    const bool showsNothing = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (!showsNothing || (requested && std::strstr(requested, driver))) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland))
        error = std::string("cannot reach the display (DISPLAY='") + (x11 ? x11 : "") + "', WAYLAND_DISPLAY='" +
                (wayland ? wayland : "") + "')";
    else
        error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    error += "; run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a display";
    return false;
}

// Runs the session in an open window until it closes or the run ends; the exit status.
int Play(app::GameSession& session, Window& window, Renderer& renderer)
{
    const app::Options& options = session.options();
    const bool screenshot = !options.screenshotPath.empty();
    const bool fixedStep = screenshot || options.dtGiven;
    const bool bounded = options.frames || options.seconds;
    int status = 0;
    std::string error;
    if (!options.quiet)
        vx::Log::Info(std::string("vexlo: ") + (window.isEs() ? "OpenGL ES 3" : "OpenGL 3.3 core") + " on " +
                      window.rendererName());
    AudioBackend audio;
    audio.Open();
    InputTranslator input;
    GamepadHaptics haptics(input.Controllers(), options.noHaptics);
    Surface surface = Refresh(window, input);
    FramePacer pacer;
    // The GL context moves to its own thread; the game, SDL's events and the gather stay here.
    RenderThread drawer(window, renderer);
    if (!drawer.Start(error)) {
        vx::Log::Warning("vexlo: " + error + "; drawing on the main thread");
        error.clear();
    }
    // Gathers the scene as it stands into the next packet and hands it over.
    auto drawFrame = [&](Present present) {
        render::FramePacket& packet = drawer.Begin();
        renderer.Gather(surface.width, surface.height, packet);
        drawer.Hand(present);
    };

    bool running = true;
    bool paused = false;
    // While paused nothing is drawn each frame, so the window system's uncover and resize
    // events must redraw the scene as it stands, or the window shows stale or garbage pixels.
    bool repaint = false;
    auto pause = [&](bool value) {
        if (screenshot || paused == value) return;
        paused = value;
        audio.SetSuspended(paused);
        if (paused) {
            input.ReleaseAll();
            session.OnApplicationPause();
        }
    };

    // The vsync option applies at once: the swap interval is set where the context is current.
    bool vsyncChanged = false;
    const vx::ListenerId optionsId = PlayerOptionsStore::Changed.Add([&] { vsyncChanged = true; });
    auto followVsync = [&] {
        vsyncChanged = false;
        const bool wanted = PlayerOptionsStore::Current().vsync && !screenshot;
        if (wanted != window.vsyncWanted()) drawer.Run([&] { window.SetVsync(wanted); });
    };

    auto start = Clock::now();
    auto last = start;
    double renderSeconds = 0;
    long long drawCalls = 0;
    int drawn = 0;
    FrameStats stats;
    while (running) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
            } else if (e.type == SDL_WINDOWEVENT && e.window.windowID == window.id()) {
                switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    surface = Refresh(window, input);
                    repaint = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    repaint = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    pause(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    pause(false);
                    break;
                default:
                    break;
                }
            } else if (e.type == SDL_APP_WILLENTERBACKGROUND) {
                pause(true);
            } else if (e.type == SDL_APP_DIDENTERFOREGROUND) {
                pause(false);
            } else {
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    drawer.Finish(); // no swap of the old size while the window changes mode
                    window.ToggleFullscreen();
                    surface = Refresh(window, input);
                    repaint = true;
                }
                input.Handle(e);
                if (e.type == SDL_CONTROLLERDEVICEADDED || e.type == SDL_CONTROLLERDEVICEREMOVED)
                    haptics.Refresh();
            }
        }
        if (!running) break;
        if (paused) {
            // Nothing steps while paused; the game clock resumes from here. The renderer keeps
            // no game state, so drawing again shows exactly the last frame, at the new size.
            if (repaint) {
                drawFrame(Present::Swap);
                repaint = false;
            }
            SDL_WaitEventTimeout(nullptr, 100);
            last = Clock::now();
            continue;
        }

        repaint = false; // this frame draws anyway
        if (vsyncChanged) followVsync();
        input.Update();
        auto now = Clock::now();
        double dt = fixedStep ? options.dt : std::max(Seconds(now - last), 1e-4);
        last = now;
        session.Frame(dt);
        audio.Update(vx::AudioSystem::Current().Voices());

        auto drawStart = Clock::now();
        bool finalFrame =
            session.Finished() || (screenshot && !bounded && session.framesRun() >= kDefaultScreenshotFrames);
        if (finalFrame && screenshot) {
            // The picture is read back from the frame just gathered, before its swap.
            drawFrame(Present::Keep);
            drawer.Run([&] {
                if (!WriteScreenshot(options.screenshotPath, surface.width, surface.height, error)) {
                    std::fprintf(stderr, "vexlo: %s\n", error.c_str());
                    status = 1;
                }
                window.Swap();
            });
        } else {
            drawFrame(Present::Swap);
        }
        renderSeconds += Seconds(Clock::now() - drawStart);
        stats = drawer.LastStats(); // the frame before, when drawing runs a frame behind
        drawCalls += stats.drawCalls;
        ++drawn;
        if (finalFrame) break;
        if (!screenshot) pacer.Wait(window.vsync(), window.RefreshRate());
    }
    PlayerOptionsStore::Changed.Remove(optionsId);
    drawer.Finish();
    const double drawCpu = drawer.DrawCpuSeconds();
    const bool threaded = drawer.threaded();
    drawer.Stop();
    if (!session.Finish()) {
        // The run's record (its dump) is incomplete: say where and why, and fail the run.
        std::fprintf(stderr, "vexlo: %s\n", session.Failure().c_str());
        status = 1;
    }
    if (!options.quiet) {
        double wall = Seconds(Clock::now() - start);
        std::fputs(session.Summary(wall).c_str(), stderr);
        if (drawn > 0)
            std::fprintf(
                stderr,
                "vexlo: %dx%d, %.1f draw calls, %.2f ms gathering and handing over (waits included), "
                "%.2f ms of %s CPU drawing per frame (last: %d calls, %d instances, %d UI items)\n",
                surface.width, surface.height, double(drawCalls) / drawn, renderSeconds * 1000.0 / drawn,
                drawCpu * 1000.0 / drawn, threaded ? "render thread" : "main thread", stats.drawCalls,
                stats.instances, stats.uiItems);
    }
    return status;
}

} // namespace

int RunDesktop(app::GameSession& session)
{
    const app::Options& options = session.options();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0 &&
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vexlo: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    int status = 1;
    std::string displayError;
    if (!HasVisibleDisplay(displayError)) {
        std::fprintf(stderr, "vexlo: %s\n", displayError.c_str());
        SDL_Quit();
        return 1;
    }
    {
        WindowSettings settings;
        settings.width = options.windowWidth;
        settings.height = options.windowHeight;
        settings.fullscreen = options.fullscreen;
        settings.vsync = options.screenshotPath.empty() && PlayerOptionsStore::Current().vsync;
        Window window;
        Renderer renderer;
        std::string error;
        if (window.Open(settings, error) && renderer.Init(window.isEs(), error))
            status = Play(session, window, renderer);
        else
            std::fprintf(stderr, "vexlo: %s\n", error.c_str());
    }
    SDL_Quit();
    return status;
}

} // namespace vexlo::desktop
