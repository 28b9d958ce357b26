#include "game/scenes/game_scene_builder.h"

#include "game/options/color_vision_module.h"
#include "game/scenes/effects_builder.h"
#include "game/scenes/items_builder.h"
#include "game/scenes/variants_builder.h"
#include "game/stats/player_stats_recorder.h"

#include "game/score/ol_score_manager.h"

#include "game/snake/snake_destroyer_module.h"

#include "game/core/playfield_bounds.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/camera_manager_vexlo.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_factory.h"
#include "game/core/environment_refs.h"
#include "game/core/first_ever_scene_manager.h"
#include "game/core/game_manager_vexlo.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/init_scene_manaber.h"
#include "game/core/instantiation_manager.h"
#include "game/core/managers_refs.h"
#include "game/core/tags_vexlo.h"
#include "game/scenes/fever_builder.h"
#include "game/scenes/game_data.h"
#include "game/scenes/game_layers.h"
#include "game/scenes/game_loop_screens_builder.h"
#include "game/scenes/ground_skins_builder.h"
#include "game/levels/three_min_levels_manager.h"
#include "game/scenes/levels_builder.h"
#include "game/scenes/menu_snake_builder.h"
#include "game/scenes/screens_builder.h"
#include "game/scenes/sound_builder.h"
#include "game/scenes/snake_templates.h"
#include "game/services/analytics_manager_vexlo.h"
#include "game/services/design_events_zarnik.h"
#include "game/services/empty_purchase_delegate.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/services/rv_in_game_speed_manager.h"
#include "game/services/rv_in_game_speed_module.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/util/timey_tracker_referencor.h"
#include "game/pickups/pickups_scene.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_kill_module.h"
#include "engine/math/random.h"
#include "game/snake/snake_arena_parts.h"
#include "game/snake/snake_assembly.h"
#include "game/snake/io_player_data.h"
#include "game/snake/io_player_refs_core.h"
#include "game/snake/snake_arrow_controller.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_module_move_head_only.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_refs_player.h"
#include "game/snake/snake_size_module.h"
#include "game/snake/visible_joystick_module.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace vexlo {

using vx::GameObject;
using vx::Quaternion;
using vx::Vector3;

namespace {

// The seed of the look generator (skin draws, blinks): taken from the game generator's state
// without drawing from it, so one game seed gives one set of looks and the game's own draws
// stay as they were.
uint32_t LookSeed()
{
    const vx::RandomGenerator::State s = vx::Random::GetState();
    uint32_t h = 2166136261u;
    for (uint32_t word : s.s)
        h = (h ^ word) * 16777619u;
    return h;
}

} // namespace

void GameSceneBuilder::BuildBootScene(vx::Runtime& runtime)
{
    GameObject& boot = runtime.world().CreateObject("Boot");
    boot.AddComponent<FirstEverSceneManager>();
    boot.AddComponent<InitSceneManaber>().targetIndex = 1;
}

