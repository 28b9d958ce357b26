// The progress bar's texts and the pooled score-up pop-ups.

#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/gui/one_method_gui_score_up_canvas.h"
#include "game/hud_fixture.h"

namespace vexlo::testing {
namespace {

class Widgets : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        LoadWaiting(0);
        Step(2);
    }
};

TEST_F(Widgets, ProgressBarShowsTwoDecimalPercentages)
{
    OneMethodGUILevelProgressBar& bar = *refs().playerProgressBar;
    // Both arguments are fractions, the current progress first and the best second; the labels
    // multiply them by 100.
    bar.UpdateProgressBar(0.5f, 0.75f);
    EXPECT_EQ(bar.percentageLabel->text, "50.00 %");
    EXPECT_EQ(bar.bestLabel->text, "Best 75.00 %");
    EXPECT_FLOAT_EQ(bar.slider->value(), 0.5f);
    // Progress past the target is legal input: 1.25 reads 125.00 % while the slider stops at its
    // maximum of 1.
    bar.UpdateProgressBar(1.25f, 1.25f);
    EXPECT_EQ(bar.percentageLabel->text, "125.00 %");
    EXPECT_FLOAT_EQ(bar.slider->value(), 1.0f) << "the bar is full; the text tells the rest";
}

TEST_F(Widgets, AFullPoolRestartsItsOldestPopUp)
{
    OneMethodGUIScoreUpCanvas& kills = *refs().killScoreUpGUI;
    // The test counts on exactly three modules: A, B and C fill them, and D wraps round to index
    // 0, where A was.
    ASSERT_EQ(kills.scoreUpModulesArray.size(), 3u);
    const vx::Vector3 at = playerHead().position();
    for (const char* text : {"A", "B", "C", "D"})
        kills.ShowScoreUp(at, text, "");
    Step();
    EXPECT_FALSE(TextShown("A")) << "the fourth pop-up took the first module at once";
    EXPECT_TRUE(TextShown("D"));
    EXPECT_EQ(kills.GetActiveScoreUpModule(), kills.scoreUpModulesArray[0]);
    StepSeconds(0.3);
    EXPECT_TRUE(TextShown("D")) << "restarted: the earlier rise did not end it";
    // About 0.9 s after the show the restarted pop-up must be over too, so reusing a module does
    // not leave it up for good.
    StepSeconds(0.6);
    EXPECT_FALSE(TextShown("D"));
}

TEST_F(Widgets, APopUpWithNoStillTimeEndsWhereItArrives)
{
    OneMethodGUIScoreUpCanvas& c = *OneMethodGUIScoreUpCanvas::instance;
    c.ShowScoreUpViewPort(vx::Vector3(0.5f, 0.75f, 10), "+5", "", vx::Vector3(0, 1, 0), 0.5f, 0, false);
    // Fetched right after the show, so that it is the module this call used.
    OneMethodGuiScoreUpModule* m = c.GetActiveScoreUpModule();
    Step();
    EXPECT_TRUE(m->IsShowing());
    // The start height is read after one frame, when the module has been placed.
    const float y0 = m->rectTransformMine->anchoredPosition().y;
    StepSeconds(0.25);
    EXPECT_GT(m->rectTransformMine->anchoredPosition().y, y0) << "it rises";
    // Two waits of 0.25 s use up the 0.5 s rise, and with a still time of 0 nothing holds the
    // pop-up after that.
    StepSeconds(0.25);
    EXPECT_FALSE(m->IsShowing());
}

TEST_F(Widgets, AskingForTheActivePopUpBeforeAnyIsLoggedAndAnswered)
{
    vx::GameObject& g = runtime->world().CreateObject("FreshScoreUps");
    // Inactive until the module is in the array, so that the canvas does not wake with an empty
    // pool.
    g.SetActive(false);
    auto& c = g.AddComponent<OneMethodGUIScoreUpCanvas>();
    auto& module = g.AddComponent<OneMethodGuiScoreUpModule>();
    c.scoreUpModulesArray.push_back(&module);
    g.SetActive(true);
    // With nothing shown yet the first module is returned along with an error, so callers still
    // get a usable pointer.
    EXPECT_EQ(c.GetActiveScoreUpModule(), &module);
    EXPECT_TRUE(log.ContainsError("No active score up module"));
}

} // namespace
} // namespace vexlo::testing
