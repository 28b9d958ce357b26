/*
 * Turns the player's cohort name into changed settings across the menu, the snakes, the grounds,
 * the HUD and the arcade levels. A matching test writes process-wide switches in VariantSwitches
 * and in other classes' static fields, and edits live scene objects reached through the
 * ManagersRefs registry. The switches are generally written before the registry is checked, so
 * they hold even when a scene object is absent. Arcade pacing runs in two steps:
 * ABTest_EarlyManager applies the shop and HUD choices, and ABTest_LateManager later sets the
 * level targets and turns the levels on. RunGameManagerCohortTests walks a further fixed list of
 * tests.
 */
#include "game/variants/ab_tests.h"

#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/storage/save_game.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ai/name_from_list_generator_zarnik.h"
#include "engine/physics/layers.h"
#include "game/ai/snake_ai_module.h"
#include "game/core/layers_vexlo.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/pickups/ground_skin.h"
#include "game/pickups/ground_skins_manager.h"
#include "game/score/in_game_score_board.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_head_module.h"
#include "game/core/managers_refs.h"
#include "game/core/strings_vexlo.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/pickups/items_spawn_manager.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/gui/longer_start_manager.h"
#include "game/gui/second_chance_manager.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/score/ol_score_manager.h"
#include "game/score/silver_crown_manager.h"
#include "game/services/rv_in_game_speed_button.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/saved_list_string.h"
#include "game/shop/shop_items.h"
#include "game/shop/skins_shop_rv_manager.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"
#include "game/snake/visible_joystick_module.h"
#include "game/variants/cohort_names.h"
#include "game/variants/variant_switches.h"

#include <algorithm>
#include <cstdio>

namespace vexlo {
namespace {

/// Adds a tip to the menu's rotation (once) and remembers it for the state dump.
void AddTip(ManagersRefs* refs, const std::string& key)
{
    // Recorded before any null check, so the dump lists the key even when there is no tips manager
    // or the tip was already in the rotation.
    VariantSwitches::addedTips.push_back(key);
    TipsManagerVexlo* tips = refs ? refs->tipsManagerVexlo : nullptr;
    if (!tips || !tips->savedListString) return;
    std::vector<std::string>& list = tips->savedListString->list;
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
}

// Counterpart of AddTip: the key is logged for the dump in either case, then all its copies leave
// the list. A key that is not in the list changes nothing there.
void RemoveTip(ManagersRefs* refs, const std::string& key)
{
    VariantSwitches::removedTips.push_back(key);
    TipsManagerVexlo* tips = refs ? refs->tipsManagerVexlo : nullptr;
    if (!tips || !tips->savedListString) return;
    std::vector<std::string>& list = tips->savedListString->list;
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
    // The menu must not keep showing a tip that left the rotation.
    if (tips->lastTipKey == key && !list.empty()) tips->ShowNextLabel();
}

/// The shortest decimal that reads back as `value` ("60", "22.5").
std::string ShortestDecimal(float value)
{
    char text[32];
    // Tries one to nine significant digits and stops at the first text that parses back to the
    // same float; 22.5 needs three. Nine digits are enough to restore any finite single-precision
    // value, so the last try serves as the fallback, and its text fits well within the buffer.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        float back = 0;
        if (std::sscanf(text, "%g", &back) == 1 && back == value) break;
    }
    return text;
}

} // namespace

// ---- main menu ----

bool ABTest_OldGUI::TryCohortActions()
{
    // Compares the cohort by exact name. The two named layouts are logged and entered in
    // appliedTests; the fall-through still applies a layout but returns false, so false here means
    // the default menu rather than nothing done.
    const std::string cohort = CurrentCohort();
    if (cohort == "OldGUI") {
        vx::Log::Info("will activate old GUI, cohort = " + cohort + " ----------------------------------");
        VariantSwitches::appliedTests.push_back(cohort);
        ActivateOldGUI();
        return true;
    }
    if (cohort == "V3ArrowsGUI") {
        vx::Log::Info("will activate V3 arrows GUI, cohort = " + cohort + " ----------------------------------");
        VariantSwitches::appliedTests.push_back(cohort);
        ActivateV3ArrowsGUI();
        return true;
    }
    ActivateNewGUI();
    return false;
}

