/*
 * Turns earned points into a size level, growth and a score report, and keeps the player's name in
 * the save store. AddPoints scales first, so the total, the level check and the growth all work
 * from the same scaled gain.
 */
#include "game/snake/io_player_data.h"

#include "engine/storage/save_game.h"
#include "game/core/managers_refs.h"
#include "game/score/progress_and_score_manager_vexlo.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_list_so.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

void IOPlayerData::AddPoints(int64_t pointsToAdd, bool autoApplyAIScaler)
{
    // At the default 1.75, an AI snake's 10 points become 17.5 and are stored as 17.
    if (autoApplyAIScaler && snakeRefsCore && snakeRefsCore->IsAI())
        pointsToAdd = static_cast<int64_t>(aiPointsScaler * static_cast<float>(pointsToAdd));
    _points += pointsToAdd;

    const SnakeSizeListSO* sizes = snakeRefsCore ? snakeRefsCore->snakeSizeListSO : nullptr;
    // The test is strict: with a threshold of 100, a total of 100 keeps the level and 101 raises
    // it.
    if (sizes && !sizes->list.empty() && sizes->GetSnakeSizeSO(_sizeLevel).pointsThreshold < _points) ++_sizeLevel;

    if (snakeRefsCore && snakeRefsCore->snakeSizeModule)
        snakeRefsCore->snakeSizeModule->IncreaseSizAndLengthUsingPoints(pointsToAdd);

    // The growth step took the gain, but the score report takes the new total.
    if (snakeRefsCore && snakeRefsCore->IsLocalPlayer() && snakeRefsCore->managersRefs)
        if (ProgressAndScoreManagerVexlo* progress = snakeRefsCore->managersRefs->progressAndScoreManager)
            progress->UpdatePlayerScore(_points);
}

void IOPlayerData::SaveData() { vx::SaveGame::SaveString(LocalPlayerNameKey, playerName); }

void IOPlayerData::LoadData()
{
    if (vx::SaveGame::Exists(LocalPlayerNameKey)) playerName = vx::SaveGame::LoadString(LocalPlayerNameKey);
}

} // namespace vexlo
