// Render benchmarks of the window front end: draw calls and time per frame (draw list to
// finished pixels, glFinish included; `instances` counts what survives view culling) for the
// default game scene as the bot plays it, and for a crowded arena of 100 snakes of 300 parts
// and 2,000 orbs, standing still at 540x960 and 1080x1920, and moving (with 25, 100 and 200
// snakes, to show that draw calls do not grow with them; through their transforms, or bound to
// pose buffers as the game's bodies are) at 540x960. All run through SDL's
// offscreen driver (Mesa's software renderer on CI); without a GL context the benchmarks skip
// themselves. Drawing runs as the game draws it: the main thread gathers each frame while the
// render thread submits the one before (glFinish instead of a swap, so the driver's work counts
// where it belongs). The CPU column is the main thread's (gather and hand-over);
// `render_thread_ms` is the render thread's own CPU per frame (the driver's rasterising threads
// are counted in neither), and the real time is one frame of the two overlapping. The
// `...OneThread` benchmarks draw both halves on the main thread, as the browser build does.
// With VEXLO_BENCH_SHOT set to a directory, each benchmark also writes its last frame there as a
// PNG, to compare pictures across changes.
#include "app/common/game_session.h"
#include "bench/support/every_effect.h"
#include "app/common/options.h"
#include "app/render/gl_api.h"
#include "app/render/renderer.h"
#include "app/desktop/render_thread.h"
#include "app/desktop/screenshot.h"
#include "app/desktop/window.h"
#include "engine/input/screen.h"
#include "engine/math/color.h"
#include "engine/render/render.h"
#include "engine/scene/game_object.h"
#include "engine/scene/pose_buffer.h"
#include "engine/scene/world.h"
#include "game/core/managers_refs.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_refs_core.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace vexlo;

// One window, renderer and render thread per size, kept for every benchmark of that size.
struct Display
{
    desktop::Window window;
    render::Renderer renderer;
    std::unique_ptr<desktop::RenderThread> drawer; // stopped before the renderer and window go
    bool ok = false;
    std::string error;

    // One frame: gathered here, drawn on the render thread (or here, with `oneThread`).
    render::FrameStats Frame(int width, int height, bool oneThread)
    {
        if (oneThread) {
            render::FrameStats stats = renderer.Draw(width, height);
            render::glFinish();
            return stats;
        }
        render::FramePacket& packet = drawer->Begin();
        renderer.Gather(width, height, packet);
        drawer->Hand(desktop::Present::Finish);
        return drawer->LastStats();
    }
    // Moves the context to the thread the next frames are drawn on.
    void UseThread(bool oneThread)
    {
        if (oneThread)
            drawer->Stop();
        else if (!drawer->threaded() && !drawer->Start(error))
            ok = false;
    }
};

Display* DisplayFor(int width, int height)
{
    static std::unique_ptr<Display> current;
    static int w = 0, h = 0;
    if (current && w == width && h == height) return current->ok ? current.get() : nullptr;
    current.reset();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    current = std::make_unique<Display>();
    w = width;
    h = height;
    desktop::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    current->ok = current->window.Open(settings, current->error) &&
                  current->renderer.Init(current->window.isEs(), current->error);
    if (current->ok)
        current->drawer = std::make_unique<desktop::RenderThread>(current->window, current->renderer);
    return current->ok ? current.get() : nullptr;
}

// Frames of the scene as it stands; the counters of the last one.
void Measure(benchmark::State& state, Display& d, int width, int height, const char* scene, bool oneThread,
             const std::function<void()>& between = {})
{
    d.UseThread(oneThread);
    if (!d.ok) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    for (int i = 0; i < 3; ++i)
        d.Frame(width, height, oneThread); // shader variants compile on first use
    d.drawer->Finish();
    const double drawCpu = d.drawer->DrawCpuSeconds();
    for (auto _ : state) {
        if (between) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
        d.Frame(width, height, oneThread);
    }
    d.drawer->Finish();
    const render::FrameStats stats = oneThread ? d.renderer.Draw(width, height) : d.drawer->LastStats();
    if (const char* dir = std::getenv("VEXLO_BENCH_SHOT")) {
        std::string error;
        d.drawer->Run([&] {
            desktop::WriteScreenshot(std::string(dir) + "/" + scene + "_" + std::to_string(width) + ".png",
                                     width, height, error);
        });
    }
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["ui_items"] = stats.uiItems;
    if (!oneThread && state.iterations() > 0)
        state.counters["render_thread_ms"] =
            (d.drawer->DrawCpuSeconds() - drawCpu) * 1000.0 / double(state.iterations());
    state.SetLabel(d.window.rendererName());
}

