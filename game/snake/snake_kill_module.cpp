/*
 * Keeps the killer's side of a kill: the count, which lives in the player data rather than here,
 * and the label and effects that go with it. RegisterKill raises the count and, for the local
 * player, refreshes the label through UpdateGUI, which rebuilds the shared text buffer with
 * KillCountText. Nothing is counted while the owner or its player data is null.
 */
#include "game/snake/snake_kill_module.h"

#include "game/presentation/camera_follow_zarnik.h"
#include "game/snake/snake_module.h"

#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/gui/one_method_gui_level_progress_bar.h"
#include "game/pickups/fever_mode_timer_module.h"
#include "game/score/score_up_manager_vexlo.h"
#include "game/services/vibration_manager_vexlo.h"
#include "game/snake/io_player_data.h"
#include "game/skins/snake_flash_body_module.h"
#include "game/snake/snake_refs_core.h"
#include "game/util/game_sounds.h"

namespace vexlo {

void SnakeKillModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
    stringBuilder.reserve(16);
}

void SnakeKillModule::Start()
{
    if (snakeRefsCore && snakeRefsCore->IsLocalPlayer()) UpdateGUI();
}

// Returns the shared buffer itself, so the next call overwrites the text; copy it to keep it.
// Missing player data reads as 0, giving "x0".
const std::string& SnakeKillModule::KillCountText()
{
    stringBuilder.assign("x");
    stringBuilder += std::to_string(
        snakeRefsCore && snakeRefsCore->ioPlayerData ? snakeRefsCore->ioPlayerData->KillCount() : 0);
    return stringBuilder;
}

void SnakeKillModule::UpdateGUI()
{
    KillCountText();
    ManagersRefs* refs = snakeRefsCore ? snakeRefsCore->managersRefs : nullptr;
    if (refs && refs->playerProgressBar) refs->playerProgressBar->UpdateKillCount(stringBuilder);
}

// Counting comes before the visibility test, whose early return skips the sound, score popup,
// flash, vibration and fever timer together.
void SnakeKillModule::RegisterKill(SnakeRefsCore* killedSnake)
{
    if (!snakeRefsCore || !snakeRefsCore->ioPlayerData) return;
    IOPlayerData& data = *snakeRefsCore->ioPlayerData;
    data.SetKillCount(data.KillCount() + 1);
    if (snakeRefsCore->IsLocalPlayer()) {
        UpdateGUI();
        // A kill out of the camera's sight still counts but gets no feedback.
        if (checkKillVisibilityLocalPlayer && killedSnake && killedSnake->snakeModule &&
            killedSnake->snakeModule->GetHead()) {
            const CameraFollowZarnik* follow = CameraFollowZarnik::instance;
            // No follow camera counts as out of sight, while a victim without a head skips this
            // test and gets full feedback.
            if (!follow || !follow->IsPositionVisible(killedSnake->snakeModule->GetHead()->position())) return;
        }
        PlayGameSound(GameSound::Kill);
        ManagersRefs* refs = snakeRefsCore->managersRefs;
        if (killedSnake && refs && refs->scoreUpManagerVexlo)
            refs->scoreUpManagerVexlo->ShowKillScoreup(killedSnake->ioPlayerData ? killedSnake->ioPlayerData->playerColor
                                                                                  : vx::Color::white());
        if (flashPlayerBodyWhite && snakeRefsCore->snakeFlashBodyModule)
            snakeRefsCore->snakeFlashBodyModule->FlashSnakeBodyWhite();
        if (refs && refs->vibrationManagerVexlo) refs->vibrationManagerVexlo->KillVibrate();
        if (FeverModeTimerModule* fever = FeverTimer(refs)) fever->TryRegisterKill();
        // Keeps the local player away from flashAllSnakeBodiesWhite below, which applies only to
        // other killers.
        return;
    }
    if (flashAllSnakeBodiesWhite && snakeRefsCore->snakeFlashBodyModule)
        snakeRefsCore->snakeFlashBodyModule->FlashSnakeBodyWhite();
}

void SnakeKillModule::ResetKillCount()
{
    if (!snakeRefsCore || !snakeRefsCore->ioPlayerData) return;
    snakeRefsCore->ioPlayerData->SetKillCount(0);
    if (snakeRefsCore->IsLocalPlayer()) UpdateGUI();
}

} // namespace vexlo
