/*
 * Describes what the HUD shows as JSON: small helpers build the camera, the scoreboard rows, the
 * crown wearers and the arrow, and CollectHudState puts them together with the progress bar and
 * score labels. Crowns and the arrow refer to scene objects, so their helpers search the snake
 * roster to turn these into player names. Texts and colours are read from the widgets, while ranks
 * and the numeric scores come from the managers, so a dump can show where the two differ.
 */
#include "app/common/hud_state_probe.h"

#include "engine/scene/game_object.h"
#include "engine/scene/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/score/crown_module_zarnik.h"
#include "game/score/in_game_score_board.h"
#include "game/score/off_screen_indicator_zarnik.h"
#include "game/score/ol_score_gui.h"
#include "game/score/ol_score_manager.h"
#include "game/score/ol_score_streak_manager.h"
#include "game/score/score_board_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_refs_core.h"

#include <cmath>

namespace vexlo::app {
namespace {

// Rounds to three decimals, so 2.71828 becomes 2.718. NaN and infinity are returned as they are.
double R3(double v)
{
    return std::isfinite(v) ? std::round(v * 1000.0) / 1000.0 : v;
}

nlohmann::ordered_json Vec(const vx::Vector3& v)
{
    return {R3(v.x), R3(v.y), R3(v.z)};
}

// The channels are written in the order red, green, blue, alpha.
nlohmann::ordered_json Rgba(const vx::Color& c)
{
    return {R3(c.r), R3(c.g), R3(c.b), R3(c.a)};
}

// The name of the snake whose head carries this crown module.
nlohmann::ordered_json WearerOf(const CrownModuleZarnik* crown, const ManagersRefs& refs)
{
    if (!crown) return nullptr;
    for (const SnakeRefsCore* s : refs.snakesList)
        if (s && s->snakeHeadModule && s->snakeHeadModule->crownModuleZarnik == crown && s->ioPlayerData)
            return s->ioPlayerData->playerName;
    // Null covers both a crown that no listed snake wears and a wearer without player data.
    return nullptr;
}

nlohmann::ordered_json CameraState()
{
    const CameraFollowZarnik* follow = CameraFollowZarnik::instance;
    if (!follow) return nullptr;
    nlohmann::ordered_json j;
    // The rig's position is taken from cameraTransform when that is set, else from the follow
    // component's own transform.
    const vx::Transform& rig = follow->cameraTransform ? *follow->cameraTransform : follow->transform();
    j["position"] = Vec(rig.position());
    j["offset"] = Vec(follow->offset);
    // Following needs both an enabled component and a target.
    j["following"] = follow->enabled() && follow->target != nullptr;
    return j;
}

// Pairs the rows on the board with the manager's rowRanks by index. Without a board the result is
// an empty array, and without a manager the rows still appear, with null rank and name.
nlohmann::ordered_json ScoreBoardRows(const ManagersRefs& refs)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    const OMGUI_Vexlo_InGameScoreBoard* board = OMGUI_Vexlo_InGameScoreBoard::instance;
    const ScoreBoardManagerVexlo* manager = refs.scoreBoardManagerVexlo;
    if (!board) return rows;
    for (size_t i = 0; i < board->list.size(); ++i) {
        const Vexlo_InGameScoreBoardModule* row = board->list[i];
        // A row without a label is skipped, so an index in the dump can be lower than the row's
        // index on the board.
        if (!row || !row->label) continue;
        nlohmann::ordered_json r;
        // Ranks are zero-based indexes into snakesList, and -1 stands for no rank. Rank 0 is
        // written as 1 and takes its name from snakesList[0]. Rank 4 with three snakes listed is
        // written as 5 with a null name, because the bounds check below stops the lookup.
        const int rank = manager && i < manager->rowRanks.size() ? manager->rowRanks[i] : -1;
        r["rank"] = rank >= 0 ? nlohmann::ordered_json(rank + 1) : nlohmann::ordered_json(nullptr);
        const SnakeRefsCore* snake =
            rank >= 0 && size_t(rank) < refs.snakesList.size() ? refs.snakesList[size_t(rank)] : nullptr;
        r["name"] = snake && snake->ioPlayerData ? nlohmann::ordered_json(snake->ioPlayerData->playerName)
                                                 : nlohmann::ordered_json(nullptr);
        r["text"] = row->label->text;
        r["color"] = row->image ? Rgba(row->image->color) : nlohmann::ordered_json(nullptr);
        rows.push_back(r);
    }
    return rows;
}

nlohmann::ordered_json ArrowState(const ManagersRefs& refs)
{
    const OffScreenIndicatorZarnik* arrow = refs.crownOffscreenIndicator;
    if (!arrow || !arrow->pointerImage) return nullptr;
    nlohmann::ordered_json j;
    j["visible"] = arrow->IsDrawn();
    // An image without a RectTransform reports an angle of 0.
    j["angle"] =
        R3(arrow->pointerImage->gameObject().GetComponent<vx::RectTransform>()
               ? arrow->pointerImage->gameObject().GetComponent<vx::RectTransform>()->localRotationZ()
               : 0.0f);
    j["color"] = Rgba(arrow->pointerImage->color);
    j["crownColor"] = arrow->crownImage ? Rgba(arrow->crownImage->color) : nlohmann::ordered_json(nullptr);
    nlohmann::ordered_json target = nullptr;
    // The arrow holds a transform, so the target's name is found by comparing its address with
    // that of each snake's head module.
    for (const SnakeRefsCore* s : refs.snakesList)
        if (s && arrow->previousTarget && s->snakeHeadModule &&
            &s->snakeHeadModule->transform() == arrow->previousTarget && s->ioPlayerData)
            target = s->ioPlayerData->playerName;
    j["target"] = target;
    return j;
}

} // namespace