// The default scene after the bot has taken the player into the arena and played for five
// seconds; null, with the benchmark skipped, when there is no display or the game cannot start.
std::unique_ptr<app::GameSession> PlayDefaultScene(benchmark::State& state, int width, int height)
{
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string saves = "/tmp/vexlo_bench_render_" + std::to_string(::getpid());
    const char* argv[] = {"vexlo",   "--seed",   "3",          "--autoplay", "--frames",   "300",
                          "--quiet", "--screen", size.c_str(), "--save-dir", saves.c_str()};
    app::Options options;
    std::string error;
    if (!app::ParseOptions(int(std::size(argv)), argv, options, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    auto session = std::make_unique<app::GameSession>(options);
    if (!session->Start(error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    while (!session->Finished())
        session->Frame(options.dt);
    return session;
}

void BM_DrawDefaultScene(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    Display* d = DisplayFor(width, height);
    if (!d) {
        state.SkipWithError("no GL context (offscreen SDL video)");
        return;
    }
    const std::unique_ptr<app::GameSession> session = PlayDefaultScene(state, width, height);
    if (!session) return;
    Measure(state, *d, width, height, "default", false);
}
BENCHMARK(BM_DrawDefaultScene)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The default scene with every visual effect running (see every_effect.h); the scene steps a
// frame between draws, untimed, so the effects move. Its draw calls match the plain scene's but
// for the particles' and the beam's own.
void BM_DrawDefaultSceneEveryEffect(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    Display* d = DisplayFor(width, height);
    if (!d) {
        state.SkipWithError("no GL context (offscreen SDL video)");
        return;
    }
    const std::unique_ptr<app::GameSession> session = PlayDefaultScene(state, width, height);
    if (!session) return;
    vx::Runtime& runtime = session->runtime();
    bench_support::StartEveryEffect(runtime.world(), *ManagersRefs::instance);
    runtime.RunFrames(240);
    Measure(state, *d, width, height, "every_effect", false, [&runtime] { runtime.Frame(1.0 / 60.0); });
}
BENCHMARK(BM_DrawDefaultSceneEveryEffect)->Args({540, 960})->Unit(benchmark::kMillisecond);

// The same frame with every snake in one skin: draw calls group by mesh, not by material, so
// they match the default scene's twenty different skins.
void BM_DrawDefaultSceneOneSkin(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    Display* d = DisplayFor(width, height);
    if (!d) {
        state.SkipWithError("no GL context (offscreen SDL video)");
        return;
    }
    const std::unique_ptr<app::GameSession> session = PlayDefaultScene(state, width, height);
    if (!session) return;
    ManagersRefs& refs = *ManagersRefs::instance;
    const SnakeSkinSO* classic = refs.snakeSkinsListSO->Find("classic");
    for (SnakeRefsCore* snake : refs.snakesList)
        snake->snakeSkinModule->ApplySkin(classic);
    Measure(state, *d, width, height, "one_skin", false);
}
BENCHMARK(BM_DrawDefaultSceneOneSkin)->Args({540, 960})->Unit(benchmark::kMillisecond);

// A crowded arena: `snakes` snakes of 300 spheres winding over a ground disc of radius 150,
// 2,000 glowing orbs, seen by a camera high above the middle of it. Returns the parts'
// transforms.
std::vector<vx::Transform*> BuildCrowdedArena(vx::Runtime& runtime, int width, int height, int snakes)
{
    vx::Screen::SetSize(width, height);
    vx::World& world = runtime.world();
    vx::GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<vx::Camera>().backgroundColor = vx::Color(0.16f, 0.42f, 0.62f);
    cam.transform().SetPosition({0, 60, -45});
    cam.transform().SetRotation(vx::Quaternion::LookRotation({0, -60, 45}));
    auto ground = vx::Material::Create("Ground", vx::Color(0.55f, 0.75f, 0.45f));
    ground->pattern = 2;
    vx::GameObject& g = world.CreateObject("Ground");
    g.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc, ground);
    g.transform().SetLocalScale({300, 1, 300});
    vx::RandomGenerator random(5);
    std::vector<vx::Transform*> parts;
    for (int s = 0; s < snakes; ++s) {
        auto skin = vx::Material::Create("Snake", vx::Color::HSVToRGB(float(s) / 100, 0.7f, 0.95f));
        float x = random.Range(-120.0f, 120.0f), z = random.Range(-120.0f, 120.0f),
              heading = random.Range(0.0f, 6.28f);
        for (int p = 0; p < 300; ++p) {
            vx::GameObject& part = world.CreateObject("Part");
            part.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, skin);
            heading += 0.05f * std::sin(float(p) * 0.1f);
            x += 0.4f * std::cos(heading);
            z += 0.4f * std::sin(heading);
            part.transform().SetPosition({x, 0.6f, z});
            part.transform().SetLocalScale(vx::Vector3::one() * 1.2f);
            parts.push_back(&part.transform());
        }
    }
    auto orb = vx::Material::Create("Orb", vx::Color(1, 0.9f, 0.3f));
    orb->glow = 1;
    for (int i = 0; i < 2000; ++i) {
        vx::GameObject& o = world.CreateObject("Orb");
        o.AddComponent<vx::MeshRenderer>(vx::MeshKind::Sphere, orb);
        o.transform().SetPosition({random.Range(-140.0f, 140.0f), 0.3f, random.Range(-140.0f, 140.0f)});
        o.transform().SetLocalScale(vx::Vector3::one() * 0.5f);
    }
    runtime.Frame(1.0 / 60);
    return parts;
}

// The crowded arena of 100 snakes, standing still; with `oneThread`, gathered and drawn on the
// main thread as the browser build does.
void DrawCrowdedArena(benchmark::State& state, bool oneThread)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    Display* d = DisplayFor(width, height);
    if (!d) {
        state.SkipWithError("no GL context (offscreen SDL video)");
        return;
    }
    vx::Runtime runtime;
    BuildCrowdedArena(runtime, width, height, 100);
    Measure(state, *d, width, height, oneThread ? "crowded_one_thread" : "crowded", oneThread);
}
void BM_DrawCrowdedArena(benchmark::State& state)
{
    DrawCrowdedArena(state, false);
}
void BM_DrawCrowdedArenaOneThread(benchmark::State& state)
{
    DrawCrowdedArena(state, true);
}
BENCHMARK(BM_DrawCrowdedArena)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawCrowdedArenaOneThread)->Args({540, 960})->Unit(benchmark::kMillisecond);