void GameSceneBuilder::BuildGameScene(vx::Runtime& runtime, const GameSceneValues& v, const SnakeTemplates& t)
{
    vx::World& world = runtime.world();
    GameLayers::Configure();
    // Starts run in creation order: the early cohort tests start before anything else.
    VariantsBuilder::BuildEarlyManager(world);

    // Camera first: the registry takes the main camera when it wakes.
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.SetTag(TagsVexlo::MainCamera);
    auto& camera = cameraObject.AddComponent<vx::Camera>();
    camera.fieldOfView = v.cameraFieldOfView;
    camera.backgroundColor = v.waterColor;
    cameraObject.transform().SetPosition(v.playerStart + v.cameraOffset);
    cameraObject.transform().LookAt(v.playerStart);
    // The player's head starts the follow when it is built; the offset is the layout above.
    auto& follow = cameraObject.AddComponent<CameraFollowZarnik>();
    follow.cameraTransform = &cameraObject.transform();
    follow.cameraMine = &camera;
    follow.manualCallStart = true;
    follow.autoFindTarget = false;
    follow.lerpMovement = v.cameraLerpMovement;
    follow.smoothing = v.cameraSmoothing;
    auto& cameraManager = cameraObject.AddComponent<CameraManagerVexlo>();
    cameraManager.cameraFollowZarnik = &follow;

    PlayfieldBounds& bounds = BuildArena(runtime, v);

    // The joystick floats: it appears where the finger (or mouse) goes down.
    GameObject& canvasObject = vx::UI::CreateCanvas(world, "JoystickCanvas", v.joystickCanvasSortingOrder);
    auto& joystick = vx::Joystick::Create(canvasObject.transform(), vx::JoystickType::Floating, v.joystickSize);
    joystick.gameObject().SetName("Joystick");
    joystick.gameObject().SetTag(TagsVexlo::Joystick);

    // The registry finds the kill score-up canvas by its tag when it wakes.
    ScreensBuilder::BuildScoreUpCanvases(world, v);

    GameObject& managers = world.CreateObject("ManagersRefs");
    managers.SetTag(TagsVexlo::ManagersRefs);
    auto& refs = managers.AddComponent<ManagersRefs>();
    auto& instantiation = managers.AddComponent<InstantiationManager>();
    instantiation.energyParent = &world.CreateObject("Energy").transform();
    managers.AddComponent<GameStateManagerZarnik>();
    managers.AddComponent<EnvironmentRefs>();
    auto& visibleJoystick = managers.AddComponent<VisibleJoystickModule>();
    visibleJoystick.managersRefs = &refs;
    refs.cameraManagerVexlo = &cameraManager;
    refs.instantiationManager = &instantiation;
    refs.visibleJoystickModule = &visibleJoystick;
    refs.joystick = &joystick;
    refs.playfieldBounds = &bounds;

    const auto point = [&world](const char* name, const Vector3& p) {
        GameObject& g = world.CreateObject(name);
        g.transform().SetPosition(p);
        return &g.transform();
    };
    refs.playfieldBottomLeft = point("PlayfieldBottomLeft", v.playfieldBottomLeft);
    refs.playfieldTopRight = point("PlayfieldTopRight", v.playfieldTopRight);
    refs.playfieldCenter = point("PlayfieldCenter", v.playfieldCenter);

    ScreensBuilder::BuildScreensAndScoreManagers(world, refs, camera, v);

    EnergyDesign energy;
    energy.energyLayer = GameLayers::Energy;
    BuildEnergyObjects(world, refs, instantiation, energy);
    EffectsBuilder::Build(world, refs);
    GameData::Get().names.OnEnable();
    SnakeSkinsListSO& skins = GameData::Get().snakeSkins;
    skins.OnEnable(LookSeed());
    refs.snakeSkinsListSO = &skins;
    // Its own stream of draws: the ground rotation never shifts the game's random sequence.
    GroundSkinsBuilder::BuildModule(world, refs, managers, bounds.gameObject(), v, LookSeed() ^ 0x5bd1e995u);
    refs.nameFromListGeneratorZarnik = &GameData::Get().names;

    BuildSnake(runtime, v, t, true, v.playerName, v.playerStart, v.playerStartHeading);
    for (int i = 0; i < v.computerSnakeCount; ++i) {
        const bool inner = i < v.innerRingCount;
        const int ringIndex = inner ? i : i - v.innerRingCount;
        const int ringCount = inner ? v.innerRingCount : v.computerSnakeCount - v.innerRingCount;
        const float angle = 360.0f * float(ringIndex) / float(ringCount) + (inner ? 0.0f : 90.0f / float(ringCount));
        const float radius = inner ? v.innerRingRadius : v.outerRingRadius;
        const float rad = angle * 0.017453292f;
        const Vector3 start =
            v.playfieldCenter + Vector3(radius * vx::Mathf::Sin(rad), 0, radius * vx::Mathf::Cos(rad));
        // Inner ring clockwise, outer ring anticlockwise, so neighbours do not run side by side.
        const float heading = angle + (inner ? 90.0f : -90.0f);
        char name[32];
        std::snprintf(name, sizeof name, "AI Snake %02d", i + 1);
        BuildSnake(runtime, v, t, false, name, start, heading);
    }

    BuildServices(world, refs);
    GameLoopScreensBuilder::Build(world, refs, v);
    // A scene loaded after the levels mode was switched on has its pieces from the start.
    if (ThreeMinLevelsManager::enabled) LevelsBuilder::Build(world, refs, v);
    MenuSnakeBuilder::Build(world, refs, v, t);

    VariantsBuilder::Build(world, refs);
    SoundBuilder::Build(world, v);

    // Wakes after every snake and crown exists, and before any snake draws its skin.
    world.CreateObject("ColorVision").AddComponent<ColorVisionModule>().managersRefs = &refs;

    // Starts run in creation order: the start-up sequence comes after every snake has built its
    // head and body and taken its name.
    GameObject& gameManagerObject = world.CreateObject("GameManager");
    auto& gameManager = gameManagerObject.AddComponent<GameManagerVexlo>();
    gameManager.managersRefs = &refs;
    gameManager.testAutoStartGame = v.testAutoStartGame;
    gameManager.editorImmediateStartGamePlay = v.editorImmediateStartGamePlay;
    refs.gameManagerVexlo = &gameManager;
    LevelsBuilder::AddCohortStep(gameManagerObject, refs, v);
    ItemsBuilder::AddCohortStep(gameManagerObject, refs, v);
    FeverBuilder::AddCohortStep(gameManagerObject, refs);
    // Starts after the game manager (whose cohort tests set the ground switches it reads).
    GroundSkinsBuilder::BuildManager(world, refs);
    VariantsBuilder::BuildLateManager(world, refs);
    // An automatic start stands in for the first play press of the run: the next press (after
    // a death) must bring the player back.
    SnakeDestroyerModule::playButtonWasPressed = v.testAutoStartGame;
}

