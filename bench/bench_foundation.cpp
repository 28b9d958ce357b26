// Per-frame cost of the engine's foundation: component updates, routines, timers, tweens and
// pool spawn/recycle, each with a steady-state allocation check. Global operator new is
// replaced to count allocations; a benchmark whose timed loop allocates reports an error.
#include "engine/pool/pool.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/timer/timer.h"
#include "engine/tween/tween.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "bench/support/allocation_counter.h"

using bench_support::allocations;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Runs the timed loop, counting allocations inside it only.
template <class F> void Measure(benchmark::State& state, int itemsPerIteration, F&& iteration)
{
    for (int i = 0; i < 5; ++i)
        iteration(); // warm-up: capacities settle
    // Taken after the warm-up, so capacity growth in those five runs is neither counted nor timed.
    const long long before = allocations;
    for (auto _ : state)
        iteration();
    // Read before the counters are filled in below, because adding entries to the counters map may
    // itself allocate and would otherwise be charged to the loop.
    const long long count = allocations - before;
    state.SetItemsProcessed(int64_t(state.iterations()) * itemsPerIteration);
    state.counters["allocs_per_iter"] = double(count) / double(state.iterations());
    // The rate divides items by elapsed time and the invert flag turns that into seconds per item:
    // 100 iterations of 10,000 items in 0.01 s give 1e8 items/s, so 1e-8, shown as 10n.
    state.counters["ns_per_item"] =
        benchmark::Counter(double(state.iterations()) * itemsPerIteration,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The limit is exact: a single allocation across all timed iterations marks the run as an
    // error.
    if (count != 0) state.SkipWithError("steady-state allocations in the timed loop");
}

// The update does next to nothing, so the measured time is mostly the engine's cost of reaching
// each component.
class Spinner : public vx::Behaviour
{
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

void BM_ComponentUpdate(benchmark::State& state)
{
    const int count = 10000;
    vx::Runtime runtime;
    for (int i = 0; i < count; ++i)
        runtime.world().CreateObject("Spinner").AddComponent<Spinner>();
    Measure(state, count, [&] { runtime.Frame(kFrame); });
}
BENCHMARK(BM_ComponentUpdate)->Unit(benchmark::kMicrosecond);

// Loops forever, so no routine finishes during the run and the number being stepped stays
// constant.
vx::Routine Ticker(int* ticks)
{
    for (;;) {
        ++*ticks;
        co_await vx::NextFrame{};
    }
}

void BM_RoutineStep(benchmark::State& state)
{
    const int count = 1000;
    vx::Runtime runtime;
    auto& host = runtime.world().CreateObject("Host").AddComponent<vx::Behaviour>();
    int ticks = 0;
    for (int i = 0; i < count; ++i)
        host.StartCoroutine(Ticker(&ticks));
    Measure(state, count, [&] { runtime.Frame(kFrame); });
}
BENCHMARK(BM_RoutineStep)->Unit(benchmark::kMicrosecond);

void BM_TimerUpdate(benchmark::State& state)
{
    const int count = 1000;
    vx::Runtime runtime;
    int fired = 0;
    float progress = 0;
    // Durations run from 0.05 s to 1.049 s in 1 ms steps, so at 1/60 s a frame the first expiries
    // spread over about 60 frames instead of landing together.
    for (int i = 0; i < count; ++i)
        vx::Timer::Register(
            0.05f + 0.001f * float(i), [&fired] { ++fired; }, [&progress](float s) { progress += s; }, true);
    Measure(state, count, [&] { runtime.Frame(kFrame); });
}
BENCHMARK(BM_TimerUpdate)->Unit(benchmark::kMicrosecond);

void BM_TweenUpdate(benchmark::State& state)
{
    const int count = 1000;
    vx::Runtime runtime;
    for (int i = 0; i < count; ++i) {
        vx::Transform& t = runtime.world().CreateObject("Tweened").transform();
        // Durations differ from 0.5 s to 1.499 s, which keeps the tweens from turning round on the
        // same frame.
        vx::Tweens::LocalMove(t, vx::Vector3(float(i), 1, 0), 0.5f + 0.001f * float(i))
            .SetEase(vx::Ease::InOutSine)
            .SetLoops(-1, vx::LoopType::Yoyo);
    }
    Measure(state, count, [&] { runtime.Frame(kFrame); });
}
BENCHMARK(BM_TweenUpdate)->Unit(benchmark::kMicrosecond);

class OrbProbe : public vx::Behaviour
{
public:
    void OnEnable() override { ++enables; }
    int enables = 0;
};

// One spawn plus one recycle per item; the copies are single objects, as orbs are. Arg 1
// spawns them under one shared parent (as orbs are), arg 0 at the root.
void BM_PoolSpawnRecycle(benchmark::State& state)
{
    const int count = 1000;
    vx::Runtime runtime;
    vx::Prefab orb{"Orb", [](vx::World& w) -> vx::GameObject& {
                       auto& g = w.CreateObject("Orb");
                       g.AddComponent<OrbProbe>();
                       return g;
                   }};
    vx::Transform* parent = state.range(0) ? &runtime.world().CreateObject("Orbs").transform() : nullptr;
    // Each iteration has at most this many copies out at once, so the pool is filled to that peak
    // beforehand.
    vx::Pool::Prewarm(orb, count);
    std::vector<vx::GameObject*> spawned;
    // Room for a full batch up front keeps push_back from allocating inside the measured loop.
    spawned.reserve(count);
    Measure(state, count, [&] {
        for (int i = 0; i < count; ++i)
            spawned.push_back(
                &vx::Pool::Spawn(orb, vx::Vector3(float(i), 0, 0), vx::Quaternion::identity(), parent));
        // Recycling starts only after the whole batch is out, so 1,000 different copies are used
        // rather than one over and over.
        for (vx::GameObject* g : spawned)
            vx::Pool::Recycle(*g);
        // Clearing keeps the vector's capacity, so the reserve above serves every iteration.
        spawned.clear();
    });
}
BENCHMARK(BM_PoolSpawnRecycle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
