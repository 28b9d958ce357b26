// Colour-vision benchmarks: the player choosing another mode mid-game (every skin, crown and
// orb look recoloured, computer snakes re-checked against the player), and the skin draw a
// computer snake makes when it respawns in a colour-vision mode, for the game's first skin and
// for the many-coloured rainbow, which rejects the most draws.
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/storage/storage.h"
#include "game/core/managers_refs.h"
#include "game/options/player_options.h"
#include "game/pickups/ground_skin.h"
#include "game/scenes/game_scenes.h"
#include "game/skins/snake_skins_list_so.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/allocation_counter.h"

namespace {

// Options are written to the stored settings when chosen: a folder of the benchmark's own.
struct TempStorage
{
    TempStorage()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-bench-cv-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        vx::Storage::SetDirectory(dir);
    }
    ~TempStorage()
    {
        vx::Storage::SetDirectory("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

void Choose(vexlo::ColorVisionMode mode)
{
    vexlo::PlayerOptions o = vexlo::PlayerOptionsStore::Current();
    o.colorVision = mode;
    vexlo::PlayerOptionsStore::Set(o);
}

bool LoadPlaying(vx::Runtime& runtime)
{
    vx::Random::InitState(1);
    std::string error;
    return vexlo::LoadPlayingGameSceneForTest(runtime, error);
}

// The default scene a minute into play, the mode alternating between red-weak and blue-weak.
// Includes writing the stored settings, as the settings screen does.
void BM_ColorVisionModeChange(benchmark::State& state)
{
    TempStorage storage;
    vx::Runtime runtime;
    if (!LoadPlaying(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(3600);
    const vexlo::ColorVisionMode modes[2] = {vexlo::ColorVisionMode::RedWeak,
                                             vexlo::ColorVisionMode::BlueWeak};
    int i = 0;
    for (auto _ : state)
        Choose(modes[i++ & 1]);
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_ColorVisionModeChange)->Unit(benchmark::kMicrosecond);

// One computer snake's skin draw in the green-weak mode against the player's skin (argument:
// the skin's index in data/skins.json: 0 the first, 17 the rainbow). No allocation per draw.
void BM_ColorVisionSkinDraw(benchmark::State& state)
{
    TempStorage storage;
    vx::Runtime runtime;
    if (!LoadPlaying(runtime)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    Choose(vexlo::ColorVisionMode::GreenWeak);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    vexlo::SnakeSkinsListSO& skins = *refs.snakeSkinsListSO;
    const size_t index = size_t(state.range(0));
    if (index >= skins.list.size()) {
        state.SkipWithError("no such skin");
        return;
    }
    const vexlo::SnakeSkinSO& player = skins.list[index];
    const vexlo::GroundSkin* ground =
        refs.groundSkinsModule ? refs.groundSkinsModule->lastSelectedSkin : nullptr;
    skins.GetRandomUniqueSkin_FromPlayer_FromGround(&player, ground);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = bench_support::allocations;
        benchmark::DoNotOptimize(skins.GetRandomUniqueSkin_FromPlayer_FromGround(&player, ground));
        allocations += bench_support::allocations - before;
    }
    state.SetLabel(player.skinID);
    state.counters["allocs_per_draw"] = double(allocations) / double(state.iterations());
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_ColorVisionSkinDraw)->Arg(0)->Arg(17)->Unit(benchmark::kMicrosecond);

} // namespace
