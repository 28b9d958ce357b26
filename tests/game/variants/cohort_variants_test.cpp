// Cohort variants: what each cohort changes at start-up, the dispatch order, and the players'
// own choice of modes from the stored settings.
#include "../game_scene_fixture.h"

#include "engine/physics/physics.h"
#include "engine/scene/runtime.h"
#include "engine/sdk/sdk.h"
#include "engine/storage/remote_settings.h"
#include "engine/storage/save_game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "game/ai/name_from_list_generator_zarnik.h"
#include "game/ai/snake_ai_module.h"
#include "game/core/strings_vexlo.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/main_menu_gui_vexlo.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/om_gui_vexlo_lumaro_settings_panel.h"
#include "game/gui/longer_start_manager.h"
#include "game/gui/second_chance_manager.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/menu_snake/menu_snake_black_body_module.h"
#include "game/menu_snake/menu_snake_manager.h"
#include "game/score/silver_crown_manager.h"
#include "game/shop/menu_skin_rv_manager.h"
#include "game/shop/saved_list_string.h"
#include "game/shop/skins_shop_rv_manager.h"
#include "game/skins/snake_skin_module.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/snake/visible_joystick_module.h"
#include "game/snake/snake_body_part.h"
#include "game/variants/ab_tests.h"
#include "game/variants/cohort_names.h"
#include "game/variants/physics_switches.h"
#include "game/variants/variant_switches.h"

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace vexlo::testing {
namespace {

using Observed = std::map<std::string, std::string>;

// Uses plain stream output, so flags read as 0 or 1 and floats lose trailing zeros: 15.5f gives
// \"15.5\" and 300.0f gives \"300\". The expected texts in the tests depend on this form.
template <class T> std::string Str(const T& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

// Puts a comma after every item, the last included, so two tips read \"Tip_1,Tip_2,\" and an empty
// list gives an empty text.
std::string Join(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& item : items) out += item + ",";
    return out;
}

/// Every setting a cohort may change, read after start-up.
Observed Observe(ManagersRefs& refs)
{
    using S = VariantSwitches;
    // The keys are the names the tests use for a group of settings; some join several values into
    // one text, so a change to any of them marks the key. A cohort's effect on a setting that is
    // not read here goes unseen, so a new switch needs its own line.
    Observed o;
    o["arcadeLevels"] = Str(S::arcadeLevelsEnabled && ABTest_ArcadeLevels::isTestActive);
    o["arcadeTargetPoints"] = Str(S::arcadeTargetPoints.size());
    o["arcadeLevelEndAd"] = Str(S::arcadeLevelEndAdEnabled);
    o["arcadeStartLonger"] = Str(S::arcadeStartLongerEnabled);
    o["arcadeShop"] = Str(S::arcadeShopEnabled);
    o["arcadeProgressBar"] = Str(S::arcadePlayerProgressBarEnabled);
    // The flag is followed by the name of the items test, so a bare \"0\" means both switched off
    // and no name set.
    o["items"] = Str(S::itemsEnabled) + S::itemsTestName;
    o["fever"] = Str(S::feverEnabled);
    o["removeNewGrounds"] = Str(S::removeNewGrounds);
    o["removeNewEnergy"] = Str(S::removeNewEnergy);
    o["darkGrounds"] = S::darkGroundsCohort;
    o["hdGround"] = Str(S::hdGround);
    o["skyMapBlue"] = Str(S::skyMapBlue);
    o["coinsAndDiamonds"] = Str(S::coinsAndDiamonds);
    o["groundPerLoss"] = Str(S::groundPerLoss);
    o["oldAISkins"] = Str(S::oldAISkins);
    // Two values in one text: the number of the layout, then whether the menu snake is blacked
    // out.
    o["menuLayout"] = Str(int(S::mainMenuLayout)) +
                      Str(refs.menuSnakeManager->menuSnakeBlackBodyModule->blackSystemEnabled);
    o["bigArrow"] = Str(S::bigArrow);
    o["inGameRV"] = Str(S::inGameRVEnabled) + Str(SecondChanceManager::respawnToSafePosition);
    o["tips"] = Join(refs.tipsManagerVexlo->savedListString->list);
    o["silverCrown"] = Str(SilverCrownManager::silverCrownEnabled);
    o["hideHudOnLoss"] = Str(SnakeDestroyerModule::hideHudGUIOnLossScreen);
    o["respawnChecks"] = Str(SnakeDestroyerModule::defaultPositionsChecksCount);
    o["menuSkinOffer"] = Str(MenuSkinRVManager::isFeatureEnabled);
    o["shopRVButton"] = Str(SkinsShopRVManager::rvButtonAllowed);
    o["skinNames"] = Str(SnakeSkinModule::useSkinNames) + Str(SnakeAIModule::applyRandomName);
    o["hudScoreboard"] = Str(GUIHudManager::includeInGameScoreboard);
    o["levelProgressBar"] = Str(GUIHudManager::includeLevelProgressBar);
    o["killVisibility"] = Str(SnakeKillModule::checkKillVisibilityLocalPlayer);
    o["visibleJoystick"] = Str(VisibleJoystickModule::isFeatureEnabled);
    o["aiPrefix"] = refs.nameFromListGeneratorZarnik->preName;
    // The percentage and the notification text are joined without a space, as in \"75Extra 75%
    // Start ! \".
    o["longerStart"] = Str(refs.longerStartManager->targetPercentage) + StringsVexlo::STARTED_LONGER_TOP_NOTIFICATION;
    o["tarnel"] = Str(refs.localPlayer->snakeController->useTarnelControls) +
                  Str(refs.joystickCanvas->gameObject().activeSelf());
    const SnakeModule& player = *refs.localPlayer->snakeModule;
    // Index 1 is taken to be a computer snake, so at least one must have been loaded; StartWith
    // loads two and observes after a single step.
    const SnakeModule& ai = *refs.snakesList[1]->snakeModule;
    o["playerTurn"] = Str(player.GetTouchRotationSpeed());
    // The order is maximum speed, default turn, escape turn and the turn speed in use, so EasierV1
    // reads \"15.5/300/200/300\".
    o["aiSpeeds"] = Str(ai.AIMaximumSpeed) + "/" + Str(ai.AI_DEFAULT_TOUCH_ROTATION_SPEED) + "/" +
                    Str(ai.AI_ESCAPE_ROTATION_SPEED) + "/" + Str(ai.GetTouchRotationSpeed());
    // Joins the movement type of the player, that of the computer snake, and the random cast order
    // flag.
    o["movement"] = Str(int(player.snakeMovementType)) + Str(int(ai.snakeMovementType)) +
                    Str(refs.snakesList[1]->snakeAIModule->randomCastOrderEnabled);
    return o;
}

// Starts the whole game again and again within one process, each time with the cohort that the SDK
// reports, and reads the resulting settings into a map that can be compared with the default
// start. Most settings are static fields, so the tests depend on StartWith to clear them between
// starts. Stored data is kept in a temporary directory of its own, so it lasts from one simulated
// launch to the next but not beyond the test.
class CohortVariants : public GameScene {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexlo-cohorts-XXXXXX").string();
        // mkdtemp replaces the six X characters in place and creates the directory, which is why
        // it gets the string's own writable buffer.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        vx::Storage::SetDirectory(dir);
    }
    void TearDown() override
    {
        GameScene::TearDown();
        vx::Sdk::Configure(vx::SdkConfig{});
        // Storage is pointed elsewhere before the directory is deleted, and after the scene that
        // may still write to it has been torn down.
        vx::Storage::SetDirectory("");
        std::error_code ec;
        // With an error code the call reports a failed cleanup without throwing, so TearDown still
        // finishes.
        std::filesystem::remove_all(dir, ec);
    }
    /// A fresh process whose SDK reports `cohort`, started up with two computer snakes.
    Observed StartWith(const std::string& cohort)
    {
        // The old game must be gone before the statics are reset, so that none of its objects can
        // act on the fresh values. Stored settings are left alone on purpose: choices made before
        // a start have to be found by it.
        runtime.reset();
        ResetStaticGameState();
        vx::SdkConfig config;
        config.cohort = cohort;
        // The cohort has to be in place before the scene loads, because the start-up code decides
        // by it which tests to apply.
        vx::Sdk::Configure(config);
        LoadWaiting(2);
        // One frame lets the parts that run after every start take effect before the settings are
        // read.
        Step();
        return Observe(refs());
    }
    std::string dir;
};

/// Index of the first log line containing `text`, npos when none.
size_t IndexOf(const vx::LogCapture& log, std::string_view text)
{
    const auto& lines = log.Lines();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return i;
    // npos is the largest size_t, so a missing line would count as later than everything. A test
    // that expects a line to come later must first assert that it was found.
    return std::string::npos;
}

// Returns the keys whose values differ, without the values. Both maps must come from Observe: at()
// throws if the base lacks a key.
std::set<std::string> Changed(const Observed& base, const Observed& now)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : now)
        if (base.at(key) != value) keys.insert(key);
    return keys;
}

