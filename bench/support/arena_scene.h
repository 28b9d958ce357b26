/*
 * Constructing an Arena gives the caller a populated world that has already run, ready to be
 * timed. The constructor clears static state, prepares the shared data (size steps, playfield
 * corners, head and body templates), lets Build create the managers, walls and snakes, then spawns
 * orbs and runs 180 frames. Build hands each snake's brain to a BrainDriver, which steers them in
 * every later frame. Static game state is reset at both ends of an Arena's life, so two must not
 * overlap.
 */
#pragma once
// The arena that the frame benchmarks and the steady-play allocation test share: registry, orb
// spawner, a ring of walls and AI-driven snakes assembled as the game scene assembles them,
// with the arena modules. Depends on the engine and the game only.

#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/scene/scene.h"
#include "game/ai/snake_ai_module.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/pickups_scene.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/game_scene_values.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/snake_templates.h"
#include "game/snake/io_player_data.h"
#include "game/snake/io_player_refs_core.h"
#include "game/snake/snake_arena_parts.h"
#include "game/snake/snake_assembly.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_refs_player.h"
#include "game/snake/snake_size_list_so.h"
#include "game/snake/snake_size_module.h"

#include <cmath>
#include <string>
#include <vector>

namespace bench_support {

using namespace vexlo;

// Steps every snake's brain once per frame, as the controllers do in AI mode.
class BrainDriver : public vx::Behaviour
{
public:
    // Filled by Build in snake order and not owned here. Entries are dereferenced unchecked, so
    // each needs its snakeRefsCore and destroyer module set.
    std::vector<SnakeAIModule*> brains;
    void Update() override
    {
        // A destroyed snake is skipped but stays listed, so steering resumes if isDestroyed is
        // cleared.
        for (SnakeAIModule* brain : brains)
            if (!brain->snakeRefsCore->SnakeDestroyerModule->isDestroyed) brain->UpdateMine();
    }
};

struct ArenaSetup
{
    // Includes snake 0, which is marked as the local player yet is steered by its brain like the
    // others.
    int snakes = 20;
    int parts = 7;  // entries per snake, head included
    int orbs = 100; // the free-standing quota
    // Half the side of the square playfield; the wall centres stand one unit further out.
    float radius = 60;
    bool deaths = true; // false: every snake is shielded, so the workload keeps its size
};

// The arena: registry, orb spawner, a ring of walls and `snakes` AI-driven snakes assembled as
// the game scene assembles them, with the arena modules.
class Arena
{
public:
    explicit Arena(const ArenaSetup& s) : setup(s)
    {
        ResetStaticGameState();
        ResetArenaStaticState();
        // The fixed seed must come before Build, which draws start positions and headings, so runs
        // begin from the same layout.
        vx::Random::InitState(3);
        GameLayers::Configure();
        vx::Physics::SetAutoSyncTransforms(true);
        for (int64_t threshold : {100, 300, 600, 1000, 2000}) {
            SnakeSizeSO entry;
            entry.pointsThreshold = threshold;
            sizes.list.push_back(entry);
        }
        values.playfieldBottomLeft = {-s.radius, 0, -s.radius};
        values.playfieldTopRight = {s.radius, 0, s.radius};
        head = SnakeTemplates::MakeHead(values, values.computerColor, "Head");
        // The original builder is copied into the lambda before head.build is replaced; calling
        // head.build from inside would recurse without end. The head it makes must already carry a
        // SnakeHeadModule.
        auto inner = head.build;
        head.build = [inner](vx::World& world) -> vx::GameObject& {
            vx::GameObject& g = inner(world);
            AddArenaPartsToHead(g, *g.GetComponent<SnakeHeadModule>());
            return g;
        };
        body = SnakeTemplates::MakeBody(values, values.computerColor, "Body");
        Build();
        // Needs the spawner that Build sets.
        for (int i = 0; i < s.orbs; ++i)
            spawner->SpawnRandomEnergy(true);
        runtime.RunFrames(180);
    }
    // This body runs before the members are destroyed, so the static reset happens while the
    // runtime still exists.
    ~Arena() { ResetStaticGameState(); }