// The crowded arena with `range(0)` snakes whose every part moves before each frame, as in
// play: the gather reads every pose again and the render thread uploads every sphere. The move
// itself is not timed. Draw calls stay the same for any number of snakes.
void BM_DrawCrowdedArenaMoving(benchmark::State& state)
{
    constexpr int width = 540, height = 960;
    Display* d = DisplayFor(width, height);
    if (!d) {
        state.SkipWithError("no GL context (offscreen SDL video)");
        return;
    }
    vx::Runtime runtime;
    const std::vector<vx::Transform*> parts = BuildCrowdedArena(runtime, width, height, int(state.range(0)));
    float step = 0;
    auto move = [&] {
        step += 0.01f;
        const vx::Vector3 delta(0.02f * std::sin(step), 0, 0.02f * std::cos(step));
        for (vx::Transform* t : parts)
            t->SetPosition(t->position() + delta);
    };
    Measure(state, *d, width, height, "moving", false, move);
    state.counters["parts"] = double(parts.size());
}
BENCHMARK(BM_DrawCrowdedArenaMoving)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The same, with each snake's parts bound to a pose buffer and moved through its arrays, as the
// game's bodies are: the gather builds each moved part's matrix from the buffer.
void BM_DrawCrowdedArenaMovingBodies(benchmark::State& state)
{
    constexpr int width = 540, height = 960;
    Display* d = DisplayFor(width, height);
    if (!d) {
        state.SkipWithError("no GL context (offscreen SDL video)");
        return;
    }
    vx::Runtime runtime;
    const int snakes = int(state.range(0));
    const std::vector<vx::Transform*> parts = BuildCrowdedArena(runtime, width, height, snakes);
    std::vector<std::unique_ptr<vx::PoseBuffer>> bodies; // unbound before the runtime goes
    const size_t perSnake = parts.size() / size_t(snakes);
    for (size_t p = 0; p < parts.size(); ++p) {
        if (p % perSnake == 0) bodies.push_back(std::make_unique<vx::PoseBuffer>());
        bodies.back()->Bind(*parts[p]);
    }
    float step = 0;
    auto move = [&] {
        step += 0.01f;
        const vx::Vector3 delta(0.02f * std::sin(step), 0, 0.02f * std::cos(step));
        for (auto& body : bodies) {
            vx::Vector3* at = body->writablePositions();
            for (size_t i = 0; i < body->size(); ++i)
                at[i] = at[i] + delta;
            body->TouchAll();
        }
    };
    Measure(state, *d, width, height, "moving_bodies", false, move);
    state.counters["parts"] = double(parts.size());
}
BENCHMARK(BM_DrawCrowdedArenaMovingBodies)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
