// What switching the levels mode on at start-up changes, piece by piece, against the default
// game; and the HUD layout it leaves: the level bar on top, clear of the scoreboard.
#include "engine/physics/layers.h"
#include "engine/scene/game_object.h"
#include "engine/sdk/sdk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/layers_vexlo.h"
#include "game/gui/gui_hud_manager.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/gui/om_gui_vexlo_main_menu.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/tips_manager_vexlo.h"
#include "game/hud_fixture.h"
#include "game/levels/arcade_bridge_module.h"
#include "game/levels/arcade_ground_manager.h"
#include "game/levels/ground_3d_refs.h"
#include "game/pickups/ground_skin.h"
#include "game/pickups/ground_skins_manager.h"
#include "game/score/in_game_score_board.h"
#include "game/shop/saved_list_string.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_colliders.h"
#include "game/snake/snake_head_module.h"
#include "game/variants/ab_tests.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vexlo::testing {
namespace {

// Restarts the game in a chosen cohort and compares what start-up leaves behind: flags, collider
// layers, the ground list and the screen positions of HUD pieces. The free helpers read an
// element's own active flag and its screen rectangle, while the fixture supplies clean restarts
// and a snapshot of top edges. The first test runs one list of checks twice, expecting failure in
// the default game and success in the levels cohort. The others call the set-up directly to filter
// grounds, and look for overlaps around the level bar during play.
bool Shown(const vx::Component* c) { return c && c->gameObject().activeSelf(); }

// A null component or one without a RectTransform gives 0. A piece missing from both layouts would
// therefore show a shift of 0 and fail the comparison with the bar's positive shift.
float Top(const vx::Component* c)
{
    const vx::RectTransform* r = c ? c->gameObject().GetComponent<vx::RectTransform>() : nullptr;
    return r ? r->ScreenRect().yMax() : 0;
}

// Unlike Top, this needs a component that has a RectTransform, since the result is dereferenced
// directly.
vx::Rect ScreenRect(const vx::Component& c) { return c.gameObject().GetComponent<vx::RectTransform>()->ScreenRect(); }

class LevelsSetUp : public HudScene
{
protected:
    // The SDK configuration outlives the scene, so the cohort is put back to the default for
    // whichever test runs next.
    void TearDown() override
    {
        HudScene::TearDown();
        vx::Sdk::Configure(vx::SdkConfig{});
    }
    /// A fresh process in `cohort`, past its start-up and the levels mode's first update.
    void StartWith(const std::string& cohort)
    {
        // The order matters: the old runtime goes before the static state is reset, and the cohort
        // is configured before the scene loads, because start-up decides by it which set-up to
        // apply.
        runtime.reset();
        ResetStaticGameState();
        vx::SdkConfig config;
        config.cohort = cohort;
        vx::Sdk::Configure(config);
        LoadWaiting(2);
        Step(2);
    }
    /// The player's bar and the scoreboard's first row, top edges in screen pixels.
    struct Layout
    {
        float bar = 0, skull = 0, kills = 0, best = 0, firstRow = 0, lastRow = 0;
    };
    Layout HudLayout()
    {
        OneMethodGUILevelProgressBar& bar = *refs().playerProgressBar;
        // The first and last rows stand for the whole scoreboard, so the list must not be empty.
        const auto& rows = refs().omGUI_Vexlo_InGameScoreBoard->list;
        return {Top(bar.sliderCanvas), Top(bar.skulParentRectTransform), Top(bar.killCountLabelRectTransform),
                Top(bar.bestLabel),    Top(rows.front()),               Top(rows.back())};
    }
};

TEST_F(LevelsSetUp, EachStepOfTheLevelsSetUpAppliesOnlyInTheLevelsCohort)
{
    // Joins the front and back collider layers into one string, so a single comparison covers
    // both.
    const auto headLayers = [this] {
        SnakeHeadModule& head = *player().snakeHeadModule;
        return std::to_string(head.snakeHeadFrontCollider->gameObject().layer()) + "/" +
               std::to_string(head.snakeHeadBackCollider->gameObject().layer());
    };
    const auto tips = [this] {
        const auto& list = refs().tipsManagerVexlo->savedListString->list;
        return std::find(list.begin(), list.end(), "Tip_4") != list.end();
    };
    struct Check
    {
        const char* what;
        std::function<bool()> applied;
    };
    // The predicates go through refs() and player() when called and keep no scene pointers. That
    // lets one list serve both runs, although StartWith replaces the scene in between.
    const std::vector<Check> steps = {
        {"1 test active", [] { return ABTest_ArcadeLevels::isTestActive; }},
        {"3 closed bridge bounds",
         [this] {
             // The module test comes first, so a scene without a bridge module counts as not
             // applied instead of dereferencing null. Comparing region counts shows that the
             // bounds in force are the closed set.
             return refs().arcadeBridgeModule && !refs().arcadeBridgeModule->IsOpen() &&
                    refs().playfieldBounds->Regions().size() == refs().arcadeBridgeModule->closedBounds.size();
         }},
        {"4 player head colliders on the arcade layer",
         [&] {
             const std::string arcade = std::to_string(vx::LayerMask::NameToLayer(LayersVexlo::ArcadePlayer));
             return headLayers() == arcade + "/" + arcade;
         }},
        {"5 no random grounds", [this] { return refs().groundSkinsManager->disableRandomSkinSystem; }},
        {"5 level bar in the HUD", [] { return GUIHudManager::includeLevelProgressBar; }},
        {"6 menu progress hidden", [this] { return !Shown(refs().oMGuiVexloMainMenu->progressSlider); }},
        {"6 loss progress hidden",
         [this] {
             // The two ordinary progress elements must be off and the arcade slider on; hiding
             // alone would not pass.
             const OMGUI_Vexlo_LossScreenTapToRestart& loss = *refs().omGUIVexloLossScreen;
             return !Shown(loss.progressSlider) && !Shown(loss.progressLabel) && Shown(loss.arcadeLevelSlider);
         }},
        {"8 wide respawn search", [] { return SnakeDestroyerModule::defaultPositionsChecksCount == 5000; }},
        {"9 no endless-arena tip", [&] { return !tips(); }},
        {"10 next arena built and covered",
         [this] {
             // The next arena has to exist yet stay inactive, with the black ground active in its
             // place.
             ArcadeGroundManager* g = refs().arcadeGroundManager;
             return g && g->GetNextGround3DRefs() && !g->GetNextGround3DRefs()->gameObject().activeSelf() &&
                    g->blackGroundGO->activeSelf();
         }},
    };

    StartWith("");
    const std::string defaultHeads = headLayers();
    // Each check must fail here first, otherwise its success in the levels cohort would prove
    // nothing about the set-up.
    for (const Check& s : steps) EXPECT_FALSE(s.applied()) << "default game: " << s.what;
    const Layout before = HudLayout();

    StartWith("ArcadeV1");
    for (const Check& s : steps) EXPECT_TRUE(s.applied()) << "levels: " << s.what;
    EXPECT_NE(defaultHeads, headLayers());

    // 7: the player's bar with its skull and kill count, and every scoreboard row, one shift down.
    const Layout after = HudLayout();
    // Screen y grows upwards, so moving down lowers the top edge: from 900 to 860 would give a
    // shift of 40. The bar sets the expected amount and the other pieces are held to it.
    const float shift = before.bar - after.bar;
    EXPECT_GT(shift, 0);
    EXPECT_FLOAT_EQ(before.skull - after.skull, shift);
    EXPECT_FLOAT_EQ(before.kills - after.kills, shift);
    EXPECT_FLOAT_EQ(before.best - after.best, shift);
    EXPECT_FLOAT_EQ(before.firstRow - after.firstRow, shift);
    EXPECT_FLOAT_EQ(before.lastRow - after.lastRow, shift);
    // A second call (a debug tool, a replayed start) moves nothing again.
    refs().abTest_arcadeV1->abTest_arcadeLevels->UseArcadeLevels_Careful_Careful();
    EXPECT_FLOAT_EQ(HudLayout().bar, after.bar);
    EXPECT_FLOAT_EQ(HudLayout().firstRow, after.firstRow);
}

TEST_F(LevelsSetUp, GroundsOutsideTheLevelsLeaveTheList)
{
    StartWith("");
    GroundSkinsModule& grounds = *refs().groundSkinsModule;
    GroundSkin& keep = vx::CurrentWorld().CreateObject("Keep").AddComponent<GroundSkin>();
    GroundSkin& drop = vx::CurrentWorld().CreateObject("Drop").AddComponent<GroundSkin>();
    // The unwanted ground stands on both sides of the one to keep, so removing just the first
    // match, or skipping an element while erasing, would fail.
    grounds.list = {&drop, &keep, &drop};
    ABTest_ArcadeLevels& levels = *refs().abTest_arcadeV1->abTest_arcadeLevels;
    levels.groundSkinsToRemove = {&drop};
    // The default cohort has not applied the set-up, so this direct call is its first run and sees
    // the lists prepared above.
    levels.UseArcadeLevels_Careful_Careful();
    EXPECT_EQ(grounds.list, std::vector<GroundSkin*>{&keep});
}

TEST_F(LevelsSetUp, TheLevelBarStaysClearOfThePlayersBarAndTheScoreboard)
{
    StartWith("ArcadeV1");
    // The bar must be active in the hierarchy to be measured, so a game is started first.
    PressPlay();
    Step(3);
    OneMethodGUILevelProgressBar& level = *refs().arcadeLevelProgressBar;
    ASSERT_TRUE(level.slider->gameObject().activeInHierarchy());
    const vx::Rect levelBar = ScreenRect(*level.slider);
    // The name label has its own rectangle, which may reach beyond the slider, so it is tested
    // separately.
    const vx::Rect levelName = ScreenRect(*level.currentLevelLabel);
    std::vector<vx::Rect> others = {ScreenRect(*refs().playerProgressBar->slider),
                                    ScreenRect(*refs().playerProgressBar->bestLabel),
                                    ScreenRect(*refs().playerProgressBar->skullParent->GetComponent<vx::RectTransform>())};
    for (Vexlo_InGameScoreBoardModule* row : refs().omGUI_Vexlo_InGameScoreBoard->list)
        others.push_back(ScreenRect(*row));
    for (const vx::Rect& r : others) {
        // On failure the message gives the corner of the other piece, which tells which neighbour
        // was hit.
        EXPECT_FALSE(levelBar.Overlaps(r)) << r.x << "," << r.y;
        EXPECT_FALSE(levelName.Overlaps(r)) << r.x << "," << r.y;
    }
}

} // namespace
} // namespace vexlo::testing
