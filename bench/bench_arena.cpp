// Arena benchmarks: one frame with orbs, growth, contacts, deaths and the AI brains of the
// default roster, and the stress case of many long snakes and many orbs in a larger arena:
// 25 / 100 / 200 snakes of 300 entries, and 20 to 200 snakes at the 500-entry cap (10k to 100k
// parts) to show how the frame grows with the parts.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/allocation_counter.h"
#include "bench/support/arena_scene.h"
#include "bench/support/steady_state.h"

using bench_support::allocations;
using bench_support::Arena;
using bench_support::ArenaSetup;

namespace {

// Runs the timed frames in steady play (pools at their size); reports the share of a 16.7 ms
// frame and the allocations per frame.
void RunFrames(benchmark::State& state, Arena& arena)
{
    bench_support::DoublePools();
    long long frameAllocations = 0; // the frames' own, not the benchmark library's
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long long before = allocations;
        arena.runtime.Frame(1.0 / 60.0);
        frameAllocations += allocations - before;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double iterations = double(state.iterations());
    state.counters["pct_of_16.7ms"] = 100.0 * seconds / iterations / (1.0 / 60.0);
    state.counters["allocs_per_frame"] = double(frameAllocations) / iterations;
}

// One 1/60 s frame of the default roster (the player and 19 computer snakes of 7 entries, the
// quota of 100 orbs): orbs, eating, growth, contacts, deaths and respawns, and 20 brains.
void BM_ArenaFrameDefaultScene(benchmark::State& state)
{
    Arena arena(ArenaSetup{});
    arena.runtime.RunFrames(1200); // long enough for deaths and respawns to size the pools
    RunFrames(state, arena);
}
BENCHMARK(BM_ArenaFrameDefaultScene)->Unit(benchmark::kMillisecond);

// The stress case: N snakes of 300 entries and 2,000 orbs in an arena of radius 150, shielded
// and capped so that the workload keeps its size; N = 25, 100, 200.
void BM_ArenaFrameStress300Parts(benchmark::State& state)
{
    ArenaSetup setup;
    setup.snakes = int(state.range(0));
    setup.parts = 300;
    setup.orbs = 2000;
    setup.radius = 150;
    setup.deaths = false;
    Arena arena(setup);
    RunFrames(state, arena);
    state.SetItemsProcessed(state.iterations() * setup.snakes);
}
BENCHMARK(BM_ArenaFrameStress300Parts)->Arg(25)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// The same at the length cap: N snakes of 500 entries (N x 500 parts) and 2,000 orbs.
void BM_ArenaFrameStress500Parts(benchmark::State& state)
{
    ArenaSetup setup;
    setup.snakes = int(state.range(0));
    setup.parts = 500;
    setup.orbs = 2000;
    setup.radius = 150;
    setup.deaths = false;
    Arena arena(setup);
    RunFrames(state, arena);
    state.counters["parts"] = double(setup.snakes * setup.parts);
}
BENCHMARK(BM_ArenaFrameStress500Parts)
    ->Arg(20)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

} // namespace
