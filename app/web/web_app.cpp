#include "app/web/web_app.h"

#include "app/render/audio_backend.h"
#include "app/render/renderer.h"
#include "app/web/page_bridge.h"
#include "app/web/web_canvas.h"
#include "app/web/web_input.h"
#include "engine/audio/audio_system.h"
#include "engine/haptics/haptics.h"
#include "engine/log/log.h"
#include "game/options/player_options.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vexlo::web {

namespace {

// A fixed-step run (--dt) steps as many frames as fit in this share of an animation frame,
// so a seeded test game plays in seconds rather than in its own length.
constexpr double kFixedStepBudgetMs = 12.0;

int HapticMilliseconds(vx::HapticKind kind)
{
    switch (kind) {
    case vx::HapticKind::LightImpact:
        return 10;
    case vx::HapticKind::Success:
        return 30;
    case vx::HapticKind::Failure:
        return 60;
    case vx::HapticKind::Vibrate:
        return 200;
    }
    return 0;
}

class WebApp
{
public:
    // --headless in the page asks for a run as reproducible as the headless runner's: its
    // clock, screen size, platform and fixed frame time, drawn as it goes.
    explicit WebApp(app::GameSession& session)
        : session(session), reproducible(session.options().headless), canvas("#canvas"),
          input("#canvas", !reproducible && !session.options().platform)
    {
    }

    bool Open(std::string& error)
    {
        const app::Options& options = session.options();
        FollowAskedRenderScale();
        if (reproducible || options.screenGiven) canvas.FixSize(options.screenWidth, options.screenHeight);
        if (!canvas.Open(error) || !renderer.Init(true, error)) return false;
        input.SetSurface(canvas.height(), canvas.pixelsPerCss());
        audio.Open();
        // A browser without a vibration call is a device without haptics: the game plays none.
        // A reproducible run keeps the headless runner's recording device, so its dump matches.
        if (!reproducible) vx::Haptics::SetSupported(CanVibrate() && !options.noHaptics);
        vx::Haptics::SetDeviceHook([](vx::HapticKind kind) { Vibrate(HapticMilliseconds(kind)); });
        emscripten_set_visibilitychange_callback(this, true, &WebApp::OnVisibility);
        if (!session.options().quiet) vx::Log::Info("vexlo: WebGL2 on " + canvas.rendererName());
        last = emscripten_get_now();
        return true;
    }

    /// One animation frame: follow the canvas, step, draw, end a bounded run.
    void Frame()
    {
        FollowCanvas();
        if (paused || ended) return;
        Step();
        Draw();
        if (session.Finished()) End();
    }

private:
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self)
    {
        static_cast<WebApp*>(self)->SetPaused(e->hidden != 0);
        return false;
    }

    void SetPaused(bool value)
    {
        if (paused == value || ended) return;
        paused = value;
        audio.SetSuspended(paused);
        if (paused) {
            input.ReleaseAll();
            session.OnApplicationPause(); // saves now: a hidden tab may never come back
        }
        last = emscripten_get_now(); // the game clock resumes from here
    }

    // The URL's ?scale= sets the render-scale option (kept in the stored settings, clamped to
    // the option's range); the canvas then follows the option every frame.
    static void FollowAskedRenderScale()
    {
        const double asked = AskedRenderScale();
        if (asked <= 0) return;
        PlayerOptions o = PlayerOptionsStore::Current();
        o.renderScale = float(asked);
        PlayerOptionsStore::Set(o);
    }

    void FollowCanvas()
    {
        if (canvas.Refresh()) input.SetSurface(canvas.height(), canvas.pixelsPerCss());
    }

    void Step()
    {
        const app::Options& options = session.options();
        input.Update();
        const double now = emscripten_get_now();
        if (options.dtGiven || reproducible) {
            do {
                session.Frame(options.dt);
            } while (!session.Finished() && emscripten_get_now() - now < kFixedStepBudgetMs);
        } else {
            session.Frame(std::clamp((now - last) / 1000.0, 1e-4, 0.25));
        }
        last = now;
        audio.Update(vx::AudioSystem::Current().Voices());
    }

    void Draw()
    {
        renderer.Draw(canvas.width(), canvas.height());
        if (drawn++ == 0) NotifyFirstFrame();
    }

    void End()
    {
        ended = true;
        int status = 0;
        if (!session.Finish()) {
            std::fprintf(stderr, "vexlo: %s\n", session.Failure().c_str());
            status = 1;
        }
        if (!session.options().quiet)
            std::fputs(session.Summary(emscripten_get_now() / 1000.0).c_str(), stderr);
        emscripten_cancel_main_loop();
        NotifyRunEnded(status);
    }

    app::GameSession& session;
    const bool reproducible;
    WebCanvas canvas;
    WebInput input;
    render::Renderer renderer;
    render::AudioBackend audio;
    double last = 0;
    int drawn = 0;
    bool paused = false;
    bool ended = false;
};

void FrameCallback(void* app)
{
    static_cast<WebApp*>(app)->Frame();
}

} // namespace

bool RunInPage(app::GameSession& session, std::string& error)
{
    // The page lives as long as the tab: the loop below outlives this call.
    static std::unique_ptr<WebApp> app;
    app = std::make_unique<WebApp>(session);
    if (!app->Open(error)) return false;
    emscripten_set_main_loop_arg(FrameCallback, app.get(), 0, false);
    return true;
}

} // namespace vexlo::web
