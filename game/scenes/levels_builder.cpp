#include "game/scenes/levels_builder.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/core/managers_refs.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/show_gui_for.h"
#include "game/levels/arcade_levels_leveling_module.h"
#include "game/levels/arcade_levels_start_button_actions.h"
#include "game/levels/arcade_next_level_trigger.h"
#include "game/levels/arcade_start_longer_actions.h"
#include "game/levels/om_gui_vexlo_level_complete.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/scenes/game_data.h"
#include "game/scenes/levels_arena_builder.h"
#include "game/scenes/ui_building.h"
#include "game/variants/ab_tests.h"
#include "game/variants/variant_switches.h"

#include <algorithm>
#include <vector>

namespace vexlo {
namespace {

using namespace ui_building;

// The HUD's level bar, under the player's progress bar: the level's name and the share of its
// target collected.
OneMethodGUILevelProgressBar& BuildLevelProgressBar(vx::World& world, const GameSceneValues& v)
{
    vx::GameObject* canvas = nullptr;
    vx::Transform& panel =
        CanvasWithSafePanel(world, "ArcadeLevelProgressBarCanvas", v.hudSortingOrder, canvas);
    auto& bar = canvas->AddComponent<OneMethodGUILevelProgressBar>();
    ShowGUIFor& show = AddShowGUIFor(*canvas, &panel, nullptr, nullptr);
    show.autoDisableGameObject = false;
    bar.showGUIFor = &show;
    // The top row of the HUD, where the player's bar is in the endless game: the levels set-up
    // moves the player's bar and the scoreboard down to make room for it.
    const float y = -60;
    bar.slider = &ProgressSlider(panel, "ArcadeLevelProgressBar", kTop,
                              {v.progressBarWidth, v.progressBarHeight}, {0, y}, v);
    bar.progressBarImageBackground = bar.slider->gameObject().GetComponent<vx::Image>();
    bar.percentageLabel = &Label(bar.slider->transform(), "Percentage", "0.00 %", v.hudFontSize - 8,
                                 vx::TextAnchor::MiddleCenter, v.hudTextColor);
    // The level's name to the left of its bar, clear of the score under it.
    const float nameWidth = 220;
    bar.currentLevelLabel = &PlacedLabel(panel, "ArcadeLevelName", "", v.hudFontSize - 8,
                                         vx::TextAnchor::MiddleRight, v.hudTextColor, kTop,
                                         {nameWidth, v.progressBarHeight},
                                         {-0.5f * (v.progressBarWidth + nameWidth) - 16, y});
    return bar;
}

OMGUI_Vexlo_LevelComplete& BuildLevelCompleteScreen(vx::World& world, const GameSceneValues& v)
{
    vx::GameObject* canvas = nullptr;
    vx::Transform& panel = CanvasWithSafePanel(world, "LevelCompleteCanvas", v.windowSortingOrder, canvas);
    auto& screen = canvas->AddComponent<OMGUI_Vexlo_LevelComplete>();
    // The whole screen is the tap target.
    vx::Image& area = vx::UI::CreateImage("TapToContinueButton", canvas->transform());
    area.color = vx::Color(0.03f, 0.05f, 0.09f, 0.8f);
    area.raycastTarget = true;
    area.transform().SetSiblingIndex(0);
    screen.panelImage = &area;
    screen.tapToRestartButton = &area.gameObject().AddComponent<vx::Button>();
    vx::Text& title = PlacedLabel(panel, "Title", "Level complete", 96, vx::TextAnchor::MiddleCenter,
                                  v.buttonColor, kCenter, {1000, 140}, {0, 300});
    screen.titleRect = title.gameObject().GetComponent<vx::RectTransform>();
    screen.LevelLabel = &PlacedLabel(panel, "LevelLabel", "", 72, vx::TextAnchor::MiddleCenter,
                                     v.hudTextColor, kCenter, {900, 110}, {0, 140});
    screen.levelRect = screen.LevelLabel->gameObject().GetComponent<vx::RectTransform>();
    vx::Text& tap = PlacedLabel(panel, "TapToContinue", "Tap to continue", 60, vx::TextAnchor::MiddleCenter,
                                v.hudTextColor, kBottom, {1000, 100}, {0, 360});
    screen.tapRect = tap.gameObject().GetComponent<vx::RectTransform>();
    screen.showGUIFor =
        &AddShowGUIFor(*canvas, &panel, nullptr, &Pulse(title.transform().parent()->gameObject()));
    // Scene wiring: a tap first takes the screen down, so a second tap cannot start a second ad.
    screen.tapToRestartButton->onClick.Add([&screen] { screen.HideGUI(); });
    return screen;
}

} // namespace

void LevelsBuilder::Build(vx::World& world, ManagersRefs& refs, const GameSceneValues& v)
{
    ThreeMinLevelsManager& levels = GameData::Get().levels;
    levels.OnEnable();
    refs.threeMinLevelsManager = &levels;

    vx::GameObject& object = world.CreateObject("ArcadeLevels");
    auto& leveling = object.AddComponent<ArcadeLevelsLevelingModule>();
    leveling.managersRefs = &refs;
    refs.arcadeLevelsLevelingModule = &leveling;
    auto& start = object.AddComponent<ArcadeLevelsStartButtonActions>();
    start.managersRefs = &refs;
    refs.arcadeLevelsStartButtonActions = &start;
    // Its volumes and the shop skin volume are placed at the far end of the bridge with it.
    auto& trigger = object.AddComponent<ArcadeNextLevelTrigger>();
    trigger.managersRefs = &refs;
    refs.arcadeNextLevelTrigger = &trigger;
    auto& longer = object.AddComponent<ArcadeStartLongerActions>();
    longer.managersRefs = &refs;
    refs.arcadeStartLongerActions = &longer;
    refs.omGUI_Vexlo_LevelComplete = &BuildLevelCompleteScreen(world, v);
    refs.arcadeLevelProgressBar = &BuildLevelProgressBar(world, v);
    // Hidden here, until a start shows it with the HUD (its screen timer does not hide it at
    // its own first start, which may come after that show).
    refs.arcadeLevelProgressBar->HideGUI();

    // The bridge, its lock and the arena beyond, built and covered at once.
    LevelsArenaBuilder::Build(world, refs, v);
    if (refs.arcadeGroundManager) refs.arcadeGroundManager->StartActions();

    // The loss screen names the level and shows its progress under the game's progress.
    if (OMGUI_Vexlo_LossScreenTapToRestart* loss = refs.omGUIVexloLossScreen)
        if (loss->progressSlider && loss->progressSlider->transform().parent()) {
            vx::Transform& lossPanel = *loss->progressSlider->transform().parent();
            loss->arcadeLevelLabel =
                &PlacedLabel(lossPanel, "ArcadeLevelLabel", "", 52, vx::TextAnchor::MiddleCenter,
                             v.hudTextColor, kCenter, {700, 70}, {0, -150});
            loss->arcadeLevelSlider =
                &ProgressSlider(lossPanel, "ArcadeLevelSlider", kCenter, {640, 40}, {0, -220}, v);
        }
}

} // namespace vexlo