TEST_F(CohortVariants, EveryCohortChangesExactlyItsOwnSettings)
{
    // One default start serves as the base for all rows. Every row starts the game in the same
    // process, so a static that the reset overlooks would turn up as an extra key in a later row.
    const Observed base = StartWith("");
    const std::set<std::string> arcade = {"arcadeLevels", "arcadeShop",    "skinNames",
                                          "levelProgressBar", "respawnChecks", "tips"};
    // The plain fever set includes inGameRV; the S2 cohort is listed separately below because it
    // leaves that setting at its default.
    const std::set<std::string> fever = {"fever", "killVisibility", "tips", "inGameRV"};
    // Each row names a cohort and the full set of keys that must differ from the base. An empty
    // set means the cohort is unknown, spelled differently or without effect at start-up.
    const struct {
        std::string cohort;
        std::set<std::string> changed;
    } cases[] = {
        {"NoSuchCohort", {}},
        {"easierv1", {}}, // letter case matters
        {"OldGUI", {"menuLayout"}},
        {"V3ArrowsGUI", {"menuLayout"}},
        {"EasierV1", {"aiSpeeds", "playerTurn"}},
        {"OnlyHeadMoves", {"movement"}},
        {"FastTurn", {"playerTurn"}},
        {"GreenFlat", {"darkGrounds"}},
        {"CyanAngled", {"darkGrounds"}},
        {"GreenStriped", {"darkGrounds"}},
        {"RemoveNewGrounds", {"removeNewGrounds"}},
        {"RemoveNewEnergy", {"removeNewEnergy"}},
        {"HDGround", {"hdGround"}},
        {"BigArrow", {"bigArrow"}},
        {"SkyMapBlue", {"skyMapBlue"}},
        {"GroundPerLoss", {"groundPerLoss"}},
        {"ItemsV1", {"items", "tips", "silverCrown", "hideHudOnLoss"}},
        {"ItemsV2", {"items", "tips", "silverCrown", "hideHudOnLoss"}},
        {"TarnelJoystick", {"tarnel"}},
        {"CoinsAndDiamonds", {"coinsAndDiamonds"}},
        {"NamesV1", {"aiPrefix"}},
        {"StartLonger60", {"longerStart"}},
        {"StartLonger75", {"longerStart"}},
        {"StartLonger20", {}}, // in the registry but not dispatched
        {"NoRVSkins", {"menuSkinOffer", "shopRVButton"}},
        {"RemoveNewAISkins", {}}, // no start-up caller
        {"ArcadeV1", arcade},
        {"ArcadeV27", arcade},
        {"FeverV1", fever},
        {"FeverV1S2", {"fever", "killVisibility", "tips"}}, // keeps the speed button off
        {"RVInGameV1", {"inGameRV"}},
        {"NoHud", {"hudScoreboard"}},
        {"VisibleJoystickV1", {"visibleJoystick"}},
    };
    for (const auto& c : cases) {
        const Observed now = StartWith(c.cohort);
        // Set equality fails both on a missing change and on an unexpected one.
        EXPECT_EQ(Changed(base, now), c.changed) << c.cohort;
    }
    // The arcade cohorts differ in what they keep from the endless game.
    EXPECT_EQ(Changed(base, StartWith("ArcadeV10NoAd")),
              (std::set<std::string>{"arcadeLevels", "arcadeShop", "skinNames", "levelProgressBar", "respawnChecks",
                                     "tips", "arcadeLevelEndAd"}));
    EXPECT_EQ(Changed(base, StartWith("ArcadeV21NoHud")),
              (std::set<std::string>{"arcadeLevels", "arcadeShop", "skinNames", "levelProgressBar", "respawnChecks",
                                     "tips", "hudScoreboard"}));
}

