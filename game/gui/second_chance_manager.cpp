/*
 * Decides whether a revive can be offered and carries it out on the local player's snake.
 * RewardedAdWatchedActions spends the run's one use, resets the snake, moves it, points the camera
 * at it and unpauses it, then gives back the points and kills that the destroyer module kept from
 * before the death. The debug helpers that move snakes away from a point or from the centre share
 * one random search in MoveSnakeAwayFromPosition.
 */
#include "game/gui/second_chance_manager.h"

#include "engine/scene/transform.h"
#include "game/core/managers_refs.h"
#include "game/core/strings_vexlo.h"
#include "game/gui/screen_top_notifier.h"
#include "game/pickups/energy_spawn_manager.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/services/ombrel_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_controller.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_head_module.h"
#include "game/snake/snake_kill_module.h"
#include "game/snake/snake_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/snake/snake_size_module.h"

namespace vexlo {

ManagersRefs* SecondChanceManager::Refs() const { return managersRefs ? managersRefs : ManagersRefs::instance; }

bool SecondChanceManager::IsSecondChanceAvailable()
{
    // These flags are tested first, so a revive already used hides the offer even while a rewarded
    // ad is available.
    if (!secondChanceEnabled || secondChanceUsedThisRun) return false;
    ManagersRefs* refs = Refs();
    OmbrelManagerVexlo* ombrel = refs && refs->ombrelManagerVexlo ? refs->ombrelManagerVexlo : OmbrelManagerVexlo::instance;
    return ombrel && ombrel->IsRewardedAdAvailable();
}

void SecondChanceManager::RewardedAdWatchedActions()
{
    // Spent before the snake is looked up, so the run's revive counts as used even when there is
    // no local player to bring back.
    secondChanceUsedThisRun = true;
    ManagersRefs* refs = Refs();
    SnakeRefsCore* snake = refs ? refs->localPlayer : nullptr;
    if (!snake) return;
    SnakeDestroyerModule* destroyer = snake->SnakeDestroyerModule;
    if (snake->snakeSizeModule) snake->snakeSizeModule->ResetSnakeSizeAndAllParamsAndPoints();
    if (destroyer) {
        destroyer->MakeInvinsibleFor(kReviveInvincibleSeconds);
        // Held true while the snake is moved and its score returns, and cleared only after both.
        // PauseManagerVexlo::CanPause refuses to pause while this flag is set.
        destroyer->isDestroyed = true;
    }
    vx::Vector3 target = refs->playfieldCenter ? refs->playfieldCenter->position() : vx::Vector3{};
    // Replaces the centre chosen above. Without a destroyer module there is nothing to search
    // with, so the centre stays the target even when respawnToSafePosition is on.
    if (respawnToSafePosition && destroyer) target = destroyer->GetSafeRespawnPosition(kSafePositionChecks);
    if (snake->snakeModule) snake->snakeModule->MoveSnakeToImmediate(target);

    if (CameraFollowZarnik* follow = CameraFollowZarnik::instance; follow && snake->snakeModule) {
        SnakeHeadModule* head = snake->snakeHeadModule;
        // The camera prefers the head's 3D model and falls back to the snake module's head when
        // there is no head module or no model.
        follow->target = head && head->snakeHead3DModelTransform ? head->snakeHead3DModelTransform
                                                                 : snake->snakeModule->GetHead();
        follow->SetEnabled(true);
        follow->ResetOffsetAndReposition();
    }
    if (snake->snakeController) snake->snakeController->UnPauseSnake();
    // Runs after the size and points reset above; in the other order the reset would wipe out the
    // returned points.
    if (destroyer) AddPointsAndKillsStepByStep(snake, destroyer->beforeDestroyedPoints, destroyer->beforeDestroyedKillCount);
    if (destroyer) {
        // Asked for again just before isDestroyed is cleared, so the shield is requested at the
        // point where the snake counts as alive again.
        destroyer->MakeInvinsibleFor(kReviveInvincibleSeconds);
        destroyer->isDestroyed = false;
        destroyer->ResetLostStatus();
    }
    ShowTopNotification(StringsVexlo::SECOND_CHANCE_TOP_NOTIFICATION, TopNotificationIcon::Default, 2);
}

void SecondChanceManager::AddPointsAndKillsStepByStep(SnakeRefsCore* targetSnake, int64_t beforeDestructionPoints,
                                                      int beforeDestructionKillCount)
{
    if (!targetSnake || !targetSnake->ioPlayerData) return;
    IOPlayerData& data = *targetSnake->ioPlayerData;
    if (beforeDestructionKillCount >= 1) {
        // Once per kill, as the kill counter shows each one arriving.
        for (int i = 0; i < beforeDestructionKillCount; ++i) {
            data.SetKillCount(beforeDestructionKillCount);
            if (targetSnake->IsLocalPlayer() && targetSnake->snakeKillModule) targetSnake->snakeKillModule->UpdateGUI();
        }
    }
    // Single precision, as the points were always split; exact below 2^24 points.
    const int64_t hundreds = int64_t(float(beforeDestructionPoints) / 100.0f);
    // 1234 points give 12 hundreds and a rest of 34, so AddPoints runs twelve times with 100 and
    // once with 34. For 300 points the last call adds 0.
    const int64_t rest = int64_t(float(beforeDestructionPoints) - float(hundreds) * 100.0f);
    for (int64_t i = 0; i < hundreds; ++i) data.AddPoints(100, true);
    data.AddPoints(rest, true);
}

void SecondChanceManager::MoveSnakeAwayFromPosition(SnakeRefsCore* targetSnake, const vx::Vector3& positionToAvoid)
{
    EnergySpawnManager* arena = EnergySpawnManager::instance;
    if (!targetSnake || !targetSnake->snakeModule || !arena) return;
    vx::Vector3 p = arena->GetRandomPosition();
    // The draw above counts as the first try, so a forLoopTries of 5000 means at most 5000
    // positions. If none is nearbyDistance or more away, the last one drawn is used all the same.
    for (int i = 1; i < forLoopTries && (p - positionToAvoid).magnitude() < nearbyDistance; ++i)
        p = arena->GetRandomPosition();
    targetSnake->snakeModule->MoveSnakeToImmediate(p);
}

void SecondChanceManager::MoveSnakeAwayFromGroundCenter(SnakeRefsCore* targetSnake)
{
    ManagersRefs* refs = Refs();
    MoveSnakeAwayFromPosition(targetSnake, refs && refs->playfieldCenter ? refs->playfieldCenter->position()
                                                                         : vx::Vector3{});
}

void SecondChanceManager::MoveAllAIAwayFromCenter()
{
    ManagersRefs* refs = Refs();
    if (!refs) return;
    for (SnakeRefsCore* s : refs->snakesList)
        if (s && s->IsAI()) MoveSnakeAwayFromGroundCenter(s);
}

void SecondChanceManager::MoveAllSnakesAwayFromPlayer()
{
    ManagersRefs* refs = Refs();
    if (!refs) return;
    for (SnakeRefsCore* s : refs->snakesList)
        if (s && s->IsAI() && s->SnakeDestroyerModule) s->SnakeDestroyerModule->MoveSnakeToNewPosition(5000);
}

} // namespace vexlo