namespace vexlo {

void LevelsBuilder::SwitchOnLevelsMode(vx::World& world, ManagersRefs& refs, const GameSceneValues& values)
{
    ThreeMinLevelsManager::enabled = true;
    if (refs.arcadeLevelsLevelingModule) return;
    {
        // Built as the scene builds: every piece is wired before anything in it wakes.
        vx::BuildBatch batch(world);
        Build(world, refs, values);
    }

}

} // namespace vexlo

namespace vexlo {
namespace {

// Runs once at the first update, when every start-up (the cohort tests among them) is done.
class LevelsCohortStep : public vx::Behaviour
{
public:
    ManagersRefs* refs = nullptr;
    GameSceneValues values;

    void Update() override
    {
        SetEnabled(false);
        if (!VariantSwitches::arcadeLevelsEnabled || !refs) return;
        ArcadeNextLevelTrigger::showAdOnLevelEnd = VariantSwitches::arcadeLevelEndAdEnabled;
        ArcadeStartLongerActions::startLongerEnabled = VariantSwitches::arcadeStartLongerEnabled;
        LevelsBuilder::SwitchOnLevelsMode(vx::CurrentWorld(), *refs, values);
        // The player's head is made at its snake's start, which may come after the cohort test's.
        ABTest_ArcadeLevels::PutPlayerHeadOnArcadeLayer(*refs);
        // A pacing cohort's targets replace the catalogue's, level by level (its last value for
        // the levels past its end); the repeating level's saved copy takes its target too.
        const std::vector<int>& targets = VariantSwitches::arcadeTargetPoints;
        if (targets.empty()) return;
        std::vector<LevelData>& list = GameData::Get().levels.levelsList;
        for (size_t i = 0; i < list.size(); ++i) {
            const int target = targets[std::min(i, targets.size() - 1)];
            if (target < 1) continue;
            list[i].levelNormalData.targetPoitns = target;
            list[i].levelNormalDataProceduralSaved.targetPoitns = target;
        }
        if (refs->arcadeLevelsLevelingModule) refs->arcadeLevelsLevelingModule->UpdateSelectedLevel();
    }
};

} // namespace

void LevelsBuilder::AddCohortStep(vx::GameObject& gameManagerObject, ManagersRefs& refs,
                                  const GameSceneValues& values)
{
    auto& step = gameManagerObject.AddComponent<LevelsCohortStep>();
    step.refs = &refs;
    step.values = values;
}

} // namespace vexlo
