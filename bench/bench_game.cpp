// Game benchmarks: a whole frame of the default game scene, and the body chase step at the
// length cap for a crowded arena.
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/scenes/game_scenes.h"
#include "game/snake/snake_module.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/steady_state.h"

namespace {

// One frame (1/60 s) of the default scene in play: every snake steers, moves and chases.
void BM_GameFrameDefaultScene(benchmark::State& state)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    // The scene opens on the menu; these frames are of play.
    std::string error;
    if (!vexlo::LoadPlayingGameSceneForTest(runtime, error)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(1800);
    bench_support::DoublePools();   // steady play: pools at their size
    long long frameAllocations = 0; // the frames' own, not the benchmark library's
    for (auto _ : state) {
        const long long before = bench_support::allocations;
        runtime.Frame(1.0 / 60.0);
        frameAllocations += bench_support::allocations - before;
    }
    state.counters["allocs_per_frame"] = double(frameAllocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_GameFrameDefaultScene)->Unit(benchmark::kMicrosecond);

// Hands a part to the snake's pose arrays where the snake has them (the same source builds
// the benchmark against older trees, whose snakes move each part's transform).
template <class Module> void BindPart(Module& module, vx::Transform& part)
{
    if constexpr (requires { module.BindBodyPart(part); }) module.BindBodyPart(part);
}

// The chase step of 100 snakes of 500 entries each (the length cap), heads advancing.
void BM_ChaseStep100Snakes500Parts(benchmark::State& state)
{
    constexpr int snakes = 100;
    constexpr int parts = 500;
    vx::Runtime runtime;
    vx::World& world = runtime.world();
    std::vector<vexlo::SnakeModule*> modules;
    for (int s = 0; s < snakes; ++s) {
        vx::GameObject& root = world.CreateObject("Snake");
        auto& module = root.AddComponent<vexlo::SnakeModule>();
        module.autoCreateHead = false;
        module.minDistanceToHead = 1.2f;
        module.SetEnabled(false); // stepped by hand below
        const vx::Vector3 start(float(s % 10) * 100.0f, 0, float(s / 10) * 100.0f);
        for (int i = 0; i < parts; ++i) {
            vx::GameObject& part = world.CreateObject("Part", &root.transform());
            part.transform().SetPosition(start - vx::Vector3(0, 0, 1.2f * float(i)));
            module.bodyParts.push_back(&part.transform());
            BindPart(module, part.transform());
        }
        modules.push_back(&module);
    }
    const vx::Vector3 step(0.05f, 0, 10.0f / 60.0f);
    for (auto _ : state) {
        for (vexlo::SnakeModule* m : modules) {
            m->bodyParts[0]->SetPosition(m->bodyParts[0]->position() + step);
            m->ChaseBodyParts(1.0f / 60.0f);
        }
    }
    state.SetItemsProcessed(state.iterations() * snakes * (parts - 1));
}
BENCHMARK(BM_ChaseStep100Snakes500Parts)->Unit(benchmark::kMillisecond);

} // namespace
