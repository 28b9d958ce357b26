// Ground skin benchmarks: a ground change restyling every orb at once (in play and in the
// pool), and the frames of play after one (nothing allocated per frame).
#include "engine/math/random.h"
#include "engine/pool/pool.h"
#include "engine/scene/scene.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/pickups/ground_skin.h"
#include "game/scenes/game_scenes.h"

#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/allocation_counter.h"
#include "bench/support/steady_state.h"

namespace {

bool LoadPlaying(vx::Runtime& runtime)
{
    vx::Random::InitState(1);
    std::string error;
    return vexlo::LoadPlayingGameSceneForTest(runtime, error);
}

int PooledOrbs(const vexlo::InstantiationManager& spawner)
{
    int n = 0;
    for (const vx::Prefab* p :
         {spawner.snakeEnergyTemplate, spawner.snakeEnergyTemplateMedium, spawner.snakeEnergyTemplateLarge})
        n += vx::Pool::CountSpawned(*p) + vx::Pool::CountIdle(*p);
    return n;
}

// The default scene after a minute of play (its orb quota out, bodies dropped and eaten), then
// the ground alternating between two skins of different orb looks: every orb in play and in the
// pool takes the new look, the water, sky and ground change, listeners hear of it.
void BM_GroundChangeRestylesEveryOrb(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!LoadPlaying(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(3600);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    vexlo::GroundSkinsModule& grounds = *refs.groundSkinsModule;
    vexlo::GroundSkin* skins[2] = {grounds.inkScapeGrey, grounds.greenAngled};
    if (!skins[0] || !skins[1]) {
        state.SkipWithError("the shipped grounds changed");
        return;
    }
    grounds.ActivateSkin(skins[0]);
    grounds.ActivateSkin(skins[1]);
    long long allocations = 0;
    int i = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations;
        grounds.ActivateSkin(skins[i++ & 1]);
        allocations += bench_support::allocations - before;
    }
    state.counters["orbs"] = double(PooledOrbs(*refs.instantiationManager));
    state.counters["allocs_per_change"] = double(allocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_GroundChangeRestylesEveryOrb)->Unit(benchmark::kMicrosecond);

// Frames of the default scene in play after a ground change: spawns dress reused orbs only
// when their look is not already right.
void BM_GameFrameAfterAGroundChange(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!LoadPlaying(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(1800);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    refs.groundSkinsModule->ActivateSkin(refs.groundSkinsModule->greenFlat);
    runtime.RunFrames(60);
    bench_support::DoublePools();
    long long frameAllocations = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations;
        runtime.Frame(1.0 / 60.0);
        frameAllocations += bench_support::allocations - before;
    }
    state.counters["allocs_per_frame"] = double(frameAllocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_GameFrameAfterAGroundChange)->Unit(benchmark::kMicrosecond);

} // namespace