void GameSceneBuilder::BuildServices(vx::World& world, ManagersRefs& refs)
{
    // Woken after the snakes: the save manager's first load needs the local player.
    // Its own object: the delegate is kept across scene loads, the scene's services are not.
    GameObject& purchaseObject = world.CreateObject("EmptyPurchaseDelegate");
    purchaseObject.AddComponent<EmptyPurchaseDelegate>().note = "Registers with the SDK after the SDK's own start-up";
    GameObject& services = world.CreateObject("Services");
    refs.ombrelManagerVexlo = &services.AddComponent<OmbrelManagerVexlo>();
    auto& save = services.AddComponent<SaveManagerVexlo>();
    save.managersRefs = &refs;
    refs.saveManagerVexlo = &save;
    // Save-all writes the score keeper's points (high score first) before the player's data.
    save.savePointsData = [] {
        if (OLScoreManager::instance) OLScoreManager::instance->SaveAllData();
    };
    services.AddComponent<TimeyTrackerReferencor>().timeTracker = &GameData::Get().timeyTracker;
    auto& speedModule = services.AddComponent<RVInGame_SpeedModule>();
    speedModule.managersRefs = &refs;
    refs.rvInGame_speedModule = &speedModule;
    auto& speedManager = services.AddComponent<RVInGame_SpeedManager>();
    speedManager.managersRefs = &refs;
    refs.rvInGame_speedManager = &speedManager;
    services.AddComponent<PlayerStatsRecorder>().managersRefs = &refs;
    services.AddComponent<AnalyticsManagerVexlo>();
    services.AddComponent<DesignEventsZarnik>();
    auto& vibration = services.AddComponent<VibrationManagerVexlo>();
    vibration.managersRefs = &refs;
    refs.vibrationManagerVexlo = &vibration;
}

PlayfieldBounds& GameSceneBuilder::BuildArena(vx::Runtime& runtime, const GameSceneValues& v)
{
    vx::World& world = runtime.world();
    const float radius = 0.5f * (v.playfieldTopRight.x - v.playfieldBottomLeft.x);
    const Vector3 center(v.playfieldBottomLeft.x + radius, 0,
                         v.playfieldBottomLeft.z + 0.5f * (v.playfieldTopRight.z - v.playfieldBottomLeft.z));

    // Unit meshes: the disc is 1 across in the x-z plane, the cube 1 on each side.
    GameObject& ground = world.CreateObject("Ground");
    // Heads stay a little inside the wall ring.
    auto& bounds = ground.AddComponent<PlayfieldBounds>();
    bounds.SetDisc(center, radius - v.arenaHeadMargin);
    ground.transform().SetPosition(center);
    ground.transform().SetLocalScale(Vector3(2 * radius, 1, 2 * radius));
    ground.AddComponent<vx::MeshRenderer>(vx::MeshKind::Disc, vx::Material::Create("Ground", v.groundColor));

    GameObject& walls = world.CreateObject("Walls");
    const vx::MaterialPtr wallMaterial = vx::Material::Create("Wall", v.wallColor);
    const float ringRadius = radius + 0.5f * v.wallThickness;
    const float segmentLength = 2.0f * ringRadius * vx::Mathf::Tan(3.14159265f / float(v.wallSegments)) + 0.05f;
    for (int i = 0; i < v.wallSegments; ++i) {
        const float angle = 360.0f * float(i) / float(v.wallSegments);
        const float rad = angle * 0.017453292f;
        GameObject& wall = world.CreateObject("Wall", &walls.transform());
        wall.SetLayer(GameLayers::Wall);
        wall.transform().SetPosition(center + Vector3(ringRadius * vx::Mathf::Sin(rad), 0.5f * v.wallHeight,
                                                      ringRadius * vx::Mathf::Cos(rad)));
        // Each box faces the centre, its length along the rim.
        wall.transform().SetRotation(Quaternion::Euler(0, angle, 0));
        wall.transform().SetLocalScale(Vector3(segmentLength, v.wallHeight, v.wallThickness));
        wall.AddComponent<vx::BoxCollider>();
        wall.AddComponent<vx::MeshRenderer>(vx::MeshKind::Cube, wallMaterial);
    }
    return bounds;
}