    vx::Runtime runtime;

private:
    void Build()
    {
        vx::World& world = runtime.world();
        vx::BuildBatch batch(world);
        vx::GameObject& managers = world.CreateObject("ManagersRefs");
        managers.SetTag(TagsVexlo::ManagersRefs);
        auto& refs = managers.AddComponent<ManagersRefs>();
        refs.playfieldBottomLeft = &world.CreateObject("BottomLeft").transform();
        refs.playfieldBottomLeft->SetPosition(values.playfieldBottomLeft);
        refs.playfieldTopRight = &world.CreateObject("TopRight").transform();
        refs.playfieldTopRight->SetPosition(values.playfieldTopRight);
        auto& instantiation = managers.AddComponent<InstantiationManager>();
        instantiation.energyParent = &world.CreateObject("Energy").transform();
        EnergyDesign energy;
        energy.energyLayer = GameLayers::Energy;
        energy.minimumEnergyCount = setup.orbs;
        spawner = &BuildEnergyObjects(world, refs, instantiation, energy);
        auto& driver = managers.AddComponent<BrainDriver>();

        const int wallCount = 64;
        for (int i = 0; i < wallCount; ++i) {
            // Angles start at +z: i = 16 gives a quarter turn, so with radius 60 the wall stands
            // at (61, 0, 0) with a yaw of 90 degrees.
            const float a = 6.2831853f * float(i) / float(wallCount);
            vx::GameObject& wall = world.CreateObject("Wall");
            wall.SetLayer(GameLayers::Wall);
            wall.transform().SetPosition(
                {(setup.radius + 1) * std::sin(a), 0, (setup.radius + 1) * std::cos(a)});
            wall.transform().SetRotation(vx::Quaternion::Euler(0, a * 57.29578f, 0));
            // The extra 0.5 makes neighbours overlap: at radius 60 the width is 5.89 + 0.5 = 6.39,
            // while centres are about 5.99 apart. The depth of 2 puts the inner face at the radius
            // itself.
            wall.AddComponent<vx::BoxCollider>().SetSize(
                {2 * 3.1416f * setup.radius / float(wallCount) + 0.5f, 3, 2});
        }

        ArenaSnakeDesign design;
        design.snakesLayerMask =
            GameLayers::Mask(GameLayers::Snake) | GameLayers::Mask(GameLayers::SnakeHead);
        design.otherSnakesLayerMask = GameLayers::Mask(GameLayers::Snake);
        design.wallLayerMask = GameLayers::Mask(GameLayers::Wall);
        design.energyLayerMask = GameLayers::Mask(GameLayers::Energy);
        for (int i = 0; i < setup.snakes; ++i) {
            SnakeAssembly assembly;
            assembly.name = std::to_string(i);
            assembly.localPlayer = i == 0;
            // The templates and sizes are passed by address, so they are members of Arena rather
            // than locals of Build.
            assembly.headTemplate = &head;
            assembly.bodyTemplate = &body;
            assembly.sizes = &sizes;
            // The 0.9 keeps heads within 54 of the centre at radius 60, clear of the walls.
            // Reordering these random draws changes the layout for the same seed.
            const vx::Vector2 u = vx::Random::InsideUnitCircle();
            assembly.position = {u.x * setup.radius * 0.9f, 0, u.y * setup.radius * 0.9f};
            assembly.heading = 360 * vx::Random::Value();
            // The head is not counted here: 7 parts give a beginSize of 6.
            assembly.beginSize = setup.parts - 1;
            assembly.minDistanceToHead = values.minDistanceToHead;
            assembly.movementType = MovementTypeEnum::none; // the driver steers
            assembly.arena = design;
            SnakeRefsCore& core = AssembleSnake(world, assembly);
            if (!setup.deaths) {
                // Shielded and at their length and thickness caps, the snakes keep the workload's size.
                core.SnakeDestroyerModule->isInvincible = true;
                core.snakeSizeModule->maxLength = setup.parts;
                core.snakeSizeModule->maxScale = 1;
            }
            driver.brains.push_back(core.snakeAIModule);
        }
    }

    ArenaSetup setup;
    GameSceneValues values;
    SnakeSizeListSO sizes;
    vx::Prefab head, body;
    EnergySpawnManager* spawner = nullptr;
};

} // namespace bench_support
