// Skin benchmarks: dressing a snake of 500 parts in another skin, and the frames after a
// change of every snake's skin (nothing allocated per frame once dressed).
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "game/core/managers_refs.h"
#include "game/scenes/game_scenes.h"
#include "game/skins/snake_skin_module.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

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

// The player at the length cap changes skin every iteration (alternating two skins): the head
// model is swapped and the 499 body parts re-dressed in place.
void BM_ApplySkinTo500PartSnake(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!LoadPlaying(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(2);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    vexlo::SnakeRefsCore& player = *refs.localPlayer;
    while (player.snakeSizeModule->GetSnakeLength() < 500)
        player.snakeSizeModule->AddBodyPart();
    const vexlo::SnakeSkinSO* skins[2] = {refs.snakeSkinsListSO->Find("tiger"), refs.snakeSkinsListSO->Find("rainbow")};
    // Both head models exist in the pool once warmed up.
    player.snakeSkinModule->ApplySkin(skins[0]);
    player.snakeSkinModule->ApplySkin(skins[1]);
    long long allocations = 0;
    int i = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations;
        player.snakeSkinModule->ApplySkin(skins[i++ & 1]);
        allocations += bench_support::allocations - before;
    }
    state.counters["allocs_per_change"] = double(allocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_ApplySkinTo500PartSnake)->Unit(benchmark::kMicrosecond);

// Frames of the default scene in play after every snake took a new skin.
void BM_GameFrameAfterEverySnakeChangedSkin(benchmark::State& state)
{
    vx::Runtime runtime;
    if (!LoadPlaying(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(1800);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    for (vexlo::SnakeRefsCore* snake : refs.snakesList)
        snake->snakeSkinModule->Trailer_NextSkin();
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
BENCHMARK(BM_GameFrameAfterEverySnakeChangedSkin)->Unit(benchmark::kMicrosecond);

} // namespace
