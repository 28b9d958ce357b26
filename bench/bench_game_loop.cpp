// Frames of the game loop's screens: the main menu over the moving arena (its longer-start poll
// every 0.1 s), the paused game (frozen time, real-time screen timers running) and play, with
// the allocations of a steady frame. The UI's per-frame pointer raycast still allocates (its
// canvas list and tree walk), so the counter is reported rather than enforced.

#include "bench/support/allocation_counter.h"
#include "bench/support/every_effect.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/pause_manager_vexlo.h"
#include "game/scenes/game_scenes.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds the default scene (opening on the menu) and runs two seconds.
bool OpenDefaultScene(vx::Runtime& runtime, benchmark::State& state)
{
    vx::Random::InitState(1);
    std::string error;
    if (!vexlo::LoadGameSceneForTest(runtime, vexlo::GameSceneValues{}, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    runtime.RunFrames(120);
    return true;
}

void MeasureFrames(vx::Runtime& runtime, benchmark::State& state)
{
    runtime.RunFrames(600); // warm-up: pools and lists at their high-water marks
    const long long before = bench_support::allocations;
    for (auto _ : state) runtime.Frame(1.0 / 60.0);
    const double perFrame = double(bench_support::allocations - before) / double(state.iterations());
    state.counters["allocs_per_frame"] = perFrame;
}

void BM_MainMenuFrame(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!OpenDefaultScene(runtime, state)) return;
    MeasureFrames(runtime, state);
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

void BM_PausedFrame(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!OpenDefaultScene(runtime, state)) return;
    vexlo::OMGuiVexloMainMenu::instance->HideGUI();
    vexlo::MainMenuGUIVexlo::instance->StartButtonActions();
    runtime.RunFrames(60);
    if (!vexlo::PauseManagerVexlo::instance->PauseGame()) {
        state.SkipWithError("the game could not pause");
        return;
    }
    MeasureFrames(runtime, state);
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_PausedFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayFrame(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!OpenDefaultScene(runtime, state)) return;
    vexlo::OMGuiVexloMainMenu::instance->HideGUI();
    vexlo::MainMenuGUIVexlo::instance->StartButtonActions();
    MeasureFrames(runtime, state);
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

// Play with every visual effect at once (fever's beam and waves, all snakes pulsing, a death
// wave with its bursts every half second, pooled bursts and poofs).
void BM_PlayFrameEveryEffect(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!OpenDefaultScene(runtime, state)) return;
    vexlo::OMGuiVexloMainMenu::instance->HideGUI();
    vexlo::MainMenuGUIVexlo::instance->StartButtonActions();
    runtime.RunFrames(1);
    bench_support::StartEveryEffect(runtime.world(), *vexlo::ManagersRefs::instance);
    MeasureFrames(runtime, state);
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_PlayFrameEveryEffect)->Unit(benchmark::kMicrosecond);

} // namespace