TEST_F(CohortVariants, EveryListedCohortIsAnsweredByItsTest)
{
    // In the registry but with no start-up caller, and a retired arcade cohort with no instance.
    const std::set<std::string> idle = {"StartLonger20", "StartLonger25", "StartLonger30", "StartLonger50",
                                        "RemoveNewAISkins", "ArcadeV4"};
    // Requires that a listed cohort is answered by the test of the same name and by no other. A
    // name added to the registry must therefore be dispatched at start-up or be put into the idle
    // set above.
    for (const char* name : ConstantsABTestsVexlo::All) {
        StartWith(name);
        const std::vector<std::string> expected =
            idle.count(name) ? std::vector<std::string>{} : std::vector<std::string>{name};
        EXPECT_EQ(VariantSwitches::appliedTests, expected) << name;
    }
}

TEST_F(CohortVariants, TheDefaultGameHasEveryModeOffAndTheNewMenu)
{
    const Observed base = StartWith("");
    EXPECT_EQ(base.at("arcadeLevels"), "0");
    // Exactly \"0\" also demands that no items test name is set.
    EXPECT_EQ(base.at("items"), "0");
    EXPECT_EQ(base.at("fever"), "0");
    EXPECT_EQ(base.at("visibleJoystick"), "0");
    EXPECT_EQ(base.at("silverCrown"), "0");
    EXPECT_EQ(base.at("menuLayout"), Str(int(MainMenuLayout::New)) + "0");
    EXPECT_TRUE(VariantSwitches::appliedTests.empty());
    EXPECT_EQ(StartWith("V3ArrowsGUI").at("menuLayout"), Str(int(MainMenuLayout::V3Arrows)) + "1")
        << "the arrows menu shows locked skins as silhouettes";
}