namespace {

// Sets the flag on the menu snake's black body module, and does nothing when the registry, the
// menu snake or that module is absent.
void SetMenuSnakeSilhouettes(ManagersRefs* refs, bool on)
{
    MenuSnakeManager* menuSnake = refs ? refs->menuSnakeManager : nullptr;
    if (menuSnake && menuSnake->menuSnakeBlackBodyModule) menuSnake->menuSnakeBlackBodyModule->blackSystemEnabled = on;
}

} // namespace

void ABTest_OldGUI::ActivateOldGUI()
{
    // The layout switch needs no registry, so it takes effect even if the silhouettes cannot be
    // reached.
    VariantSwitches::mainMenuLayout = MainMenuLayout::Old;
    SetMenuSnakeSilhouettes(managersRefs, false);
}

void ABTest_OldGUI::ActivateV3ArrowsGUI()
{
    VariantSwitches::mainMenuLayout = MainMenuLayout::V3Arrows;
    SetMenuSnakeSilhouettes(managersRefs, true);
}

// The menu snake's silhouettes stay as the scene set them: the shop layout chosen for the run
// (the arrows shop shows locked skins black) stands in for the menu variant here.
void ABTest_OldGUI::ActivateNewGUI() { VariantSwitches::mainMenuLayout = MainMenuLayout::New; }

// ---- snakes ----

void ABTest_Easier::MakeGameEasier()
{
    // Each snake in the roster gets the whole set, the player's and the AI's values alike; nothing
    // here asks which kind of snake it is. Null snakes and snakes without a SnakeModule are
    // skipped, so a snake added to the roster later keeps its own values.
    if (!managersRefs) return;
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        SnakeModule* m = snake ? snake->snakeModule : nullptr;
        if (!m) continue;
        m->maximumSpeed = playerMaxSpeed;
        m->AIMaximumSpeed = aiMaxSpeed;
        m->SetTouchRotationSpeed(playerTurnSpeed);
        m->AI_DEFAULT_TOUCH_ROTATION_SPEED = aiDefaultTurnSpeed;
        m->AI_ESCAPE_ROTATION_SPEED = aiEscapeTurnSpeed;
    }
}

// The movement type and the cast order sit in different modules and are checked separately, so a
// snake without an AI module still changes how it moves.
void ABTest_OnlyHeadMoves::ChangeSnakesToOnlyHeadMoves()
{
    if (!managersRefs) return;
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        if (snake && snake->snakeModule) snake->snakeModule->snakeMovementType = SnakeMovementEnum::onlyHeadMoves;
        if (snake && snake->snakeAIModule) snake->snakeAIModule->randomCastOrderEnabled = true;
    }
}

// Writes the fixed values lerpBodyParts and false rather than restoring what was there before, so
// settings made elsewhere are lost by this call.
void ABTest_OnlyHeadMoves::ChangeSnakesToOnlyHeadMovesDisabled()
{
    if (!managersRefs) return;
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        if (snake && snake->snakeModule) snake->snakeModule->snakeMovementType = SnakeMovementEnum::lerpBodyParts;
        if (snake && snake->snakeAIModule) snake->snakeAIModule->randomCastOrderEnabled = false;
    }
}

// Touches the local player alone, unlike MakeGameEasier, which sets the turn speed on the entire
// roster.
void ABTest_FastTurn::MakePlayerTurnFast()
{
    if (managersRefs && managersRefs->localPlayer && managersRefs->localPlayer->snakeModule)
        managersRefs->localPlayer->snakeModule->SetTouchRotationSpeed(500);
}

void ABTest_NamesV1::UseNamesV1()
{
    if (managersRefs && managersRefs->nameFromListGeneratorZarnik) managersRefs->nameFromListGeneratorZarnik->preName = "ai-";
}

// ---- grounds and orbs (read by the ground skins when they start) ----

