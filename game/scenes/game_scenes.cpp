/*
 * Gets the process ready for a new runtime and hands its scene manager the functions that build
 * the scenes. The functions that register or load a scene all go through Prepare, which loads the
 * data files, resets the statics, rebuilds the shared templates and then registers the scenes.
 * RegisterScenes stops there, while the load functions go on to build one scene at once. The
 * templates live in process-wide holders that the registered functions read when a scene is built.
 * The exit and pause hooks work on whatever singletons and stores exist at that moment.
 */
#include "game/variants/variant_switches.h"
#include "game/presentation/presentation_statics.h"
#include "game/variants/ab_tests.h"
#include "game/score/silver_crown_manager.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/skins_shop_rv_manager.h"
#include "game/skins/snake_skin_module.h"
#include "game/ai/snake_ai_module.h"
#include "game/gui/gui_hud_manager.h"
#include "game/snake/snake_kill_module.h"
#include "game/gui/second_chance_manager.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/scenes/game_scenes.h"

#include "game/snake/snake_arena_parts.h"

#include "game/presentation/camera_follow_zarnik.h"

#include "engine/scene/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/save_game.h"
#include "engine/storage/stored_settings.h"
#include "game/core/environment_refs.h"
#include "game/core/game_events_zarnik.h"
#include "game/core/game_manager_vexlo.h"
#include "game/core/game_state_manager_zarnik.h"
#include "game/core/managers_refs.h"
#include "game/core/scene_manager_events_zarnik.h"
#include "game/core/scene_manager_zarnik.h"
#include "game/core/snake_events.h"
#include "game/core/strings_vexlo.h"
#include "game/scenes/game_data.h"
#include "game/levels/levels_statics.h"
#include "game/scenes/game_scene_builder.h"
#include "game/scenes/menu_snake_preview_builder.h"
#include "game/scenes/skin_templates.h"
#include "game/scenes/snake_templates.h"
#include "game/options/player_options.h"
#include "game/stats/player_stats_store.h"
#include "game/stats/stats_statics.h"
#include "game/pickups/ground_skin.h"
#include "game/pickups/items_spawn_manager.h"
#include "game/skins/snake_skins_statics.h"
#include "game/gui/gui_statics.h"
#include "game/gui/pause_manager_vexlo.h"
#include "game/score/score_statics.h"
#include "game/snake/snake_body_part.h"
#include "game/services/services_static_state.h"
#include "game/shop/save_manager_vexlo.h"
#include "game/shop/shop_statics.h"
#include "game/snake/visible_joystick_module.h"
#include "game/util/sound_static_state.h"
#include "game/util/time_tracking_static_state.h"

#include <memory>