TEST_F(CohortVariants, ValuesFollowTheCohort)
{
    Observed o = StartWith("StartLonger75");
    EXPECT_EQ(o.at("longerStart"), "75Extra 75% Start ! ");
    o = StartWith("NamesV1");
    EXPECT_EQ(o.at("aiPrefix"), "ai-");
    o = StartWith("EasierV1");
    EXPECT_EQ(o.at("aiSpeeds"), "15.5/300/200/300");
    EXPECT_EQ(o.at("playerTurn"), "500");
    // The list holds one name although two other cohorts were started before in this test, because
    // each start clears it.
    EXPECT_EQ(VariantSwitches::appliedTests, std::vector<std::string>{"EasierV1"});
    o = StartWith("ArcadeV1");
    EXPECT_EQ(o.at("tips").find("Tip_4"), std::string::npos);
    EXPECT_EQ(o.at("respawnChecks"), "5000");
    o = StartWith("BigArrow");
    // Fetched anew after the start, since StartWith destroys the runtime and the scene objects
    // that earlier references led to.
    const ABTest_BigArrow& big = *refs().abTest_BigArrow;
    ASSERT_NE(big.offscreenArrow, nullptr);
    ASSERT_NE(big.offscreenCrown, nullptr);
    ASSERT_NE(big.offscreenCanvas, nullptr);
    EXPECT_EQ(big.offscreenArrow->sizeDelta, vx::Vector2(84, 84));
    EXPECT_EQ(big.offscreenCrown->sizeDelta, vx::Vector2(64, 64));
    EXPECT_EQ(big.offscreenCrown->anchoredPosition().y, -74.2f);
    EXPECT_EQ(big.offscreenCanvas->sortingOrder, 25);
    StartWith("");
    // Copies the height as a number, because the next start destroys this button. NoRVSkins must
    // then place its own button 70 units higher.
    const float playY = refs().oMGuiVexloMainMenu->playButton->transform().localPosition().y;
    StartWith("NoRVSkins");
    EXPECT_EQ(refs().oMGuiVexloMainMenu->playButton->transform().localPosition().y, playY + 70);
    EXPECT_EQ(MainMenuGUIVexlo::startLongerCheckInterval, 0.5f);
    o = StartWith("ItemsV1");
    EXPECT_EQ(o.at("tips"), "Tip_1,Tip_2,Tip_3,Tip_4,Tip_5,");
    const OMGUI_Vexlo_LossScreenTapToRestart& loss = *refs().omGUIVexloLossScreen;
    EXPECT_EQ(loss.titleLabel->transform().localPosition().y, 292.0f);
    EXPECT_EQ(loss.killCountParent->transform().localPosition().y, -81.0f);
    // The panel's opacity is given as 40 of 255, about 0.157, so the float is compared within a
    // small margin.
    EXPECT_NEAR(loss.panelImage->color.a, 40.0f / 255.0f, 1e-6f);
    o = StartWith("FeverV1");
    // The fever list has no Tip_5, which belongs to the items list above, and adds Tip_6 and
    // Tip_7.
    EXPECT_EQ(o.at("tips"), "Tip_1,Tip_2,Tip_3,Tip_4,Tip_6,Tip_7,");
    // Every tip a cohort adds has its text: the menu never shows a bare term.
    for (int i = 0; i < 30; ++i) refs().tipsManagerVexlo->ShowNextLabel();
    // Thirty calls against a list of six tips go well beyond one round. The count covers the whole
    // test, so an error logged by any of the earlier starts fails here too.
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("will enable fever, cohort = FeverV1"));
}

