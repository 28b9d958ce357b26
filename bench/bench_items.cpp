// Items benchmark: a frame of the game scene in the items cohort, with the three items spawned
// and carried or lying in the arena (each carried item follows its part every frame).
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/sdk/sdk.h"
#include "game/scenes/game_scenes.h"

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/allocation_counter.h"
#include "bench/support/steady_state.h"

namespace {

void BM_GameFrameItemsCohort(benchmark::State& state)
{
    vx::Random::InitState(1);
    vx::SdkConfig config;
    config.cohort = "ItemsV1";
    vx::Sdk::Configure(config);
    vx::Runtime runtime;
    std::string error;
    if (!vexlo::LoadPlayingGameSceneForTest(runtime, error)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(1800); // the items are out and some carried by now
    bench_support::DoublePools();
    long long frameAllocations = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations;
        runtime.Frame(1.0 / 60.0);
        frameAllocations += bench_support::allocations - before;
    }
    state.counters["allocs_per_frame"] = double(frameAllocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
    vx::Sdk::Configure(vx::SdkConfig{});
}
BENCHMARK(BM_GameFrameItemsCohort)->Unit(benchmark::kMicrosecond);

} // namespace
