// "How I died": the ring history of every snake, the killer kept at the player's death, and the
// replay over the loss screen that takes its own taps and leaves the loss screen as it was.
#include "game/hud_fixture.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "engine/sdk/sdk.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/gui/om_gui_vexlo_loss_screen_tap_to_restart.h"
#include "game/replay_view/how_i_died_recorder.h"
#include "game/replay_view/how_i_died_view.h"
#include "game/replay_view/snake_position_history.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_collision.h"

#include <algorithm>
#include <string>

namespace vexlo::testing {
namespace {

SnakeHistorySample SampleAt(float x, float z, int count = 1)
{
    SnakeHistorySample s;
    for (int i = 0; i < count; ++i)
        s.points[size_t(i)] = vx::Vector2(x, z - float(i));
    s.pointCount = count;
    return s;
}

TEST(SnakePositionHistory, ReadsTheLastRowsOfEachSnakeAfterWrappingRound)
{
    SnakePositionHistory history;
    history.Configure(2, 3);
    EXPECT_EQ(history.RowCount(), 0);
    history.Set(0, SampleAt(1, 1)); // no row yet: ignored
    for (int row = 0; row < 5; ++row) {
        history.AddRow(float(row));
        history.Set(0, SampleAt(float(row), 0, 2));
        history.Set(1, SampleAt(float(-row), 10));
        history.Set(2, SampleAt(99, 99)); // no such snake: ignored
    }
    ASSERT_EQ(history.RowCount(), 3) << "full: the two oldest rows were overwritten";
    ASSERT_EQ(history.Capacity(), 3);
    for (int back = 0; back < 3; ++back) {
        const float row = float(4 - back);
        EXPECT_EQ(history.TimeFromNewest(back), row);
        EXPECT_EQ(history.SampleFromNewest(0, back).points[0], vx::Vector2(row, 0));
        EXPECT_EQ(history.SampleFromNewest(0, back).points[1], vx::Vector2(row, -1));
        EXPECT_EQ(history.SampleFromNewest(0, back).pointCount, 2);
        EXPECT_EQ(history.SampleFromNewest(1, back).points[0], vx::Vector2(-row, 10))
            << "each snake its own ring";
    }

    // The newest row follows the present until the next row seals it.
    history.RetimeNewestRow(4.5f);
    history.Set(1, SampleAt(7, 7));
    EXPECT_EQ(history.TimeFromNewest(0), 4.5f);
    EXPECT_EQ(history.TimeFromNewest(1), 3.0f);
    EXPECT_EQ(history.SampleFromNewest(1, 0).points[0], vx::Vector2(7, 7));
    EXPECT_EQ(history.SampleFromNewest(1, 1).points[0], vx::Vector2(-3, 10));

    // A new row starts empty for every snake; Clear forgets the rows and keeps the rings.
    history.AddRow(5);
    EXPECT_EQ(history.SampleFromNewest(0, 0).pointCount, 0);
    history.Clear();
    EXPECT_EQ(history.RowCount(), 0);
    history.AddRow(6);
    EXPECT_EQ(history.RowCount(), 1);
    EXPECT_EQ(history.Capacity(), 3);
}

class HowIDied : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        vx::Sdk::Reset();
        // No video to offer: a death goes straight to the loss screen; its tap's advert is instant.
        vx::SdkConfig c;
        c.instantAds = true;
        c.rewardedAvailable = false;
        c.interstitialPacing.enabled = false;
        vx::Sdk::Configure(c);
    }
    void TearDown() override
    {
        vx::Time::SetTimeScale(1);
        HudScene::TearDown();
        vx::Sdk::Reset();
    }
    void StartGame(int computers)
    {
        LoadWaiting(computers);
        Step(2);
        PressPlay();
        Step();
    }
    HowIDiedRecorder& recorder() { return *runtime->world().FindObjectOfType<HowIDiedRecorder>(); }
    HowIDiedView& view() { return *runtime->world().FindObjectOfType<HowIDiedView>(); }
    static bool LossShown() { return OMGUI_Vexlo_LossScreenTapToRestart::instance->IsShown(); }
    int IndexOf(const SnakeRefsCore* snake)
    {
        const auto& snakes = recorder().Snakes();
        return int(std::find(snakes.begin(), snakes.end(), snake) - snakes.begin());
    }
    SnakeRefsCore& Computer()
    {
        for (SnakeRefsCore* s : refs().snakesList)
            if (!s->IsLocalPlayer()) return *s;
        return player();
    }
    /// A computer snake put beside the player, then the player's head into its body.
    SnakeRefsCore& KillThePlayerWithAComputerBody()
    {
        SnakeRefsCore& killer = Computer();
        killer.snakeController->PauseSnake();
        killer.snakeModule->MoveSnakeToImmediate(playerHead().position() + playerHead().right() * 4.0f);
        Step(3);
        vx::Collider* body = killer.snakeModule->bodyParts[3]->gameObject().GetComponent<vx::Collider>();
        auto* head = playerHead().gameObject().GetComponent<SnakeHeadCollision>();
        EXPECT_NE(body, nullptr);
        EXPECT_NE(head, nullptr);
        if (body && head) head->HandleContact(head->headFrontCollider, *body);
        Step();
        return killer;
    }
    void Tap(vx::Vector2 at)
    {
        vx::Input::FeedTouch(3, at, vx::TouchPhase::Began);
        Step();
        vx::Input::FeedTouch(3, at, vx::TouchPhase::Ended);
        Step();
    }
    static vx::Vector2 CentreOf(const char* objectName)
    {
        vx::GameObject* g = vx::CurrentWorld().Find(objectName);
        EXPECT_NE(g, nullptr) << objectName;
        return g ? g->GetComponent<vx::RectTransform>()->ScreenRect().center() : vx::Vector2();
    }
};

