// The scoreboard's refresh: ranking, rows, the golden and silver crowns and the leader arrow.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud_fixture.h"
#include "game/score/crown_module_zarnik.h"
#include "game/score/in_game_score_board.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/score/silver_crown_manager.h"
#include "game/snake/snake_head_module.h"

namespace vexlo::testing {
namespace {

class ScoreBoard : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        LoadWaiting(7); // the player and seven computer snakes
        Step(2);
        // The menu switches the arrow off while it is up; these cases are about the board in play.
        board().enableOffscreenIndicator = true;
        // A copy, because each refresh re-sorts the roster in refs(). ai is filled from it once,
        // so ai[0] stays the same snake through a test however the ranking changes.
        snakes = refs().snakesList;
        for (SnakeRefsCore* s : snakes)
            if (!s->IsLocalPlayer()) ai.push_back(s);
    }
    /// Points of the player and of the computer snakes in roster order, then one refresh.
    void Refresh(int64_t playerPoints, const std::vector<int64_t>& aiPoints)
    {
        player().ioPlayerData->SetPoints(playerPoints);
        // Snakes without an entry get 0, so points from an earlier refresh never linger:
        // Refresh(0, {400}) leaves a single snake with points.
        for (size_t i = 0; i < ai.size(); ++i)
            ai[i]->ioPlayerData->SetPoints(i < aiPoints.size() ? aiPoints[i] : 0);
        board().UpdateScores();
    }
    ScoreBoardManagerVexlo& board() { return *refs().scoreBoardManagerVexlo; }
    // Label texts in the board's own order, top row first.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const Vexlo_InGameScoreBoardModule* m : OMGUI_Vexlo_InGameScoreBoard::instance->list)
            rows.push_back(m->label->text);
        return rows;
    }
    static std::string Row(const SnakeRefsCore* s, const char* percent)
    {
        return std::string(percent) + " " + s->ioPlayerData->playerName;
    }
    static CrownModuleZarnik& Crown(SnakeRefsCore* s) { return *s->snakeHeadModule->crownModuleZarnik; }
    OffScreenIndicatorZarnik& arrow() { return *refs().crownOffscreenIndicator; }

    std::vector<SnakeRefsCore*> snakes;
    std::vector<SnakeRefsCore*> ai;
};

TEST_F(ScoreBoard, APlayerBelowTheLastRowIsShownInIt)
{
    // Sorted, the player's 1000 comes after the six snakes from 7000 to 2000, so its zero-based
    // position is 6. The fifth row would belong to ai[4] with 3000 but shows the player instead,
    // and its entry in rowRanks is the player's real rank, not the row number. Shares are out of
    // 20,000 points: 1000 gives 5.00 %.
    Refresh(1000, {7000, 6000, 5000, 4000, 3000, 2000, 500}); // the player is seventh
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{Row(ai[0], "35.00 %"), Row(ai[1], "30.00 %"), Row(ai[2], "25.00 %"),
                                        Row(ai[3], "20.00 %"), Row(&player(), "5.00 %")}));
    EXPECT_EQ(board().localPlayerPosition, 6);
    EXPECT_EQ(board().rowRanks.back(), 6);
    EXPECT_EQ(OMGUI_Vexlo_InGameScoreBoard::instance->list.back()->image->color,
              player().ioPlayerData->playerColor);
}

TEST_F(ScoreBoard, RowLabelsStayReadableOverDarkAndLightSkins)
{
    const struct {
        vx::Color skin;
        bool light;
    } cases[] = {{vx::Color(0.05f, 0.05f, 0.06f), true},  // a black skin
                 {vx::Color(0.1f, 0.15f, 0.6f), true},    // deep blue
                 {vx::Color(0.95f, 0.85f, 0.2f), false},  // yellow
                 {vx::Color(0.3f, 0.9f, 0.35f), false},   // the player's green
                 {vx::Color(0.05f, 0.05f, 0.06f), true}}; // dark again after a light row
    Vexlo_InGameScoreBoardModule& row = *OMGUI_Vexlo_InGameScoreBoard::instance->list[0];
    // Read before the loop, as dark skins switch the label to lightLabelColor and the designed
    // colour could no longer be told from the row.
    const vx::Color designed = row.label->color;
    for (const auto& c : cases) {
        ai[0]->ioPlayerData->playerColor = c.skin;
        // 7000 against zeros puts ai[0] first, so its skin is the one painted on row 0.
        Refresh(0, {7000});
        EXPECT_EQ(row.image->color, c.skin);
        EXPECT_EQ(row.label->color, c.light ? row.lightLabelColor : designed) << c.skin.r << " " << c.skin.b;
    }
    // An empty row is see-through: the label keeps its designed colour.
    row.SetColorAndText(std::string(), vx::Color(0, 0, 0, 0));
    EXPECT_EQ(row.label->color, designed);
}

TEST_F(ScoreBoard, APlayerInFourthPlaceOverwritesNoRow)
{
    // 4500 falls between 5000 and 4000, so the player ranks fourth and already has a row of its
    // own. The fifth row must then keep ai[3]; replacing it as in the seventh-place case would
    // list the player twice.
    Refresh(4500, {7000, 6000, 5000, 4000, 3000});
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{Row(ai[0], "35.00 %"), Row(ai[1], "30.00 %"), Row(ai[2], "25.00 %"),
                                        Row(&player(), "22.50 %"), Row(ai[3], "20.00 %")}));
}