void ABTest_RemoveDarkGrounds::RemoveDarkGrounds()
{
    // Keeps this instance's own cohort name rather than a plain flag, since several instances
    // share this class and readers of the switch can tell which one matched.
    VariantSwitches::darkGroundsCohort = targetCohort;
    GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    if (!grounds) return;
    std::vector<GroundSkin*>& list = grounds->list;
    for (GroundSkin* skin : groundsToRemove)
        list.erase(std::remove(list.begin(), list.end(), skin), list.end());
    // Without a new default the test is a pure removal, and the manager's current default is left
    // alone.
    if (!newDefaultSkin) return;
    if (managersRefs->groundSkinsManager) managersRefs->groundSkinsManager->defaultSkin = newDefaultSkin;
    // Runs after the removal loop, so a new default that is also listed in groundsToRemove ends up
    // back in the rotation. The search keeps it from being added twice.
    if (std::find(grounds->list.begin(), grounds->list.end(), newDefaultSkin) == grounds->list.end())
        grounds->list.push_back(newDefaultSkin);
}
// Removes the listed grounds without naming a new default, which is the difference from
// RemoveDarkGrounds. A listed ground that is not in the rotation is ignored.
void NewGroundsABTestManager::RemoveNewGrounds()
{
    VariantSwitches::removeNewGrounds = true;
    GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    if (!grounds) return;
    std::vector<GroundSkin*>& list = grounds->list;
    for (GroundSkin* skin : groundsToRemove)
        list.erase(std::remove(list.begin(), list.end(), skin), list.end());
}
void ABTest_RemoveNewEnergy_Vexlo::RemoveEnergy()
{
    VariantSwitches::removeNewEnergy = true;
    GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    // grounds can be non-null only when managersRefs is, so the loop reads the default group
    // without another check. Grounds that have already left the list keep their old group.
    if (grounds)
        for (GroundSkin* skin : grounds->list)
            if (skin) skin->energySkinGroupSO = managersRefs->defaultEnergySkinGroup;
}
void ABTest_HDGround::UseHDGround() { VariantSwitches::hdGround = true; }
void ABTest_SkyMapBlue::UseSkyMapBlue()
{
    // The switch is set even when no sky-map ground is assigned; the colour is changed on the
    // ground object itself, not in the rotation list.
    VariantSwitches::skyMapBlue = true;
    if (skymapGroundSkin) skymapGroundSkin->cameraColor3 = skymapCameraColor;
}
void ABTest_GroundPerLoss::UseGroundPerLoss()
{
    // Sets both the global switch and the manager's interval, which becomes one loss; without a
    // manager just the switch is set.
    VariantSwitches::groundPerLoss = true;
    if (managersRefs && managersRefs->groundSkinsManager)
        managersRefs->groundSkinsManager->changeSkinEveryLosses = 1;
}
void ABTest_CoinsAndDiamonds::UseCoinsAndDiamonds()
{
    VariantSwitches::coinsAndDiamonds = true;
    GroundSkinsModule* grounds = managersRefs ? managersRefs->groundSkinsModule : nullptr;
    // Both groups must be set, or no ground is changed. The modeBase check also prevents a modulo
    // by zero, and a negative value from turning into a huge unsigned number in the cast.
    if (!grounds || !coinsSkinGroup || !diamondSkinGroup || modeBase <= 0) return;
    // With modeBase 3, indexes 0, 3 and 6 get diamonds and 1, 2, 4 and 5 get coins; with modeBase
    // 1 every ground gets diamonds. A null entry still uses up its index, and the pattern follows
    // the list order at the time of the call, so removing or adding grounds beforehand shifts it.
    for (size_t i = 0; i < grounds->list.size(); ++i)
        if (GroundSkin* skin = grounds->list[i])
            skin->energySkinGroupSO = i % size_t(modeBase) == 0 ? diamondSkinGroup : coinsSkinGroup;
}
void ABTest_RemoveNewAISkins::UseOldSkinsList() { VariantSwitches::oldAISkins = true; }
void ABTest_BigArrow::UseBigArrow()
{
    // The arrow, crown and canvas are set independently, so any of them may be missing. The crown
    // keeps its x and gets a fixed y, so repeating the call does not move it further.
    VariantSwitches::bigArrow = true;
    if (offscreenArrow) offscreenArrow->sizeDelta = {84, 84};
    if (offscreenCrown) {
        offscreenCrown->sizeDelta = {64, 64};
        offscreenCrown->SetAnchoredPosition({offscreenCrown->anchoredPosition().x, -74.2f});
    }
    if (offscreenCanvas) offscreenCanvas->sortingOrder = 25;
}

// ---- items, controls, longer start, rewarded skins ----

