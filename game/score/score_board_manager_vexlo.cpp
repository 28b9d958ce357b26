#include "game/score/score_board_manager_vexlo.h"

#include "engine/log/log.h"
#include "game/core/managers_refs.h"
#include "game/options/color_vision.h"
#include "game/options/player_options.h"
#include "game/score/crown_module_zarnik.h"
#include "game/score/in_game_score_board.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/score/silver_crown_manager.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/util/string_formatter_zarnik.h"

namespace vexlo {

namespace {

int64_t PointsOf(const SnakeRefsCore* s)
{
    return s && s->ioPlayerData ? s->ioPlayerData->GetPoints() : 0;
}

// Stable and in place: an insertion sort. The roster changes little between refreshes, so it
// is close to linear, and it needs no scratch buffer (std::stable_sort allocates one).
void SortByPointsStable(std::vector<SnakeRefsCore*>& list)
{
    for (size_t i = 1; i < list.size(); ++i) {
        SnakeRefsCore* moving = list[i];
        const int64_t points = PointsOf(moving);
        size_t j = i;
        while (j > 0 && PointsOf(list[j - 1]) < points) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = moving;
    }
}

CrownModuleZarnik* CrownOf(SnakeRefsCore* snake)
{
    return snake && snake->snakeHeadModule ? snake->snakeHeadModule->crownModuleZarnik : nullptr;
}

} // namespace

void ScoreBoardManagerVexlo::Awake()
{
    stringBuilder.reserve(64);
    if (!managersRefs) managersRefs = ManagersRefs::instance;
}

void ScoreBoardManagerVexlo::Start()
{
    if (!managersRefs) managersRefs = ManagersRefs::instance;
    allPlayers = managersRefs ? &managersRefs->snakesList : nullptr;
    vx::Timer::Cancel(updateTimer);
    updateTimer = vx::Timer::Register(
        1, [this] { UpdateScores(); }, {}, true, false, this);
}

void ScoreBoardManagerVexlo::WriteRowText(const SnakeRefsCore& snake)
{
    const ProgressAndScoreManagerVexlo* progress =
        managersRefs ? managersRefs->progressAndScoreManager : nullptr;
    const int64_t points = PointsOf(&snake);
    const float ratio = progress ? progress->GetProgressRatioFromPoints(points) : 0.0f;
    stringBuilder.clear();
    StringFormatterZarnik::AppendPercentage(double(ratio), decimalMark, stringBuilder);
    stringBuilder += ' ';
    if (snake.ioPlayerData) stringBuilder += snake.ioPlayerData->playerName;
}

void ScoreBoardManagerVexlo::UpdateCrowns()
{
    std::vector<SnakeRefsCore*>& ranked = *allPlayers;
    if (!disableCrownSystem) {
        CrownModuleZarnik* leaderCrown = CrownOf(ranked[0]);
        if (CrownModuleZarnik::lastActiveInstance != leaderCrown) {
            if (CrownModuleZarnik::lastActiveInstance)
                CrownModuleZarnik::lastActiveInstance->HideGoldenCrown();
            if (leaderCrown) leaderCrown->ShowGoldenCrown();
            CrownModuleZarnik::lastActiveInstance = leaderCrown;
        }
    }
    if (managersRefs && managersRefs->silverCrownManager)
        managersRefs->silverCrownManager->SilverCrownActions(ranked[0],
                                                             ranked.size() > 1 ? ranked[1] : nullptr);
}

void ScoreBoardManagerVexlo::UpdateArrow()
{
    if (!enableOffscreenIndicator) return;
    OffScreenIndicatorZarnik* arrow = OffScreenIndicatorZarnik::instance;
    if (!arrow) return;
    std::vector<SnakeRefsCore*>& ranked = *allPlayers;
    SnakeRefsCore* target = ranked[0];
    vx::Color crownColor = arrow->crownColorGold;
    if (enableSecondLargetSnakeIndicator && target && target->IsLocalPlayer() && ranked.size() > 1) {
        target = ranked[1];
        crownColor = arrow->crownColorSilver;
    }
    const ProgressAndScoreManagerVexlo* progress =
        managersRefs ? managersRefs->progressAndScoreManager : nullptr;
    const float ratio = progress ? progress->GetProgressRatioFromPoints(PointsOf(target)) : 0.0f;
    vx::Transform* head = target && target->snakeModule ? target->snakeModule->GetHead() : nullptr;
    if (head && ratio >= crownOffscreenIndicatorRatioThreshold) {
        arrow->SetTarget(head, target->ioPlayerData ? target->ioPlayerData->playerColor : vx::Color::white(),
                         ColorVisionPalette::MapColor(PlayerOptionsStore::Current().colorVision, crownColor));
        arrow->ShowIfHidden();
    } else {
        arrow->HideIfShow();
    }
}

void ScoreBoardManagerVexlo::UpdateScores()
{
    if (!allPlayers) return;
    std::vector<SnakeRefsCore*>& ranked = *allPlayers;
    SortByPointsStable(ranked);

    OMGUI_Vexlo_InGameScoreBoard* board = OMGUI_Vexlo_InGameScoreBoard::instance;
    if (!board) {
        vx::Log::Error("scoreboard gui instance is null, will return");
        return;
    }
    if (board->list.empty()) {
        vx::Log::Error("scoreboard GUI LIST IS NULL, will return");
        return;
    }
    // Leader and runner-up are read every refresh; a roster of one has no runner-up.
    if (ranked.empty()) return;
    UpdateCrowns();
    UpdateArrow();

    decimalMark = StringFormatterZarnik::PlayerDecimalMark();
    const size_t rows = board->list.size();
    rowRanks.resize(rows, -1);
    localPlayerPosition = -1;
    for (size_t i = 0; i < ranked.size(); ++i) {
        SnakeRefsCore* snake = ranked[i];
        if (!snake) continue;
        if (snake->IsLocalPlayer()) localPlayerPosition = int(i);
        if (i >= rows) continue;
        WriteRowText(*snake);
        if (board->list[i])
            board->list[i]->SetColorAndText(
                stringBuilder, snake->ioPlayerData ? snake->ioPlayerData->playerColor : vx::Color::white());
        rowRanks[i] = int(i);
    }
    for (size_t i = ranked.size(); i < rows; ++i) {
        if (board->list[i]) board->list[i]->SetColorAndText(std::string(), vx::Color(0, 0, 0, 0));
        rowRanks[i] = -1;
    }
    // A player ranked below the last row is shown in it instead (a player in the last row
    // already is). The fixed "fifth place or lower" of five rows, for any number of rows.
    if (localPlayerPosition >= int(rows)) {
        const SnakeRefsCore& player = *ranked[size_t(localPlayerPosition)];
        WriteRowText(player);
        if (board->list[rows - 1])
            board->list[rows - 1]->SetColorAndText(
                stringBuilder, player.ioPlayerData ? player.ioPlayerData->playerColor : vx::Color::white());
        rowRanks[rows - 1] = localPlayerPosition;
    }
}

} // namespace vexlo