GameObject& GameSceneBuilder::BuildSnake(vx::Runtime& runtime, const GameSceneValues& v, const SnakeTemplates& t,
                                         bool localPlayer, const char* name, const Vector3& start, float heading)
{
    vx::World& world = runtime.world();
    SnakeAssembly assembly;
    assembly.name = name;
    assembly.localPlayer = localPlayer;
    assembly.headTemplate = localPlayer ? &t.playerHead : &t.computerHead;
    assembly.bodyTemplate = localPlayer ? &t.playerBody : &t.computerBody;
    assembly.sizes = &GameData::Get().snakeSizes;
    assembly.position = start;
    assembly.heading = heading;
    assembly.color = localPlayer ? v.playerColor : v.computerColor;
    assembly.beginSize = v.beginSize;
    assembly.minDistanceToHead = v.minDistanceToHead;
    assembly.movementType = localPlayer ? MovementTypeEnum::virtualJoystick : MovementTypeEnum::AI;
    // The arena lives behind the main menu; the player joins at the play press.
    assembly.controllerAwakeDisabled = localPlayer;
    // The levels mode puts the player's head colliders on their own layer; a respawn must see them.
    assembly.arena.snakesLayerMask = GameLayers::Mask(GameLayers::Snake) | GameLayers::Mask(GameLayers::SnakeHead) |
                                     GameLayers::Mask(GameLayers::ArcadePlayer);
    assembly.arena.otherSnakesLayerMask = GameLayers::Mask(GameLayers::Snake);
    assembly.arena.wallLayerMask = GameLayers::Mask(GameLayers::Wall);
    assembly.arena.energyLayerMask = GameLayers::Mask(GameLayers::Energy);
    // The head's front reach, a body's radius and five boosted steps: a snake heading for the
    // spot has a few frames to close in, not one, before the newcomer can move off.
    assembly.arena.respawnClearance =
        v.headContactOffset + v.headContactRadius + v.bodyRadius + 5 * v.respawnClearanceStep;
    SnakeRefsCore& core = AssembleSnake(world, assembly);
    GameObject& root = core.gameObject();
    EffectsBuilder::AddSnakeEffects(world, core, v);
    if (core.snakeKillModule) {
        core.snakeKillModule->flashPlayerBodyWhite = v.killerFlashes;
        core.snakeKillModule->flashAllSnakeBodiesWhite = v.killerFlashes;
    }

    GameObject& arrowObject = world.CreateObject("Arrow", &root.transform());
    auto& arrow = arrowObject.AddComponent<SnakeArrowController>();
    arrow.snakeRefsCore = &core;
    GameObject& arrowParent = world.CreateObject("ArrowParent", &arrowObject.transform());
    GameObject& arrowBody = world.CreateObject("ArrowBody", &arrowParent.transform());
    arrowBody.transform().SetLocalScale(Vector3(0.6f, 0.1f, 0.9f));
    arrowBody.AddComponent<vx::MeshRenderer>(vx::MeshKind::Cone, vx::Material::Create("Arrow", v.arrowColor));
    arrow.arrowParent = &arrowParent.transform();
    arrow.arrowBody = &arrowBody.transform();
    core.snakeArrowController = &arrow;
    return root;
}

} // namespace vexlo