TEST_F(HowIDied, RecordsEverySnakeInPlayKeepingOnlyTheLastSecondsAndNothingWhileTimeStands)
{
    LoadWaiting(3);
    StepSeconds(1);
    EXPECT_EQ(recorder().History().RowCount(), 0) << "the menu is not play";
    PressPlay();
    StepSeconds(6);
    const SnakePositionHistory& history = recorder().History();
    ASSERT_EQ(history.SnakeCount(), 4);
    EXPECT_EQ(history.RowCount(), history.Capacity()) << "wrapped round";
    const float kept = history.TimeFromNewest(0) - history.TimeFromNewest(history.RowCount() - 1);
    EXPECT_GT(kept, 3.9f);
    EXPECT_LT(kept, 4.2f);
    EXPECT_NEAR(history.TimeFromNewest(0), vx::Time::time(), 1e-4f) << "the newest row is this frame";
    // Each snake keeps its own ring though the scoreboard re-sorts the roster by points.
    for (int i = 0; i < history.SnakeCount(); ++i) {
        const vx::Vector3 head = recorder().Snakes()[size_t(i)]->snakeModule->GetHead()->position();
        const SnakeHistorySample& newest = history.SampleFromNewest(i, 0);
        ASSERT_GT(newest.pointCount, 1) << i;
        EXPECT_EQ(newest.points[0], vx::Vector2(head.x, head.z)) << i;
        EXPECT_GT(newest.radius, 0) << i;
    }

    vx::Time::SetTimeScale(0);
    const float frozenAt = history.TimeFromNewest(0);
    const vx::Vector2 frozenHead = history.SampleFromNewest(0, 0).points[0];
    StepSeconds(1);
    EXPECT_EQ(history.TimeFromNewest(0), frozenAt);
    EXPECT_EQ(history.SampleFromNewest(0, 0).points[0], frozenHead);
}

