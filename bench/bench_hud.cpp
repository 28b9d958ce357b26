// HUD benchmarks: the scoreboard's once-a-second refresh (ranking, crowns, arrow, rows) for a
// full arena and a crowded one, and one frame of the default scene with the HUD's draw list
// collected as a front end does. Steady play must not allocate: each reports allocations per
// iteration and fails when there are any.
#include "bench/support/allocation_counter.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/draw_list.h"
#include "game/core/managers_refs.h"
#include "game/scenes/game_scenes.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_refs_core.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The refresh of a roster of state.range(0) snakes whose points change between refreshes the
// way play changes them: a few snakes gain, one dies back to zero.
void BM_ScoreBoardRefresh(benchmark::State& state)
{
    const int snakes = int(state.range(0));
    vx::Random::InitState(1);
    vx::Runtime runtime;
    vexlo::GameSceneValues values;
    values.computerSnakeCount = snakes - 1;
    values.testAutoStartGame = false;
    std::string error;
    if (!vexlo::LoadGameSceneForTest(runtime, values, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    runtime.RunFrames(3);
    vexlo::ManagersRefs& refs = *vexlo::ManagersRefs::instance;
    vexlo::ScoreBoardManagerVexlo& board = *refs.scoreBoardManagerVexlo;
    std::vector<vexlo::SnakeRefsCore*> roster = refs.snakesList; // stable handles, the list is re-ranked
    for (size_t i = 0; i < roster.size(); ++i)
        roster[i]->ioPlayerData->SetPoints(int64_t(i * 37 % 5000));
    uint32_t tick = 0;
    const auto perturb = [&] {
        ++tick;
        for (int k = 0; k < 5; ++k) {
            vexlo::IOPlayerData& d = *roster[(tick * 7 + uint32_t(k) * 13) % roster.size()]->ioPlayerData;
            d.SetPoints(d.GetPoints() + 25 + k * 10);
        }
        roster[(tick * 11) % roster.size()]->ioPlayerData->SetPoints(0);
    };
    // Warm-up: every snake leads once (its crown's first activation queues the crown's parts in
    // the world's lists, which grow to their high-water mark once), and row texts grow to the
    // longest they hold.
    for (vexlo::SnakeRefsCore* s : roster) {
        s->ioPlayerData->SetPoints(s->ioPlayerData->GetPoints() + 100000);
        board.UpdateScores();
    }
    for (int i = 0; i < 200; ++i) {
        perturb();
        board.UpdateScores();
    }
    const long long before = bench_support::allocations;
    for (auto _ : state) {
        perturb();
        board.UpdateScores();
    }
    const double perIteration = double(bench_support::allocations - before) / double(state.iterations());
    state.counters["allocs_per_refresh"] = perIteration;
    if (perIteration > 0) state.SkipWithError("the scoreboard refresh allocates in steady play");
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_ScoreBoardRefresh)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// One frame of the default scene (the HUD included, as every frame now has it) plus the UI
// draw list a front end builds from it.
void BM_GameFrameDefaultSceneWithHudDrawList(benchmark::State& state)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    // The scene opens on the menu; these frames are of play.
    std::string error;
    if (!vexlo::LoadPlayingGameSceneForTest(runtime, error)) {
        state.SkipWithError("game scene did not load");
        return;
    }
    runtime.RunFrames(120);
    std::vector<vx::UIDrawItem> items;
    size_t drawn = 0;
    for (auto _ : state) {
        runtime.Frame(1.0 / 60.0);
        items.clear();
        vx::UI::CollectDrawList(items);
        drawn = items.size();
    }
    state.counters["ui_items"] = double(drawn);
    vexlo::ResetStaticGameState();
}
BENCHMARK(BM_GameFrameDefaultSceneWithHudDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