void ABTest_ItemsV1::UseItemsV1()
{
    VariantSwitches::itemsEnabled = true;
    VariantSwitches::itemsTestName = testName;
    // A spawner set on this instance wins over the registry's. It is started right here, after the
    // item switches are written, so code run by StartMine can already read them.
    ItemsSpawnManager* spawners = itemsSpawnManager ? itemsSpawnManager : managersRefs ? managersRefs->itemsSpawnManager : nullptr;
    if (spawners) spawners->StartMine();
    AddTip(managersRefs, "Tip_5");
    SilverCrownManager::silverCrownEnabled = true;
    SnakeDestroyerModule::hideHudGUIOnLossScreen = true;
    // What comes before this line works without a registry, apart from putting the tip into the
    // rotation. The rest edits objects that are reachable only through it.
    if (!managersRefs) return;
    for (OffScreenIndicatorZarnik* arrow : {managersRefs->crownOffscreenIndicator, managersRefs->speedOffscreenIndicator,
                                            managersRefs->fastTurnOffscreenIndicator, managersRefs->magnetOffscreenIndicator})
        if (arrow) arrow->UpdateYPadding();
    // The canvas is found through the crown's indicator alone; the other three arrows have no
    // sorting order set here.
    if (managersRefs->crownOffscreenIndicator && managersRefs->crownOffscreenIndicator->parentCanvas)
        managersRefs->crownOffscreenIndicator->parentCanvas->sortingOrder = 25;
    // The loss screen without the HUD: a lighter panel, its texts higher up.
    if (OMGUI_Vexlo_LossScreenTapToRestart* loss = managersRefs->omGUIVexloLossScreen) {
        // An alpha of 40 out of 255 is about 0.16, so most of what lies behind the panel shows
        // through.
        if (loss->panelImage) loss->panelImage->color.a = 40.0f / 255.0f;
        // Sets an absolute local y and keeps x and z, so running it again gives the same layout,
        // unlike the relative moves in DisableRVSkins.
        auto setY = [](vx::Transform& t, float y) { t.SetLocalPosition({t.localPosition().x, y, t.localPosition().z}); };
        if (loss->titleLabel) setY(loss->titleLabel->transform(), 292);
        if (loss->progressLabel) setY(loss->progressLabel->transform(), 220);
        if (loss->progressSlider) setY(loss->progressSlider->transform(), 146);
        if (loss->killCountParent) setY(loss->killCountParent->transform(), -81);
    }
}

// Turns the stick object on, points the local player's controller at it and turns the joystick
// canvas off. The three belong together: leaving out the last would keep both controls on screen,
// and each is skipped if its object is missing.
void ABTest_TarnelJoystick::UseTarnelJoystick()
{
    if (!managersRefs) return;
    if (managersRefs->stickControlGO) managersRefs->stickControlGO->SetActive(true);
    if (managersRefs->localPlayer && managersRefs->localPlayer->snakeController)
        managersRefs->localPlayer->snakeController->useTarnelControls = true;
    if (managersRefs->joystickCanvas) managersRefs->joystickCanvas->gameObject().SetActive(false);
}

void ABTest_StartLonger::ChangeStartLonger()
{
    // The manager takes the percentage as a number, while the notification below is a static text
    // built from the same value. That text changes even when there is no manager, so the two
    // should be edited together.
    if (managersRefs && managersRefs->longerStartManager)
        managersRefs->longerStartManager->targetPercentage = startLongerPercentage;
    StringsVexlo::STARTED_LONGER_TOP_NOTIFICATION = "Extra " + ShortestDecimal(startLongerPercentage) + "% Start ! ";
}

void ABTest_NoRVSkins::DisableRVSkins()
{
    // These three are static settings and apply even when the menu is not in the registry; the
    // button moves below need it.
    MenuSkinRVManager::isFeatureEnabled = false;
    SkinsShopRVManager::rvButtonAllowed = false;
    MainMenuGUIVexlo::startLongerCheckInterval = 0.5f;
    // Without the rewarded offer the menu's buttons close up the space it took.
    auto moveUp = [](vx::Transform& t, float dy) {
        t.SetLocalPosition({t.localPosition().x, t.localPosition().y + dy, t.localPosition().z});
    };
    // The shifts below are relative to where the buttons stand, so they must run once per menu: a
    // second pass would raise everything by the same amount again.
    OMGuiVexloMainMenu* menu = managersRefs ? managersRefs->oMGuiVexloMainMenu : nullptr;
    if (!menu) return;
    if (menu->noAdsButton) {
        menu->noAdsButton->transform().SetLocalScale({1, 1, 1});
        moveUp(menu->noAdsButton->transform(), 30);
    }
    if (menu->playButton) moveUp(menu->playButton->transform(), 70);
    // This button is reached through the menu's static instance and not through the registry, so
    // it needs its own null check.
    if (MainMenuGUIVexlo::instance && MainMenuGUIVexlo::instance->startLongerButton)
        moveUp(MainMenuGUIVexlo::instance->startLongerButton->transform(), 70);
    if (menu->playerNameInputField) moveUp(menu->playerNameInputField->transform(), 70);
}