TEST_F(CohortVariants, EarlyTestsRunBeforeTheGameManagersAndTheLatePartLast)
{
    // A fever cohort runs from the early dispatcher, the longer start from the game manager's,
    // the arcade late part after every start; the applied list keeps the order they ran in.
    log.Clear();
    StartWith("ArcadeV1");
    // The arcade cohort runs in two parts but is entered in the list just once.
    EXPECT_EQ(VariantSwitches::appliedTests, (std::vector<std::string>{"ArcadeV1"}));
    const size_t early = IndexOf(log, "will apply early arcade pacing, cohort = ArcadeV1");
    const size_t late = IndexOf(log, "will apply late arcade pacing, cohort = ArcadeV1");
    // This message from the ordinary start-up serves as the marker between the two parts: the
    // early part must be logged before it and the late part after it.
    const size_t migration = IndexOf(log, "First run of script, will check if player has highscore");
    ASSERT_NE(early, std::string::npos);
    ASSERT_NE(late, std::string::npos);
    ASSERT_NE(migration, std::string::npos);
    EXPECT_LT(early, migration);
    EXPECT_LT(migration, late);

    // IndexOf returns the first match, so lines of the earlier start have to go before the order
    // is measured again.
    log.Clear();
    StartWith("StartLonger60");
    ASSERT_NE(IndexOf(log, "will change start longer"), std::string::npos);
    // The left-hand line needs no check of its own: if it were missing, npos would not be smaller
    // and the comparison would fail.
    EXPECT_LT(IndexOf(log, "UsedToManager_GulpraControls - player is"), IndexOf(log, "will change start longer"));
}

