// The simulation's portable transcendental functions against the platform's: what one seed,
// one game on every platform costs per call.

#include <benchmark/benchmark.h>

#include "engine/math/mathf.h"
#include "engine/math/portable_math.h"

#include <cmath>
#include <vector>

namespace {

// 1024 evenly spaced arguments in [lo, hi], the same every run.
std::vector<float> Arguments(float lo, float hi)
{
    std::vector<float> v(1024);
    // Dividing by size - 1 puts both ends in the set: for -1..1 the last value is -1 + 2 * 1023 /
    // 1023 = 1, so acos never gets an argument outside its domain.
    for (size_t i = 0; i < v.size(); ++i) v[i] = lo + (hi - lo) * float(i) / float(v.size() - 1);
    return v;
}

// F is a template parameter so that each lambda can be inlined, without an indirect call added to
// the measured cost.
template <typename F> void Run(benchmark::State& state, float lo, float hi, F f)
{
    const std::vector<float> args = Arguments(lo, hi);
    for (auto _ : state) {
        float sum = 0;
        for (float x : args) sum += f(x);
        // Without a use of the sum the compiler could drop the calls.
        benchmark::DoNotOptimize(sum);
    }
    // One iteration makes 1024 calls, so the reported time is per 1024 and the item rate is calls
    // per second.
    state.SetItemsProcessed(state.iterations() * int64_t(args.size()));
}

void BM_SinPortable(benchmark::State& s) { Run(s, -10, 10, [](float x) { return vx::Mathf::Sin(x); }); }
void BM_SinPlatform(benchmark::State& s) { Run(s, -10, 10, [](float x) { return std::sin(x); }); }
// The fixed positive second argument keeps results in the right half-plane, about -1.43 to 1.43.
void BM_Atan2Portable(benchmark::State& s) { Run(s, -5, 5, [](float x) { return vx::Mathf::Atan2(x, 0.7f); }); }
void BM_Atan2Platform(benchmark::State& s) { Run(s, -5, 5, [](float x) { return std::atan2(x, 0.7f); }); }
void BM_AcosPortable(benchmark::State& s) { Run(s, -1, 1, [](float x) { return vx::Mathf::Acos(x); }); }
void BM_AcosPlatform(benchmark::State& s) { Run(s, -1, 1, [](float x) { return std::acos(x); }); }
void BM_SinDoublePortable(benchmark::State& s)
{
    // Both double variants include the same float conversions.
    Run(s, -10, 10, [](float x) { return float(vx::PortableMath::Sin(double(x))); });
}
void BM_SinDoublePlatform(benchmark::State& s) { Run(s, -10, 10, [](float x) { return float(std::sin(double(x))); }); }

} // namespace

BENCHMARK(BM_SinPortable);
BENCHMARK(BM_SinPlatform);
BENCHMARK(BM_SinDoublePortable);
BENCHMARK(BM_SinDoublePlatform);
BENCHMARK(BM_Atan2Portable);
BENCHMARK(BM_Atan2Platform);
BENCHMARK(BM_AcosPortable);
BENCHMARK(BM_AcosPlatform);