// ---- arcade levels ----

namespace {

// Positive dy lowers the element: an anchored y of 100 with dy 60 becomes 40, and x is unchanged.
// A null rect is ignored, which the Component overload relies on when an object has no
// RectTransform.
void MoveDown(vx::RectTransform* rect, float dy)
{
    if (!rect) return;
    const vx::Vector2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({p.x, p.y - dy});
}

void MoveDown(vx::Component* element, float dy)
{
    if (element) MoveDown(element->gameObject().GetComponent<vx::RectTransform>(), dy);
}

// Switches the element's whole game object, so other components on that object go with it.
void SetActive(vx::Component* element, bool on)
{
    if (element) element->gameObject().SetActive(on);
}

// The level bar takes the top of the HUD: the player's bar with everything beside and under
// it, and the scoreboard's rows, go down below it.
void MakeRoomForLevelBar(ManagersRefs& refs, float dy)
{
    // Each part is moved separately by the same dy, which keeps their spacing. A part that was
    // also a child of another moved part would be shifted twice, so check the hierarchy before
    // adding to this list.
    if (OneMethodGUILevelProgressBar* bar = refs.playerProgressBar) {
        MoveDown(bar->sliderCanvas, dy);
        MoveDown(bar->skulParentRectTransform, dy);
        MoveDown(bar->killCountLabelRectTransform, dy);
        // Our bar's best and level labels sit on the panel, not in the bar: they go with it.
        MoveDown(bar->bestLabel, dy);
        MoveDown(bar->currentLevelLabel, dy);
        MoveDown(bar->nextLevelLabel, dy);
    }
    if (OMGUI_Vexlo_InGameScoreBoard* board = refs.omGUI_Vexlo_InGameScoreBoard) {
        // The rows lie on the board's frame: moving the frame moves every row with its backing.
        vx::Transform* frame = nullptr;
        // Takes the parent of the first row that has one and assumes the other rows share it. Null
        // rows and rows without a parent are passed over.
        for (Vexlo_InGameScoreBoardModule* row : board->list)
            if (row && !frame) frame = row->transform().parent();
        if (frame) {
            MoveDown(frame->gameObject().GetComponent<vx::RectTransform>(), dy);
        } else {
            // With no parent to move, the rows are lowered one by one. Doing this as well as
            // moving the frame would shift them twice.
            for (Vexlo_InGameScoreBoardModule* row : board->list) MoveDown(row, dy);
        }
    }
}

} // namespace

void ABTest_ArcadeLevels::PutPlayerHeadOnArcadeLayer(ManagersRefs& refs)
{
    if (!refs.localPlayer || !refs.localPlayer->snakeHeadModule) return;
    SnakeHeadModule& head = *refs.localPlayer->snakeHeadModule;
    // The layer is looked up by name at run time. A negative result stops here, so the colliders
    // keep the layer they had instead of being given an invalid one.
    const int layer = vx::LayerMask::NameToLayer(LayersVexlo::ArcadePlayer);
    if (layer < 0) return;
    if (head.snakeHeadFrontCollider) head.snakeHeadFrontCollider->gameObject().SetLayer(layer);
    if (head.snakeHeadBackCollider) head.snakeHeadBackCollider->gameObject().SetLayer(layer);
}