TEST_F(HowIDied, ThePlayersDeathKeepsItsKillerAndEndsTheHistoryAtTheLastFrameBeforeIt)
{
    StartGame(1);
    StepSeconds(1);
    EXPECT_FALSE(recorder().HasReplay()) << "alive";
    const vx::Vector3 lastHead = playerHead().position();
    SnakeRefsCore& killer = KillThePlayerWithAComputerBody();
    ASSERT_TRUE(player().SnakeDestroyerModule->isDestroyed);
    ASSERT_TRUE(LossShown());

    ASSERT_TRUE(recorder().HasReplay());
    const HowIDiedDeath& death = recorder().LastDeath();
    EXPECT_EQ(death.playerIndex, IndexOf(&player()));
    EXPECT_EQ(death.killerIndex, IndexOf(&killer));
    EXPECT_EQ(death.killerName, killer.ioPlayerData->playerName);
    EXPECT_FALSE(death.killerName.empty());
    EXPECT_FALSE(death.metKillerHead) << "its body";
    const vx::Vector3 part = killer.snakeModule->bodyParts[3]->position();
    EXPECT_EQ(death.contactPoint, vx::Vector2(part.x, part.z));
    EXPECT_EQ(HowIDiedView::CauseText(death.killerName, false, true),
              death.killerName + " got you: you ran into its body");
    EXPECT_EQ(HowIDiedView::CauseText("", true, true), "A snake got you: your heads met");
    EXPECT_EQ(HowIDiedView::CauseText("", false, false), HowIDiedView::kNoKillerText);

    // The last row is the player's last frame alive, not the parked snake; nothing more is added.
    const SnakePositionHistory& history = recorder().History();
    const vx::Vector2 end = history.SampleFromNewest(death.playerIndex, 0).points[0];
    EXPECT_LT(vx::Vector2::Distance(end, vx::Vector2(lastHead.x, lastHead.z)), 20.0f);
    EXPECT_LT(std::abs(end.x), 1000.0f);
    const float endTime = history.TimeFromNewest(0);
    StepSeconds(1);
    EXPECT_EQ(history.TimeFromNewest(0), endTime);
    EXPECT_TRUE(recorder().HasReplay());
    EXPECT_TRUE(TextShown("How I died")) << "the loss screen's button";

    // A replay left open goes with its screen; the next game starts a new history, with no
    // replay until the next death.
    ASSERT_TRUE(view().Open());
    ASSERT_TRUE(vx::EventSystem::ClickButtonByName("TapToRestartButton"));
    Step(3);
    EXPECT_FALSE(view().IsOpen());
    PressPlay();
    Step(3);
    EXPECT_FALSE(recorder().HasReplay());
    EXPECT_LT(recorder().History().RowCount(), 5);
}

TEST_F(HowIDied, TheButtonOpensTheReplayOverTheLossScreenAndClosingLeavesTheScreenWorking)
{
    StartGame(1);
    StepSeconds(2);
    KillThePlayerWithAComputerBody();
    ASSERT_TRUE(LossShown());
    Step(2);

    // A real tap on the button: the replay opens and the tap-to-restart area under it hears nothing.
    Tap(CentreOf("HowIDiedButton"));
    ASSERT_TRUE(view().IsOpen());
    EXPECT_TRUE(LossShown());
    EXPECT_TRUE(view().canvasObject->activeInHierarchy());
    EXPECT_TRUE(TextShown(HowIDiedView::CauseText(recorder().LastDeath().killerName, false, true)));
    EXPECT_TRUE(TextShown("You"));

    // It plays in real time at half speed while game time stands still.
    vx::Time::SetTimeScale(0);
    const float before = view().ReplayTime();
    StepSeconds(1);
    EXPECT_NEAR(view().ReplayTime() - before, 0.5f, 0.05f);
    StepSeconds((view().Duration() - view().ReplayTime()) / 0.5f + 0.5f);
    EXPECT_FLOAT_EQ(view().ReplayTime(), view().Duration()) << "held at the death";
    EXPECT_TRUE(view().PlayerRing()->enabled());
    EXPECT_TRUE(view().KillerRing()->enabled()) << "the killer waited beside the player";
    EXPECT_TRUE(TextShown(recorder().LastDeath().killerName));

    // Taps on the replay's shade do not reach the loss screen below it.
    Tap(vx::Vector2(540, 1750));
    EXPECT_TRUE(view().IsOpen());
    EXPECT_TRUE(LossShown());

    Tap(CentreOf("HowIDiedCloseButton"));
    EXPECT_FALSE(view().IsOpen());
    EXPECT_FALSE(view().canvasObject->activeInHierarchy());
    ASSERT_TRUE(LossShown()) << "closing changes nothing else";
    EXPECT_TRUE(TextShown("Tap to restart"));
    vx::Time::SetTimeScale(1);

    // The loss screen's own tap still restarts, and the replay cannot outlive its screen.
    Tap(vx::Vector2(540, 1750));
    Step(2);
    EXPECT_FALSE(LossShown());
    EXPECT_TRUE(OMGuiVexloMainMenu::instance->IsShown());
}

} // namespace
} // namespace vexlo::testing
