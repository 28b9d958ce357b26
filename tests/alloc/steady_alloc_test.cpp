// Steady play allocates nothing per frame: once pools, buffers and caches have grown to the
// scene's size, a frame of the default game scene or of a crowded arena must not allocate.
// These are counts, not timings.
#include "bench/support/allocation_counter.h"
#include "bench/support/arena_scene.h"

#include "engine/math/random.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/transform.h"
#include "game/scenes/game_scenes.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Pools grow to the largest crowd of orbs and body parts seen so far, which deaths keep
// pushing up now and then. Doubling them after the warm-up, and waking the new copies, stands
// for a scene whose pools are at their size, so what is left to count is what every frame does.
void DoublePools()
{
    std::vector<const vx::Prefab*> templates;
    vx::Pool::GetTemplates(templates);
    std::vector<vx::GameObject*> woken;
    for (const vx::Prefab* prefab : templates) {
        if (!prefab) continue;
        vx::Pool::Prewarm(*prefab, 2 * (vx::Pool::CountSpawned(*prefab) + vx::Pool::CountIdle(*prefab)) + 16);
        // A prewarmed copy wakes at its first spawn: wake them all now, far outside the arena,
        // under the parent the copies in play have (so its child list has room for them all).
        woken.clear();
        vx::Pool::GetPooled(*prefab, woken);
        vx::Transform* parent = nullptr;
        for (vx::GameObject* copy : woken)
            if (copy->activeSelf() && copy->transform().parent()) parent = copy->transform().parent();
        woken.clear();
        for (int i = vx::Pool::CountIdle(*prefab); i > 0; --i)
            woken.push_back(&vx::Pool::Spawn(*prefab, {5000.0f, -100.0f, 5000.0f}, vx::Quaternion::identity(), parent));
        for (vx::GameObject* copy : woken) vx::Pool::Recycle(*copy);
    }
}

// Allocations made by `frames` frames of 1/60 s.
long long AllocationsOver(vx::Runtime& runtime, int frames)
{
    const long long before = bench_support::allocations;
    for (int i = 0; i < frames; ++i) runtime.Frame(1.0 / 60.0);
    return bench_support::allocations - before;
}

TEST(SteadyPlayAllocations, DefaultSceneFramesAllocateNothing)
{
    vx::Random::InitState(1);
    vx::Runtime runtime;
    ASSERT_TRUE(vexlo::LoadGameSceneForTest(runtime));
    runtime.RunFrames(1800); // buffers reach their size
    DoublePools();
    EXPECT_EQ(AllocationsOver(runtime, 600), 0);
    vexlo::ResetStaticGameState();
}

TEST(SteadyPlayAllocations, ArenaWithDeathsAndRespawnsAllocatesNothing)
{
    bench_support::Arena arena(bench_support::ArenaSetup{});
    // The computer snakes kill, die and respawn; the player's death ends the game (the loss
    // screen and its texts), which is not steady play, so the player is shielded.
    std::vector<vexlo::SnakeRefsCore*> snakes;
    arena.runtime.world().FindObjectsOfType(snakes, true);
    for (vexlo::SnakeRefsCore* snake : snakes)
        if (snake->IsLocalPlayer()) snake->SnakeDestroyerModule->isInvincible = true;
    arena.runtime.RunFrames(2400);
    DoublePools();
    EXPECT_EQ(AllocationsOver(arena.runtime, 600), 0);
}

TEST(SteadyPlayAllocations, StressArenaFramesAllocateNothing)
{
    bench_support::ArenaSetup setup;
    setup.snakes = 60;
    setup.parts = 300;
    setup.orbs = 2000;
    setup.radius = 150;
    setup.deaths = false;
    bench_support::Arena arena(setup);
    arena.runtime.RunFrames(300);
    EXPECT_EQ(AllocationsOver(arena.runtime, 300), 0);
}

} // namespace
