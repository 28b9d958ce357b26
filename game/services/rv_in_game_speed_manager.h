#pragma once
// RVInGame_SpeedManager: shows the rewarded video behind the in-game speed button.

#include "game/services/top_notifier.h"

#include "engine/scene/component.h"

namespace vexlo {

class ManagersRefs;

/// While the video is up the player is invincible (it covers the advert's time on screen); the
/// answer brings 2 s of invincibility (unless fever mode's own shield runs), the button's canvas
/// back, and either the boost with "Speed Boost ! " or "Ad was cancelled".
class RVInGame_SpeedManager : public vx::Behaviour
{
public:
    static constexpr const char* IN_GAME_RV_SPEED_NOTIFICATION = "Speed Boost ! ";
    static constexpr const char* IN_GAME_RV_CANCELLED_NOTIFICATION = "Ad was cancelled";

    ManagersRefs* managersRefs = nullptr;
    /// The top notification; set by the scene with the screen toolkit's banner.
    TopNotifier showTopNotification;

    /// Nothing without an available video; otherwise tracks "InGameStarted" and shows it.
    void TryShowRewardedAdActions();
    void RVAdCallback(bool didAdComplete);
};

} // namespace vexlo