TEST_F(ScoreBoard, EqualPointsKeepTheirPreviousOrder)
{
    // This leaves the order ai[0], ai[2], ai[1]. The tie that follows must keep it; falling back
    // to the order of creation would put ai[1] ahead of ai[2].
    Refresh(0, {300, 100, 200});
    const std::vector<SnakeRefsCore*> before = refs().snakesList;
    ASSERT_EQ(before[1], ai[2]);
    Refresh(0, {300, 300, 300}); // a three-way tie at the top keeps the previous refresh's order
    EXPECT_EQ(refs().snakesList, before);
    const std::vector<SnakeRefsCore*> tied = refs().snakesList;
    // A refresh with no change in points must not shuffle the tied snakes either.
    board().UpdateScores();
    EXPECT_EQ(refs().snakesList, tied);
}

TEST_F(ScoreBoard, TheGoldenCrownMovesWithinOneRefresh)
{
    Refresh(0, {900, 100});
    EXPECT_TRUE(Crown(ai[0]).IsGoldenShown());
    // One refresh has to take the crown from ai[0] and give it to ai[1]; the count below covers
    // the player as well, so no second golden crown can be left on anyone.
    Refresh(0, {900, 1200});
    EXPECT_FALSE(Crown(ai[0]).IsGoldenShown());
    EXPECT_TRUE(Crown(ai[1]).IsGoldenShown());
    EXPECT_EQ(CrownModuleZarnik::lastActiveInstance, &Crown(ai[1]));
    int shown = 0;
    for (SnakeRefsCore* s : snakes)
        shown += Crown(s).IsGoldenShown() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(ScoreBoard, SilverCrownAndArrowFollowWhoThePlayerShouldLookFor)
{
    SilverCrownManager::silverCrownEnabled = true;
    // With the player in front, the snake to look for is the runner-up: ai[0] wears silver, and
    // the arrow points at its head with a silver crown and a pointer in that snake's colour.
    Refresh(5000, {3000, 1000}); // the player leads
    EXPECT_TRUE(Crown(ai[0]).IsSilverShown());
    EXPECT_TRUE(arrow().IsPointerActive());
    EXPECT_EQ(arrow().previousTarget, ai[0]->snakeModule->GetHead());
    EXPECT_EQ(arrow().crownImage->color, arrow().crownColorSilver);
    EXPECT_EQ(arrow().pointerImage->color, ai[0]->ioPlayerData->playerColor);

    // ai[0] now leads, so the arrow's target is the same head as before. The crown's colour must
    // still turn from silver to gold, so it cannot depend on the target having changed.
    Refresh(3000, {5000, 1000}); // the player drops to second
    EXPECT_FALSE(Crown(ai[0]).IsSilverShown());
    EXPECT_TRUE(Crown(ai[0]).IsGoldenShown());
    EXPECT_EQ(arrow().previousTarget, ai[0]->snakeModule->GetHead());
    EXPECT_EQ(arrow().crownImage->color, arrow().crownColorGold);
}

TEST_F(ScoreBoard, TheArrowHidesWhenItsTargetHasUnderOnePercent)
{
    // 400 points are 2 % of 20,000, enough for the arrow. ai[0] still leads in the next refresh,
    // so it is the share that hides the arrow, not a change of leader.
    Refresh(0, {400});
    EXPECT_TRUE(arrow().IsPointerActive());
    Refresh(0, {150}); // 0.75 % of 20,000
    EXPECT_FALSE(arrow().IsPointerActive());
    EXPECT_FALSE(arrow().IsDrawn());
}

TEST_F(ScoreBoard, AMissingBoardIsLoggedAndLeavesTheCrownsAlone)
{
    Refresh(0, {900});
    OMGUI_Vexlo_InGameScoreBoard* saved = OMGUI_Vexlo_InGameScoreBoard::instance;
    OMGUI_Vexlo_InGameScoreBoard::instance = nullptr;
    // The ranking comes before the check for the board, and the crowns after it. So ai[1] with 900
    // tops the roster while ai[0], now on 100, still wears the gold from the first refresh.
    Refresh(0, {100, 900});
    EXPECT_TRUE(log.ContainsError("scoreboard gui instance is null, will return"));
    EXPECT_TRUE(Crown(ai[0]).IsGoldenShown());
    EXPECT_EQ(refs().snakesList[0], ai[1]) << "the ranking happened anyway";
    // The instance is static and outlives this test, so it must be put back. The checks above are
    // EXPECTs, which do not leave the body early and skip this line.
    OMGUI_Vexlo_InGameScoreBoard::instance = saved;
}

TEST_F(ScoreBoard, RefreshesOnceASecondOfGameTime)
{
    // UpdateScores is not called here, so only the board's own timer can hand over the crown.
    ai[2]->ioPlayerData->SetPoints(9000);
    StepSeconds(0.5);
    // Half a second may or may not include a refresh, depending on where the timer stood, so
    // either result is accepted. After 1.5 seconds in all, a full one-second period has passed and
    // the crown must be there.
    const bool early = Crown(ai[2]).IsGoldenShown();
    StepSeconds(1.0);
    EXPECT_TRUE(Crown(ai[2]).IsGoldenShown());
    EXPECT_FALSE(early && refs().snakesList[0] != ai[2]);
}

} // namespace
} // namespace vexlo::testing