void ABTest_ArcadeLevels::UseArcadeLevels_Careful_Careful()
{
    // Both switches are set ahead of the guard, so a repeated call still turns them on even though
    // it skips the scene changes.
    isTestActive = true;
    VariantSwitches::arcadeLevelsEnabled = true;
    if (applied) return;
    // Set before the registry is looked at, so managersRefs must be assigned before the first
    // call: a call without it uses up the one run, and a later call would not make the scene
    // changes.
    applied = true;
    ManagersRefs* refs = managersRefs;
    GroundSkinsModule* grounds = refs ? refs->groundSkinsModule : nullptr;
    if (grounds)
        for (GroundSkin* skin : groundSkinsToRemove)
            grounds->list.erase(std::remove(grounds->list.begin(), grounds->list.end(), skin), grounds->list.end());
    // The closed bridge's bounds (and the next arena) come with the levels' pieces, which the
    // levels builder adds once this start-up is over.

    if (refs) PutPlayerHeadOnArcadeLayer(*refs);

    // Set after the foreign grounds have left the list, so the random skin system is off for what
    // remains in the rotation.
    if (refs && refs->groundSkinsManager) refs->groundSkinsManager->disableRandomSkinSystem = true;
    GUIHudManager::includeLevelProgressBar = true;

    // The level's progress replaces the endless game's best progress on the menu and loss screen.
    if (refs) {
        if (OMGuiVexloMainMenu* menu = refs->oMGuiVexloMainMenu) SetActive(menu->progressSlider, false);
        if (OMGUI_Vexlo_LossScreenTapToRestart* loss = refs->omGUIVexloLossScreen) {
            // The endless game's slider and label go off and the arcade slider comes on in the
            // same step, so the loss screen does not show both kinds of progress.
            SetActive(loss->progressSlider, false);
            SetActive(loss->progressLabel, false);
            SetActive(loss->arcadeLevelSlider, true);
        }
        MakeRoomForLevelBar(*refs, kHudShiftDown);
    }

    // Respawns must find room inside the closed arena of a level.
    SnakeDestroyerModule::defaultPositionsChecksCount = 5000;
    // If the menu is showing this tip right now, RemoveTip also moves it on to the next one,
    // provided the list is not empty.
    RemoveTip(refs, "Tip_4");
    // The next arena behind the bridge is built with the levels' pieces (LevelsBuilder).
    if (refs && refs->arcadeGroundManager) refs->arcadeGroundManager->StartActions();
}

bool ABTest_ArcadeLevelsPacing::TryEarlyCohortActions()
{
    // The decision rests with VariantModeChoice::Applies, not with a plain string comparison as in
    // the main menu test. The log and appliedTests receive this instance's targetTest, which need
    // not be spelled like the current cohort.
    if (!VariantModeChoice::Applies(targetTest, CurrentCohort())) return false;
    vx::Log::Info("will apply early arcade pacing, cohort = " + targetTest + " ----------------------------------");
    VariantSwitches::appliedTests.push_back(targetTest);
    ApplyEarlyArcadePacing();
    return true;
}

// Uses the same check as the early part, so both halves agree as long as the cohort stays the same
// between them. It adds nothing to appliedTests, because the early part has already entered the
// name and a second entry would be a duplicate.
bool ABTest_ArcadeLevelsPacing::TryLateCohortActions()
{
    if (!VariantModeChoice::Applies(targetTest, CurrentCohort())) return false;
    vx::Log::Info("will apply late arcade pacing, cohort = " + targetTest + " ----------------------------------");
    ApplyLateArcadePacing();
    return true;
}

void ABTest_ArcadeLevelsPacing::ApplyEarlyArcadePacing()
{
    VariantSwitches::arcadeShopEnabled = useArcadeShop;
    // The progress bar and the scoreboard below are only ever turned off here: a true setting
    // leaves the current value alone. The shop, name and longer-start switches are instead
    // assigned in both directions.
    if (!playerProgressBarEnabled) {
        VariantSwitches::arcadePlayerProgressBarEnabled = false;
        if (OLScoreManager::instance) OLScoreManager::instance->showTopNotificationOnHighscore = false;
    }
    SnakeSkinModule::useSkinNames = useSkinNames;
    // Kept as the exact opposite of useSkinNames, so a computer snake is named either from its
    // skin or at random. Change the two lines together.
    SnakeAIModule::applyRandomName = !useSkinNames;
    if (!ingameScoreboardHudEnabled) GUIHudManager::includeInGameScoreboard = false;
    VariantSwitches::arcadeStartLongerEnabled = startLongerEnabled;
}

