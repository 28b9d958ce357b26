// Sound benchmarks: a frame of the default scene while every pooled game sound starts each
// frame (the pool reused while it plays, the voices advanced, the master gain worked out as a
// front end does), and the ring of positions written and read. Steady play must not allocate:
// each reports allocations per iteration and fails when there are any.
#include "bench/support/allocation_counter.h"
#include "bench/support/steady_state.h"
#include "engine/audio/audio_system.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/scenes/game_scenes.h"
#include "game/util/fake_list_array_zarnik.h"
#include "game/util/game_sounds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr vexlo::GameSound kPooled[] = {vexlo::GameSound::Eat,        vexlo::GameSound::Kill,
                                        vexlo::GameSound::Death,      vexlo::GameSound::Coin,
                                        vexlo::GameSound::StreakCoin, vexlo::GameSound::Button,
                                        vexlo::GameSound::Countdown};

void BM_FrameWithEveryPooledSound(benchmark::State& state)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    if (!vexlo::LoadGameSceneForTest(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    float gain = 0;
    const auto frame = [&] {
        for (vexlo::GameSound s : kPooled)
            vexlo::PlayGameSound(s);
        runtime.Frame(1.0 / 60.0);
        gain += vx::AudioSystem::MixScale(vx::AudioSystem::Current().Voices());
    };
    for (int i = 0; i < 1800; ++i)
        frame();
    bench_support::DoublePools();
    const long long before = bench_support::allocations;
    for (auto _ : state)
        frame();
    benchmark::DoNotOptimize(gain);
    const double perFrame = double(bench_support::allocations - before) / double(state.iterations());
    state.counters["voices"] = double(vx::AudioSystem::Current().Voices().size());
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame > 0) state.SkipWithError("sounds allocate in steady play");
    vexlo::ResetStaticGameState();
}
// A fixed 600 frames (ten seconds of play) after the warm-up, as the steady-play allocation
// tests count them.
BENCHMARK(BM_FrameWithEveryPooledSound)->Iterations(600)->Unit(benchmark::kMicrosecond);

// A trail of the last 64 head positions: one sample added and three read per frame.
void BM_RingListTrail(benchmark::State& state)
{
    vexlo::FakeListArrayVector3Zarnik trail(64);
    float x = 0;
    const long long before = bench_support::allocations;
    for (auto _ : state) {
        trail.AddItem(vx::Vector3(x, 0, 1));
        x += 0.25f;
        const vx::Vector3 d = trail.GetItemLast() - trail.GetItemFromLast(32) + trail.GetItemBeforeLast();
        benchmark::DoNotOptimize(d);
    }
    const long long allocated = bench_support::allocations - before;
    state.counters["allocs"] = double(allocated);
    if (allocated > 0) state.SkipWithError("the ring allocates after construction");
}
BENCHMARK(BM_RingListTrail);

} // namespace