// The camera comes first because it does not need ManagersRefs. When that instance is missing, the
// function returns here with "camera" as the one key written.
void CollectHudState(nlohmann::ordered_json& s)
{
    s["camera"] = CameraState();
    const ManagersRefs* refs = ManagersRefs::instance;
    if (!refs) return;
    s["scoreBoard"] = ScoreBoardRows(*refs);
    // The silver crown is also asked whether it is shown now, since lastShownSilverCrown may point
    // to one that has been hidden since. The golden one is taken from lastActiveInstance without
    // such a test.
    s["crowns"] = {{"golden", WearerOf(CrownModuleZarnik::lastActiveInstance, *refs)},
                   {"silver", CrownModuleZarnik::lastShownSilverCrown &&
                                      CrownModuleZarnik::lastShownSilverCrown->IsSilverShown()
                                  ? WearerOf(CrownModuleZarnik::lastShownSilverCrown, *refs)
                                  : nlohmann::ordered_json(nullptr)}};
    s["arrow"] = ArrowState(*refs);
    const OneMethodGUILevelProgressBar* bar = refs->playerProgressBar;
    // The key is left out when there is no bar, while a missing slider or label inside a bar gives
    // 0 or an empty text.
    if (bar) {
        s["progressBar"] = {{"value", R3(bar->slider ? bar->slider->value() : 0.0f)},
                            {"text", bar->percentageLabel ? bar->percentageLabel->text : std::string()},
                            {"best", bar->bestLabel ? bar->bestLabel->text : std::string()},
                            {"kills", bar->killCountLabel ? bar->killCountLabel->text : std::string()}};
    }
    nlohmann::ordered_json labels;
    std::vector<OLScoreGUI*> scoreLabels;
    vx::CurrentWorld().FindObjectsOfType<OLScoreGUI>(scoreLabels);
    // The first label found supplies the text, and an empty string stands for no label.
    labels["scoreText"] =
        !scoreLabels.empty() && scoreLabels[0]->valueLabel ? scoreLabels[0]->valueLabel->text : "";
    std::vector<OLHighScoreGUI*> bestLabels;
    vx::CurrentWorld().FindObjectsOfType<OLHighScoreGUI>(bestLabels);
    labels["highScoreText"] =
        !bestLabels.empty() && bestLabels[0]->valueLabel ? bestLabels[0]->valueLabel->text : "";
    const OLScoreManager* keeper = OLScoreManager::instance;
    labels["score"] = keeper ? keeper->Score() : 0;
    labels["highScore"] = keeper ? keeper->Highscore() : 0;
    const OLScoreStreakManager* streak = OLScoreStreakManager::instance;
    // Without a streak manager the streak is 1, not 0.
    labels["streak"] = streak ? streak->streak : 1;
    labels["streakAlive"] = streak ? streak->isStreakAlive() : false;
    s["scoreLabels"] = labels;
}

} // namespace vexlo::app
