#pragma once
// A small hand-built arena for the tests of orbs, growth, contacts, death and the AI brain: the
// registry with the playfield corners, the orb spawner, and snakes assembled as the game scene
// assembles them, with the arena modules added. Nothing steers on its own: controllers stay
// paused until a test unpauses them, and the AI brain runs only when a test calls it.

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/pool/pool.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "game/ai/snake_ai_module.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/core/playfield_bounds.h"
#include "game/core/tags_vexlo.h"
#include "game/pickups/energy_module.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/pickups/io_eatable_object.h"
#include "game/pickups/pickups_scene.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/game_scene_values.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/snake_templates.h"
#include "game/snake/io_player_data.h"
#include "game/snake/io_player_refs_core.h"
#include "game/snake/snake_arena_parts.h"
#include "game/snake/snake_assembly.h"
#include "game/snake/snake_body_part.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_refs_player.h"
#include "game/snake/snake_size_list_so.h"
#include "game/snake/snake_size_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vexlo::test {

/// One snake to build: who steers it, where it starts and where it heads (degrees about y).
struct SnakeSetup
{
    bool localPlayer = false;
    vx::Vector3 start;
    float heading = 0;
    int beginSize = 6;
};

class ArenaFixture : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override
    {
        vx::Log::SetEcho(false);
        ResetStaticGameState();
        CameraFollowZarnik::instance = nullptr; // not cleared by the reset yet; no camera here
        ResetArenaStaticState();
        vx::Random::InitState(7);
        GameLayers::Configure();
        vx::Physics::SetAutoSyncTransforms(true);
        sizes.list.clear();
        for (int64_t threshold : {100, 300, 600, 1000}) {
            SnakeSizeSO entry;
            entry.pointsThreshold = threshold;
            sizes.list.push_back(entry);
        }
        playerHead = WithArenaParts(SnakeTemplates::MakeHead(values, values.playerColor, "PlayerHead"));
        playerBody = SnakeTemplates::MakeBody(values, values.playerColor, "PlayerBody");
        computerHead = WithArenaParts(SnakeTemplates::MakeHead(values, values.computerColor, "ComputerHead"));
        computerBody = SnakeTemplates::MakeBody(values, values.computerColor, "ComputerBody");
    }

    void TearDown() override
    {
        // A runtime's teardown runs no callbacks: leave no instance pointing into it.
        ResetStaticGameState();
        ResetArenaStaticState();
        vx::Log::SetEcho(true);
    }

    /// Builds the registry, the orb spawner (quota `minimumEnergy`) and the snakes in one batch
    /// and runs the first frame, so every snake has its head and starting body.
    void Build(const std::vector<SnakeSetup>& setups, int minimumEnergy = 0)
    {
        vx::World& world = runtime.world();
        {
            vx::BuildBatch batch(world);
            vx::GameObject& managers = world.CreateObject("ManagersRefs");
            managers.SetTag(TagsVexlo::ManagersRefs);
            refs = &managers.AddComponent<ManagersRefs>();
            refs->playfieldBottomLeft = &world.CreateObject("BottomLeft").transform();
            refs->playfieldBottomLeft->SetPosition(values.playfieldBottomLeft);
            refs->playfieldTopRight = &world.CreateObject("TopRight").transform();
            refs->playfieldTopRight->SetPosition(values.playfieldTopRight);
            // The game scene's disc: heads stay inside the wall ring.
            bounds = &world.CreateObject("Ground").AddComponent<PlayfieldBounds>();
            bounds->SetDisc(vx::Vector3(), 0.5f * (values.playfieldTopRight.x - values.playfieldBottomLeft.x) -
                                               values.arenaHeadMargin);
            refs->playfieldBounds = bounds;
            instantiation = &managers.AddComponent<InstantiationManager>();
            instantiation->energyParent = &world.CreateObject("Energy").transform();
            EnergyDesign energy;
            energy.energyLayer = GameLayers::Energy;
            energy.minimumEnergyCount = minimumEnergy;
            spawner = &BuildEnergyObjects(world, *refs, *instantiation, energy);
            for (const SnakeSetup& one : setups)
                snakes.push_back(&BuildSnake(one));
        }
        Frame();
    }

    void Frame(int n = 1) { runtime.RunFrames(n, kFrame); }
    void Seconds(float s) { Frame(int(std::ceil(s / kFrame - 1e-4f))); }

    SnakeRefsCore& Snake(size_t i) { return *snakes.at(i); }
    SnakeDestroyerModule& Destroyer(size_t i) { return *Snake(i).SnakeDestroyerModule; }
    vx::Transform& Head(size_t i) { return *Snake(i).snakeModule->GetHead(); }
    int Length(size_t i) { return int(Snake(i).snakeModule->bodyParts.size()); }

    /// Teleports a snake (head and stacked body) and turns it to `heading` degrees.
    void Place(size_t i, const vx::Vector3& at, float heading = 0)
    {
        SnakeModule& m = *Snake(i).snakeModule;
        m.MoveSnakeToImmediate(at);
        const vx::Quaternion r = vx::Quaternion::Euler(0, heading, 0);
        for (vx::Transform* t : m.bodyParts)
            t->SetRotation(r);
        if (m.pointToLookAtGradually) m.pointToLookAtGradually->SetRotation(r);
    }

    /// Lays the body out in a straight line behind the head, `spacing` apart.
    void Straighten(size_t i, float spacing = 1.2f)
    {
        SnakeModule& m = *Snake(i).snakeModule;
        const vx::Vector3 head = m.GetHead()->position();
        const vx::Vector3 back = -m.GetHead()->forward();
        for (size_t k = 1; k < m.bodyParts.size(); ++k)
            m.bodyParts[k]->SetPosition(head + back * (spacing * float(k)));
    }

    /// Counts the active orbs of every template (free and dropped).
    int ActiveOrbs() const
    {
        int n = 0;
        for (const vx::Prefab* p :
             {instantiation->snakeEnergyTemplate, instantiation->snakeEnergyTemplateMedium,
              instantiation->snakeEnergyTemplateLarge})
            n += vx::Pool::CountSpawned(*p);
        return n;
    }

    /// Every active orb's module.
    std::vector<EnergyModule*> ActiveOrbModules()
    {
        std::vector<EnergyModule*> out;
        runtime.world().FindObjectsOfType(out);
        return out;
    }

    /// An orb of `level` at `at`, free standing or not.
    EnergyModule& SpawnOrb(const vx::Vector3& at, int level, bool counted = false)
    {
        EnergyModule* orb = spawner->SpawnEnergy(at, *spawner->TemplateForLevel(level), level, counted);
        EXPECT_NE(orb, nullptr);
        return *orb;
    }

    /// A body-part-like obstacle on the snake layer that no snake owns.
    vx::GameObject& Obstacle(const vx::Vector3& at, float radius = 1)
    {
        vx::GameObject& g = runtime.world().CreateObject("Obstacle");
        g.SetLayer(GameLayers::Snake);
        g.transform().SetPosition(at);
        g.AddComponent<vx::SphereCollider>().SetRadius(radius);
        return g;
    }

    vx::Runtime runtime;
    GameSceneValues values;
    SnakeSizeListSO sizes;
    vx::Prefab playerHead, playerBody, computerHead, computerBody;
    ManagersRefs* refs = nullptr;
    PlayfieldBounds* bounds = nullptr;
    InstantiationManager* instantiation = nullptr;
    EnergySpawnManager* spawner = nullptr;
    std::vector<SnakeRefsCore*> snakes;
    ArenaSnakeDesign design{GameLayers::Mask(GameLayers::Snake) | GameLayers::Mask(GameLayers::SnakeHead),
                            GameLayers::Mask(GameLayers::Snake), GameLayers::Mask(GameLayers::Wall),
                            GameLayers::Mask(GameLayers::Energy)};

