// "How I died" benchmarks: what the position history adds to a frame of play (one recording pass
// over every snake of the default scene), and one frame of the replay's drawing once it is open.
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/sdk/sdk.h"
#include "game/core/managers_refs.h"
#include "game/replay_view/how_i_died_recorder.h"
#include "game/replay_view/how_i_died_view.h"
#include "game/scenes/game_scenes.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/allocation_counter.h"
#include "bench/support/steady_state.h"

namespace {

bool LoadPlaying(vx::Runtime& runtime, benchmark::State& state)
{
    vx::Random::InitState(1);
    std::string error;
    if (!vexlo::LoadPlayingGameSceneForTest(runtime, error)) {
        state.SkipWithError("game scene did not load");
        return false;
    }
    return true;
}

// One recording pass: every snake's head and body samples into the newest row of its ring. The
// pass runs every frame of play; it is timed alone, the frame's other work left out.
void BM_HowIDiedRecordingPass(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!LoadPlaying(runtime, state)) return;
    vexlo::ManagersRefs::instance->localPlayer->SnakeDestroyerModule->isInvincible = true;
    runtime.RunFrames(600);
    auto* recorder = runtime.world().FindObjectOfType<vexlo::HowIDiedRecorder>();
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        runtime.Frame(1.0 / 60.0); // moves time on, so the pass below writes a row
        const long long before = bench_support::allocations;
        state.ResumeTiming();
        recorder->LateUpdate();
        allocations += bench_support::allocations - before;
    }
    state.counters["snakes"] = double(recorder->History().SnakeCount());
    state.counters["rows"] = double(recorder->History().Capacity());
    state.counters["allocs_per_pass"] = double(allocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_HowIDiedRecordingPass)->Unit(benchmark::kMicrosecond);

// One frame of an open replay's drawing: the rows around the replay time blended and every drawn
// snake, mark and label placed.
void BM_HowIDiedReplayFrame(benchmark::State& state)
{
    vx::SdkConfig config;
    config.rewardedAvailable = false; // no second chance: the death goes to the loss screen
    vx::Sdk::Configure(config);
    vx::Runtime runtime;
    if (!LoadPlaying(runtime, state)) return;
    runtime.RunFrames(600);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    vexlo::SnakeRefsCore* killer =
        refs.snakesList.front() == refs.localPlayer ? refs.snakesList.back() : refs.snakesList.front();
    refs.localPlayer->SnakeDestroyerModule->CancelInvinsible();
    refs.localPlayer->SnakeDestroyerModule->DestroySnakeAndRespawnPlayerActions(false, killer);
    runtime.RunFrames(2);
    auto* view = runtime.world().FindObjectOfType<vexlo::HowIDiedView>();
    if (!view || !view->Open()) {
        state.SkipWithError("no replay to open");
        return;
    }
    for (auto _ : state)
        view->Update();
    if (!view->IsOpen()) state.SkipWithError("the replay closed");
    vexlo::ResetStaticGameState();
    vx::Sdk::Reset();
}
BENCHMARK(BM_HowIDiedReplayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