TEST_F(CohortVariants, ThePlayersModeChoiceOverridesTheCohortAtTheNextLaunch)
{
    const Observed base = StartWith("");
    // Switching a mode on starts its V1 whatever version the cohort names, so ArcadeV5 with levels
    // on runs as ArcadeV1. Switching it off removes a cohort of that same mode, while EasierV1 is
    // untouched by the fever choice.
    const struct {
        std::string cohort;
        VariantMode mode;
        bool on;
        std::string expectApplied; // "" none
    } cases[] = {
        {"", VariantMode::Levels, true, "ArcadeV1"},
        {"ArcadeV5", VariantMode::Levels, true, "ArcadeV1"},
        {"ArcadeV5", VariantMode::Levels, false, ""},
        {"", VariantMode::Items, true, "ItemsV1"},
        {"ItemsV2", VariantMode::Items, false, ""},
        {"", VariantMode::Fever, true, "FeverV1"},
        {"FeverV1S3", VariantMode::Fever, false, ""},
        {"EasierV1", VariantMode::Fever, false, "EasierV1"}, // other variants stay
    };
    for (const auto& c : cases) {
        // The choice is stored before the start because the modes are decided while the game
        // starts up.
        VariantModeChoice::Set(c.mode, c.on);
        StartWith(c.cohort);
        const std::vector<std::string> expected =
            c.expectApplied.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expectApplied};
        EXPECT_EQ(VariantSwitches::appliedTests, expected) << c.cohort << " " << VariantModeChoice::Key(c.mode);
        // StartWith does not clear stored settings, so a choice left behind would decide the next
        // row as well.
        VariantModeChoice::Clear(c.mode);
    }
    // The choice is kept in the stored settings, and cleared the cohort decides again.
    VariantModeChoice::Set(VariantMode::Levels, true);
    // Resetting the storage makes the following read depend on what was really stored, not on
    // values still held in memory.
    vx::Storage::Reset();
    EXPECT_EQ(VariantModeChoice::Get(VariantMode::Levels), 1);
    VariantModeChoice::Clear(VariantMode::Levels);
    StartWith("ArcadeV5");
    EXPECT_EQ(VariantSwitches::appliedTests, std::vector<std::string>{"ArcadeV5"});
    // An unreadable stored choice counts as no choice.
    vx::StoredSettings::SetString(VariantModeChoice::Key(VariantMode::Items), "maybe");
    // -1 is the answer for no choice, which leaves the decision to the cohort.
    EXPECT_EQ(VariantModeChoice::Get(VariantMode::Items), -1);
    (void)base;
}

TEST_F(CohortVariants, TheSettingsScreenSwitchesAModeForTheNextLaunch)
{
    const struct {
        std::string cohort;
        const char* button;
        const char* before;
        const char* after;
        std::vector<std::string> appliedNextLaunch;
    } cases[] = {
        {"", "LevelsModeButton", "Levels: Off", "Levels: On", {"ArcadeV1"}},
        {"ArcadeV5", "LevelsModeButton", "Levels: On", "Levels: Off", {}},
        {"", "ItemsModeButton", "Items: Off", "Items: On", {"ItemsV1"}},
        {"FeverV1S2", "FeverModeButton", "Fever: On", "Fever: Off", {}},
    };
    for (const auto& c : cases) {
        // Each row ends with a stored choice, which would otherwise change the label that the next
        // row expects at first.
        vx::StoredSettings::DeleteAll();
        StartWith(c.cohort);
        auto& panel = *OMGUI_Vexlo_LumaroSettingsPanel::instance;
        panel.ShowGUI();
        Step(30);
        // Turns the button's name into its place in modeLabels: 0 for levels, 1 for items, 2 for
        // fever. Any other name would also end at 2, so a new mode needs its own case.
        const int mode = std::string(c.button) == "LevelsModeButton" ? 0 : std::string(c.button) == "ItemsModeButton" ? 1 : 2;
        EXPECT_EQ(panel.modeLabels[mode]->text, c.before) << c.cohort;
        EXPECT_FALSE(panel.nextLaunchLabel->gameObject().activeSelf());
        // Takes a copy, since the static list itself is what the click must not alter.
        const std::vector<std::string> appliedNow = VariantSwitches::appliedTests;
        ASSERT_TRUE(vx::EventSystem::ClickButtonByName(c.button)) << c.button;
        EXPECT_EQ(panel.modeLabels[mode]->text, c.after) << c.cohort;
        EXPECT_TRUE(panel.nextLaunchLabel->gameObject().activeSelf()) << "the screen says when it applies";
        EXPECT_EQ(VariantSwitches::appliedTests, appliedNow) << "nothing changes in the running game";

        vx::Storage::Reset(); // the choice was written at once
        // The same cohort is reported again, so any difference in the applied tests comes from the
        // stored choice. ArcadeV5 with levels switched off must apply nothing.
        StartWith(c.cohort);
        EXPECT_EQ(VariantSwitches::appliedTests, c.appliedNextLaunch) << c.cohort << " " << c.button;
    }
}