void ABTest_ArcadeLevelsPacing::ApplyLateArcadePacing()
{
    // The targets and the ad setting are written before the levels are turned on, because
    // UseArcadeLevels_Careful_Careful starts the arcade ground manager before it returns.
    VariantSwitches::arcadeTargetPoints = targetPointsList;
    VariantSwitches::arcadeLevelEndAdEnabled = levelEndAdEnabled;
    vx::Log::Info(std::string("have set show ad on level end = ") + (levelEndAdEnabled ? "True" : "False"));
    // Without an assigned abTest_arcadeLevels, the targets and the ad switch are set but the
    // levels stay as they were.
    if (abTest_arcadeLevels) abTest_arcadeLevels->UseArcadeLevels_Careful_Careful();
}

// ---- fever, in-game speed button, HUD, joystick ----

void ABTest_FeverV1::EnableFeverFeature()
{
    VariantSwitches::feverEnabled = true;
    SnakeKillModule::checkKillVisibilityLocalPlayer = true;
    AddTip(managersRefs, "Tip_6");
    AddTip(managersRefs, "Tip_7");
    // This instance's timing is copied into the global switches once, so changing its fields
    // afterwards has no effect until this method runs again.
    VariantSwitches::feverDecreaseSpeedInSeconds = decreaseSpeedInSeconds;
    VariantSwitches::feverDecreaseSpeedInSecondsFeverMode = decreaseSpeedInSecondsFever;
    VariantSwitches::feverMaxSeconds = maxSeconds;
    VariantSwitches::feverSecondsIncreasePerKill = secondsIncreasePerKill;
    VariantSwitches::feverSecondsIncreasePerKillFever = secondsIncreasePerKillFever;
    VariantSwitches::feverSecondsIncreasePerEnergy = secondsIncreasePerEnergy;
    VariantSwitches::feverSecondsIncreasePerEnergyFever = secondsIncreasePerEnergyFever;
    // Passes the setting on either way, so an instance with inGameRVEnabled false actively hides
    // the speed button and turns the respawn option off.
    if (managersRefs && managersRefs->abTest_inGameRV) managersRefs->abTest_inGameRV->ActivateInGameRV(inGameRVEnabled);
}

// One value drives the canvas, the switch and the respawn rule, so they cannot drift apart.
// Passing false undoes an earlier true, and the last caller wins.
void ABTest_InGameRV::ActivateInGameRV(bool value)
{
    if (inGameRVCanvasGO) inGameRVCanvasGO->SetActive(value);
    VariantSwitches::inGameRVEnabled = value;
    SecondChanceManager::respawnToSafePosition = value;
}

// Clears the same flag as a pacing instance whose ingameScoreboardHudEnabled is false; nothing in
// these tests sets it back to true.
void ABTest_NoHud::DisableHUD() { GUIHudManager::includeInGameScoreboard = false; }

void ABTest_VisibleJoystickV1::VisibleJoystickActions() { VisibleJoystickModule::isFeatureEnabled = true; }

// ---- prewarmed opponents ----

void ABTest_PrewarmSnakes::ApplyVariant()
{
    // Tests whether the key exists, not what it holds, so storing false under uniqueID would count
    // as an earlier launch too. A new uniqueID starts the count over.
    if (vx::SaveGame::Exists(uniqueID)) {
        PrewarmSnakes();
        return;
    }
    vx::SaveGame::SaveBool(uniqueID, true);
}

void ABTest_PrewarmSnakes::PrewarmSnakes()
{
    if (!managersRefs || !managersRefs->secondChanceManager) return;
    // Counts grown snakes, not visited ones: the player, menu snakes and snakes without a size
    // module do not use up the limit. A threshold of zero or less grows none.
    int grown = 0;
    for (SnakeRefsCore* snake : managersRefs->snakesList) {
        if (grown >= prewarmSnakesThreshold) break;
        if (!snake || snake->IsLocalPlayer() || snake->IsMenuSnake() || !snake->snakeSizeModule) continue;
        const float draw = vx::Random::Value();
        // The cast drops the fraction. With the default fields, a draw of 0.5 gives 10 + 5 = 15
        // parts and a draw of 0.99 gives 10 + 9 = 19. The parts are then turned into points using
        // the snake's own pointsPerPiece, with zero kills.
        const int64_t parts = bodyPartsToAdd + int64_t(draw * float(randomExtraBodyParts));
        managersRefs->secondChanceManager->AddPointsAndKillsStepByStep(snake, parts * snake->snakeSizeModule->pointsPerPiece, 0);
        ++grown;
    }
}

// ---- dispatch ----