private:
    static vx::Prefab WithArenaParts(vx::Prefab head)
    {
        auto inner = head.build;
        head.build = [inner](vx::World& world) -> vx::GameObject& {
            vx::GameObject& g = inner(world);
            AddArenaPartsToHead(g, *g.GetComponent<SnakeHeadModule>());
            return g;
        };
        return head;
    }

    SnakeRefsCore& BuildSnake(const SnakeSetup& setup)
    {
        SnakeAssembly assembly;
        assembly.name = setup.localPlayer ? "Player" : "AI " + std::to_string(snakes.size());
        assembly.localPlayer = setup.localPlayer;
        assembly.headTemplate = setup.localPlayer ? &playerHead : &computerHead;
        assembly.bodyTemplate = setup.localPlayer ? &playerBody : &computerBody;
        assembly.sizes = &sizes;
        assembly.position = setup.start;
        assembly.heading = setup.heading;
        assembly.beginSize = setup.beginSize;
        assembly.minDistanceToHead = values.minDistanceToHead;
        assembly.movementType = setup.localPlayer ? MovementTypeEnum::virtualJoystick : MovementTypeEnum::AI;
        assembly.arena = design;
        return AssembleSnake(runtime.world(), assembly);
    }
};

/// The real game scene, loaded and playing from its first frame with `seed`; the arena's and
/// the game's statics are cleared before it and again once its runtime is gone.
struct PlayingGameScene
{
    explicit PlayingGameScene(uint32_t seed)
    {
        ResetArenaStaticState();
        vx::Random::InitState(seed);
    }
    /// Loads the scene and runs its first frame; false (with `error`) when it does not load.
    bool Load(std::string& error)
    {
        GameSceneValues values;
        values.testAutoStartGame = true;
        if (!LoadGameSceneForTest(runtime, values, error)) return false;
        runtime.RunFrames(1);
        return true;
    }

private:
    // Declared first, so it runs after the runtime below is destroyed, also when a test fails.
    struct Cleanup
    {
        Cleanup() { vx::Log::SetEcho(false); }
        ~Cleanup()
        {
            ResetStaticGameState();
            ResetArenaStaticState();
            CameraFollowZarnik::instance = nullptr; // the runtime that owned it is gone
            vx::Log::SetEcho(true);
        }
    } cleanup;

public:
    vx::Runtime runtime;
};

} // namespace vexlo::test
