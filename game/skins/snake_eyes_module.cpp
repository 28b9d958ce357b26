/*
 * Switches the two eye objects of a snake's head model on and off and runs the optional blinking
 * timer. The skin decides through ApplySkinParams: showing the eyes also tries to start blinking,
 * and hiding them cancels the timer. HeadHasEyes guards access to the head model, so a head
 * without eyes is left alone.
 */
#include "game/skins/snake_eyes_module.h"

#include "engine/scene/game_object.h"
#include "game/core/managers_refs.h"
#include "game/skins/snake_skin_3d_model_head_refs.h"
#include "game/skins/snake_skin_so.h"
#include "game/skins/snake_skins_list_so.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void SnakeEyesModule::Awake()
{
    if (!snakeRefsCore) snakeRefsCore = GetComponent<SnakeRefsCore>();
}

// Requires both eye objects besides the hasEyes flag, which lets ActivateEyes dereference the
// owner, the head and both eyes without further checks.
bool SnakeEyesModule::HeadHasEyes() const
{
    const SnakeSkin_3DModelHeadRefs* head =
        snakeRefsCore ? snakeRefsCore->snakeSkin_3DModelHeadRefs : nullptr;
    return head && head->hasEyes && head->rightEye && head->leftEye;
}

void SnakeEyesModule::ApplySkinParams(const SnakeSkinSO& skin)
{
    if (skin.TryShowEyesV1)
        ShowSnakeEyes();
    else
        HideSnakeEyes();
}

void SnakeEyesModule::ActivateEyes(bool active)
{
    if (!HeadHasEyes()) return;
    const SnakeSkin_3DModelHeadRefs& head = *snakeRefsCore->snakeSkin_3DModelHeadRefs;
    head.rightEye->SetActive(active);
    head.leftEye->SetActive(active);
}

void SnakeEyesModule::ShowSnakeEyes()
{
    if (!HeadHasEyes()) return;
    ActivateEyes(true);
    TryStartBlinking();
}

void SnakeEyesModule::HideSnakeEyes()
{
    if (!HeadHasEyes()) return;
    ActivateEyes(false);
    // A timer left running would open the hidden eyes again at its next tick that is not a blink.
    vx::Timer::Cancel(blinkingTimer);
    blinkingTimer = {};
}

void SnakeEyesModule::TryActivateEyes()
{
    ActivateEyes(true);
}

void SnakeEyesModule::TryStartBlinking()
{
    if (!HeadHasEyes()) return;
    const bool enabled = snakeRefsCore->IsLocalPlayer() ? localPlayerBlinkingEnabled : AIBlinkingEnabled;
    if (enabled) StartBlinking();
}

void SnakeEyesModule::StartBlinking()
{
    // Cancelling first keeps a single timer when the eyes are shown several times in a row.
    vx::Timer::Cancel(blinkingTimer);
    blinkingTimer = vx::Timer::Register(
        timerInterval, [this] { BlinkTick(); }, {}, true, false, this);
}

void SnakeEyesModule::StopBlinking()
{
    vx::Timer::Cancel(blinkingTimer);
    blinkingTimer = {};
    ActivateEyes(true);
}

void SnakeEyesModule::BlinkTick()
{
    if (!HeadHasEyes()) return;
    // Blinks only change the look: they draw from the look generator, not the game's.
    ManagersRefs* refs = snakeRefsCore->managersRefs;
    const float value = refs && refs->snakeSkinsListSO ? refs->snakeSkinsListSO->lookRandom.Value() : 1.0f;
    // With the default chance of 0.2, a value of 0.15 closes the eyes and 0.6 opens them if
    // closed. The right eye speaks for both, because ActivateEyes sets them together.
    if (value <= blinkingChance)
        ActivateEyes(false);
    else if (!snakeRefsCore->snakeSkin_3DModelHeadRefs->rightEye->activeSelf())
        ActivateEyes(true);
}

} // namespace vexlo
