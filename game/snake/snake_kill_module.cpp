#include "game/snake/snake_kill_module.h"

#include "game/presentation/camera_follow_zarnik.h"
#include "game/snake/snake_module.h"

#include "engine/scene/game_object.h"
#include "game/snake/io_player_data.h"
#include "game/snake/snake_refs_core.h"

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

const std::string& SnakeKillModule::KillCountText()
{
    stringBuilder.assign("x");
    stringBuilder += std::to_string(
        snakeRefsCore && snakeRefsCore->ioPlayerData ? snakeRefsCore->ioPlayerData->KillCount() : 0);
    return stringBuilder;
}

void SnakeKillModule::UpdateGUI()
{
    // The level progress bar's kill label (OneMethodGUILevelProgressBar.UpdateKillCount) is set
    // to KillCountText() here once the progress bar exists; until then there is nothing to build.
}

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
            if (!follow || !follow->IsPositionVisible(killedSnake->snakeModule->GetHead()->position())) return;
        }
        if (killedSnake) {
            // The "Kill +1" score-up text tinted with the victim's skin colour shows here
            // (ScoreUpManagerVexlo) once the scoreboard exists.
        }
        if (flashPlayerBodyWhite) {
            // The killer's body flashes white here (SnakeFlashBodyModule) once the effects exist.
        }
        // The kill vibration (VibrationManagerVexlo) and the fever credit
        // (FeverModeTimerModule.TryRegisterKill) run here once they exist.
        return;
    }
    if (flashAllSnakeBodiesWhite) {
        // The killer's body flashes white here (SnakeFlashBodyModule) once the effects exist.
    }
}

void SnakeKillModule::ResetKillCount()
{
    if (!snakeRefsCore || !snakeRefsCore->ioPlayerData) return;
    snakeRefsCore->ioPlayerData->SetKillCount(0);
    if (snakeRefsCore->IsLocalPlayer()) UpdateGUI();
}

} // namespace vexlo