TEST_F(CohortVariants, PrewarmedOpponentsFromTheSecondLaunchOn)
{
    // Body lengths of the player and of the computer snakes (the scoreboard re-ranks the roster,
    // so they are told apart by kind, not position).
    auto lengths = [&] {
        // Holds the player's length first, then those of the computer snakes in roster order.
        std::pair<size_t, std::vector<size_t>> parts;
        for (SnakeRefsCore* snake : refs().snakesList) {
            if (snake->IsLocalPlayer()) parts.first = snake->snakeModule->bodyParts.size();
            else parts.second.push_back(snake->snakeModule->bodyParts.size());
        }
        return parts;
    };
    StartWith("");
    // Lengths of a start without the cohort; both launches below are measured against them.
    const auto plain = lengths();
    StartWith("PrewarmSnakes");
    StepSeconds(3);
    // The first launch must leave all lengths as they were. It just stores the key that tells the
    // next launch it is not the first.
    EXPECT_EQ(lengths(), plain) << "first launch: the flag only";
    EXPECT_TRUE(vx::SaveGame::Exists("ABTest_PrewarmSnakes_1"));
    // Writing out and then resetting the storage imitates the end of the process, so the second
    // launch has to find the key in the stored save.
    ASSERT_TRUE(vx::SaveGame::Flush());
    vx::Storage::Reset();
    StartWith("PrewarmSnakes");
    StepSeconds(3); // the step-by-step growth arrives over a few frames
    const auto warmed = lengths();
    EXPECT_EQ(warmed.first, plain.first) << "the player is never prewarmed";
    ASSERT_EQ(warmed.second.size(), 2u);
    // Ten more parts is a lower bound, so the check does not depend on the exact prewarmed length.
    for (size_t i = 0; i < warmed.second.size(); ++i) EXPECT_GE(warmed.second[i], plain.second[i] + 10) << i;
}

TEST_F(CohortVariants, PhysicsSwitches)
{
    // The remote setting, read when created: default on, the publisher can turn it off.
    for (int remote : {-1, 0, 1}) {
        // Clears the override of the previous pass; with -1 none is set, which tests the default.
        vx::RemoteSettings::ClearOverrides();
        if (remote >= 0) vx::RemoteSettings::Override("AddRigidbody", remote == 1);
        // For 0 and 1 the flag starts at the opposite of the expected result: 0 must take it from
        // true to false, 1 from false to true. That proves the component wrote it. Without an
        // override it starts true and must stay true.
        SnakeBodyPart::addRigidbodyStatic = remote != 1;
        // Each pass has a runtime of its own, because the component reads the setting when it is
        // created.
        vx::Runtime rt;
        rt.world().CreateObject("Remote").AddComponent<RemoteSettings_AddRigidbody>();
        rt.RunFrames(1, 1.0 / 60.0);
        EXPECT_EQ(SnakeBodyPart::addRigidbodyStatic, remote != 0) << remote;
    }
    vx::RemoteSettings::ClearOverrides();
    // The flag is static and the last pass leaves it true, so it is set back before the full game
    // is started below.
    SnakeBodyPart::addRigidbodyStatic = false;

    // The manual sync swaps with the automatic one and back.
    StartWith("");
    ABTest_SyncTransforms& sync = *refs().abTest_SyncTransforms;
    EXPECT_TRUE(vx::Physics::autoSyncTransforms());
    EXPECT_FALSE(sync.syncTransformsHelper->enabled());
    // Automatic sync and the helper must be exchanged together. With both off, moved transforms
    // would not reach the physics; with both on, the work would be done twice.
    sync.EnableManualSyncTransforms();
    EXPECT_FALSE(vx::Physics::autoSyncTransforms());
    EXPECT_TRUE(sync.syncTransformsHelper->enabled());
    // Runs a frame in the manual state, so the way back is tested after the helper has been at
    // work.
    Step();
    sync.DisableManualSync();
    EXPECT_TRUE(vx::Physics::autoSyncTransforms());
    EXPECT_FALSE(sync.syncTransformsHelper->enabled());
}

} // namespace
} // namespace vexlo::testing