namespace vexlo {

namespace {

// The templates every scene copy refers to; rebuilt when scenes are registered again.
std::unique_ptr<SnakeTemplates>& Templates()
{
    // Empty until the first Prepare. The reference to the holder lets Prepare swap the templates,
    // and callers must not dereference it before then.
    static std::unique_ptr<SnakeTemplates> templates;
    return templates;
}

std::unique_ptr<SkinTemplates>& SkinTemplatesHolder()
{
    static std::unique_ptr<SkinTemplates> templates;
    return templates;
}

// The order matters. The data comes first because the reset reads GameData::Get(), and a bad file
// returns before the reset or the templates are reached. Options and stats load after the reset,
// which calls PlayerOptionsStore::Reset and ResetStatsStatics.
bool Prepare(vx::SceneManager& scenes, const GameSceneValues& values, std::string& error)
{
    if (!GameData::Load(error)) return false;
    ResetStaticGameState();
    PlayerOptionsStore::Load();
    PlayerStatsStore::Load();
    // Assigning here destroys the previous templates, so no scene built from them may still be in
    // use when Prepare runs again.
    Templates() = std::make_unique<SnakeTemplates>(SnakeTemplates::Make(values));
    SkinTemplatesHolder() = std::make_unique<SkinTemplates>();
    SkinTemplatesHolder()->Bind(GameData::Get().snakeSkins, values);
    MenuSnakePreviewBuilder::MakeTemplates(GameData::Get().snakeSkins, values, SkinTemplatesHolder()->menuSnakes);
    // Registers only into an empty list, which is what gives Boot index 0 and Game index 1. On a
    // manager that already has scenes, the earlier functions stay, with the values they captured.
    if (scenes.sceneCountInBuildSettings() == 0) {
        scenes.Register("Boot", [](vx::Runtime& rt) { GameSceneBuilder::BuildBootScene(rt); });
        // The values are captured by copy because the caller's object may be gone when the scene
        // is built: RegisterScenes passes a temporary. Templates() is called at build time, so
        // each build uses the current set.
        scenes.Register("Game", [values](vx::Runtime& rt) {
            GameSceneBuilder::BuildGameScene(rt, values, *Templates());
        });
    }
    return true;
}

} // namespace

bool RegisterScenes(vx::SceneManager& scenes, std::string& error) { return Prepare(scenes, GameSceneValues{}, error); }

bool LoadGameSceneForTest(vx::Runtime& runtime, const GameSceneValues& values, std::string& error)
{
    if (!Prepare(runtime.scenes(), values, error)) return false;
    // Index 1 is the game scene only if the runtime had no scenes before Prepare.
    runtime.scenes().LoadSceneNow(1);
    return true;
}

bool LoadMenuSnakePreview(vx::Runtime& runtime, std::string& error)
{
    const GameSceneValues values;
    if (!Prepare(runtime.scenes(), values, error)) return false;
    // Registered in this runtime only: the game's own scene list never reaches it.
    int index = runtime.scenes().BuildIndexOf("MenuSnakePreview");
    // A negative index means the preview is not registered yet. It registers after Prepare, so
    // Boot and Game keep 0 and 1, and a repeated call on the same runtime reuses the entry.
    if (index < 0)
        index = runtime.scenes().Register("MenuSnakePreview", [values](vx::Runtime& rt) {
            MenuSnakePreviewBuilder::Build(rt, values, SkinTemplatesHolder()->menuSnakes);
        });
    runtime.scenes().LoadSceneNow(index);
    return true;
}

bool LoadGameSceneForTest(vx::Runtime& runtime)
{
    // The message is dropped here; the caller learns of a bad data file only from the false
    // result.
    std::string error;
    return LoadGameSceneForTest(runtime, GameSceneValues{}, error);
}

bool LoadPlayingGameSceneForTest(vx::Runtime& runtime, std::string& error)
{
    GameSceneValues values;
    values.testAutoStartGame = true;
    return LoadGameSceneForTest(runtime, values, error);
}

void SaveAllOnExit()
{
    // Whatever the game stored since its last save moment goes out before the process ends.
    vx::SaveGame::Flush();
    vx::StoredSettings::Save();
}

void OnApplicationPaused()
{
    // A game in progress waits on the pause screen for the player's return.
    if (PauseManagerVexlo::instance) PauseManagerVexlo::instance->PauseGame();
    // Pausing comes before saving, so the save runs with the game already paused. Either pointer
    // can be null, and then the stores are written directly.
    ManagersRefs* refs = ManagersRefs::instance;
    if (refs && refs->saveManagerVexlo) {
        refs->saveManagerVexlo->OnApplicationPause(true);
        // The save manager has handled the pause, so SaveAllOnExit is not run as well.
        return;
    }
    SaveAllOnExit();
}

// Needs GameData loaded, because the time tracking reset takes its settings from there. The
// singleton pointers are only set to null; nothing is deleted through them.
void ResetStaticGameState()
{
    // Listeners left from an earlier runtime would otherwise be called on objects that no longer
    // exist.
    GameEventsZarnik::ClearAll();
    SnakeEvents::ClearAll();
    SceneManagerEventsZarnik::ClearAll();
    ManagersRefs::instance = nullptr;
    CameraFollowZarnik::instance = nullptr;
    ResetPresentationStaticState();
    GameStateManagerZarnik::instance = nullptr;
    EnvironmentRefs::instance = nullptr;
    // Without this, a delayed load still pending in the old runtime would carry over into the new
    // one.
    SceneManagerZarnik::_timer = {};
    SnakeBodyPart::addRigidbodyStatic = false;
    VisibleJoystickModule::isFeatureEnabled = false;
    GameManagerVexlo::runningInEditor = false;
    StringsVexlo::ResetToDefaults();
    ResetArenaStaticState();
    ResetItemsStatics();
    ResetScoreStatics();
    ResetGuiStatics();
    SaveManagerVexlo::isDataLoaded = false;
    ResetShopStatics();
    ResetLevelsStatics();
    ResetServicesStaticState();
    ResetTimeTrackingStaticState(GameData::Get().timeyTracker);
    ResetSoundStaticState();
    GroundSkinEvents::ClearAll();
    PlayerOptionsStore::Reset();
    ResetStatsStatics();
    ResetSkinsStaticState();
    ResetVariantSwitches();
    // What the cohort variants change in other subsystems, back to the default game.
    ABTest_ArcadeLevels::isTestActive = false;
    // Statics outlive a runtime, so a switch that a variant changes must be put back here or in
    // one of the reset calls above. Otherwise one test's variant would leak into the next game in
    // the same process.
    SilverCrownManager::silverCrownEnabled = false;
    SnakeDestroyerModule::hideHudGUIOnLossScreen = false;
    SnakeDestroyerModule::defaultPositionsChecksCount = 100;
    MenuSkinRVManager::isFeatureEnabled = true;
    SkinsShopRVManager::rvButtonAllowed = true;
    SnakeSkinModule::useSkinNames = false;
    SnakeAIModule::applyRandomName = true;
    GUIHudManager::includeInGameScoreboard = true;
    GUIHudManager::includeLevelProgressBar = false;
    SnakeKillModule::checkKillVisibilityLocalPlayer = false;
    SecondChanceManager::respawnToSafePosition = false;
    MainMenuGUIVexlo::startLongerCheckInterval = 0.1f;
}

} // namespace vexlo
