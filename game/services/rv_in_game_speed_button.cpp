/*
 * Decides when the speed-boost offer can be seen and pressed. Two switches gate it: the canvas,
 * set through EnableCanvas, and the image, which a repeating timer sets from ButtonMustBeDisabled
 * through TryEnableButton. A press that passes the same check turns both off and hands over to the
 * speed manager, which enables the canvas again once the video has been answered.
 */
#include "game/services/rv_in_game_speed_button.h"

#include "game/services/constants_analytics_vexlo.h"
#include "game/services/rv_in_game_speed_manager.h"
#include "game/services/rv_in_game_speed_module.h"

#include "engine/sdk/sdk.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers_refs.h"
#include "game/snake/snake_destroyer_module.h"
#include "game/snake/snake_refs_core.h"

namespace vexlo {

void RVInGame_SpeedButton::OnEnable()
{
    EnableCanvas(false);
    // Starting with the image off makes the first poll that allows the button a real change, which
    // TryEnableButton needs in order to act.
    if (buttonImage) buttonImage->SetEnabled(false);
    if (buttonLabel) buttonLabel->SetEnabled(false);
    if (button) button->interactable = false;
    // Drops a timer left from an earlier enable, so that two polls do not run side by side.
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        kPollSeconds, [this] { TimerUpdateMine(); }, {}, true, false, this);
}

void RVInGame_SpeedButton::OnDisable()
{
    vx::Timer::Cancel(timer);
    timer = {};
}

void RVInGame_SpeedButton::TimerUpdateMine()
{
    if (!(managersRefs ? managersRefs : ManagersRefs::instance)) return;
    TryEnableButton(!ButtonMustBeDisabled());
}

bool RVInGame_SpeedButton::ButtonMustBeDisabled()
{
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    if (!vx::Sdk::IsRewardedVideoAvailable()) return true;
    if (refs && refs->rvInGame_speedModule && refs->rvInGame_speedModule->IsActivated()) return true;
    const SnakeRefsCore* player = refs ? refs->localPlayer : nullptr;
    if (player && player->SnakeDestroyerModule && player->SnakeDestroyerModule->isDestroyed) return true;
    // The flag overrides the scene clock: 30 s after loading, the button is allowed only if the
    // flag is true; from 120 s on it is allowed either way.
    if (startLongerEnoughTimePassed && startLongerEnoughTimePassed()) return false;
    return vx::Time::timeSinceLevelLoad() < kSecondsAfterSceneLoad;
}

void RVInGame_SpeedButton::TryEnableButton(bool on)
{
    // The image's own state is the memory of the last decision. Returning when nothing changed
    // keeps the poll, about three times a second, from tracking the same offer again.
    if (!buttonImage || buttonImage->enabled() == on) return;
    buttonImage->SetEnabled(on);
    if (buttonLabel) buttonLabel->SetEnabled(on);
    if (button) button->interactable = on;
    if (on) TryLogAnalytics();
}

void RVInGame_SpeedButton::EnableCanvas(bool on)
{
    if (!canvas || canvas->enabled() == on) return;
    canvas->SetEnabled(on);
    if (on) TryLogAnalytics();
}

void RVInGame_SpeedButton::TryLogAnalytics()
{
    // Both switches call this after turning on, so whichever comes second sends the event.
    if (canvas && canvas->enabled() && buttonImage && buttonImage->enabled())
        vx::Sdk::TrackCustomEvent(ConstantsAnalyticsVexlo::InGameEnabled);
}

void RVInGame_SpeedButton::ButtonClickedActions()
{
    // Turned off before the check, so a refused press leaves the button hidden until a later poll
    // allows it again.
    TryEnableButton(false);
    if (ButtonMustBeDisabled()) return;
    EnableCanvas(false);
    const ManagersRefs* refs = managersRefs ? managersRefs : ManagersRefs::instance;
    if (refs && refs->rvInGame_speedManager) refs->rvInGame_speedManager->TryShowRewardedAdActions();
}

} // namespace vexlo