std::vector<ABTest_ArcadeLevelsPacing*> ArcadePacingInOrder(const ManagersRefs& r)
{
    // The early and late managers both walk this list, so a new pacing instance must be added here
    // to get either half. Unset instances stay in as null, which is why both callers check each
    // entry.
    return {r.abTest_arcadePacingNoAds, r.abTest_arcadeV10,      r.abTest_arcadeV15,      r.abTest_arcadeV16,
            r.abTest_arcadeV1,          r.abTest_arcadeV2,       r.abTest_arcadeLevelsV3, r.abTest_arcadeLevelsV5,
            r.abTest_arcadeLevelsV6,    r.abTest_arcadeLevelsV7, r.abTest_ArcadeV13,      r.abTest_arcadeV11,
            r.abTest_arcadeV12,         r.abTest_arcadeLevelsV8, r.abTest_arcadeV20,      r.abTest_arcadeV21,
            r.abTest_arcadeV21NoHud,    r.abTest_arcadeV22,      r.abTest_arcadeV27};
}

void ABTest_EarlyManager::Start()
{
    const std::string cohort = CurrentCohort();
    // An unknown name only produces a warning and the start carries on; an empty cohort is normal
    // and passes silently.
    if (!cohort.empty() && !ConstantsABTestsVexlo::IsKnown(cohort))
        vx::Log::Warning("cohort '" + cohort + "' is not a cohort this game knows: playing the default game");
    if (!managersRefs) return;
    ManagersRefs& r = *managersRefs;
    // Done before any test runs, so whatever reads the container afterwards finds the registry's
    // catalogue there.
    if (r.shopItemsContainer) r.shopItemsContainer->shopItems = r.shopItems;
    // The loop does not stop at a match: every instance is asked, and if two applied, the later
    // one in the list would overwrite the shared switches.
    for (ABTest_ArcadeLevelsPacing* pacing : ArcadePacingInOrder(r))
        if (pacing) pacing->TryEarlyCohortActions();
    for (ABTest_FeverV1* fever : {r.abTest_FeverV1, r.abTest_FeverV1RV, r.abTest_FeverV1NoEnergy, r.abTest_FeverV1S2,
                                  r.abTest_FeverV1S3})
        if (fever) fever->TryCohortActions();
    // Runs after the fever tests, which can also set the speed button, so a match here has the
    // last word on it.
    if (r.abTest_inGameRV) r.abTest_inGameRV->TryCohortActions();
    if (r.abTest_NoHud) r.abTest_NoHud->TryCohortActions();
    if (r.abTest_VisibleJoystickV1) r.abTest_VisibleJoystickV1->TryCohortActions();
}

void ABTest_LateManager::Start()
{
    if (!managersRefs) return;
    for (ABTest_ArcadeLevelsPacing* pacing : ArcadePacingInOrder(*managersRefs))
        if (pacing) pacing->TryLateCohortActions();
}

void RunGameManagerCohortTests(ManagersRefs& r)
{
    // Kept out of the list below and called through its own type, because this test has to choose
    // a menu layout even when no cohort matches.
    if (r.abTest_OldGUI) r.abTest_OldGUI->TryCohortActions();
    // Order matters where tests write the same field: ABTest_Easier and ABTest_FastTurn both set
    // the player's turn speed, and the coins pattern depends on the grounds list as the earlier
    // tests left it. Put a new test after those whose result it must see or override.
    CohortTest* const ordered[] = {r.aBtest_Easier,       r.abTest_OnlyHeadMoves, r.abTest_FastTurn,
                                   r.abTest_GreenFlat,    r.abTest_CyanAngled,    r.abTest_GreenStriped,
                                   r.abTest_HDGround,     r.abTest_BigArrow,      r.abTest_SkyMapBlue,
                                   r.abTest_GroundPerLoss, r.abtest_ItemsV1,      r.abTest_tarnelJoystick,
                                   r.abTest_ItemsV2,      r.abTest_CoinsAndDiamonds, r.abTest_NamesV1,
                                   r.abTest_StartLonger60, r.abTest_StartLonger75, r.abTest_noRVSkins};
    for (CohortTest* test : ordered)
        if (test) test->TryCohortActions();
    // The ground skins' own tests ("RemoveNewGrounds", "RemoveNewEnergy") run when the ground
    // skins manager starts, just before it shows its default ground.
}

} // namespace vexlo
