#pragma once
// RVInGame_SpeedButton: the in-game speed-boost button's visibility and press.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <functional>

namespace vx {
class Button;
class Canvas;
class Image;
} // namespace vx

namespace vexlo {

class ManagersRefs;

/// Visible while its canvas (follows the HUD) and its image (follows a 0.33 s poll) are both
/// enabled; each transition to visible tracks "InGameEnabled". The poll enables the image while
/// a video is available, no boost runs, the player is alive, and the 120-second rule holds: the
/// main menu's start-longer flag, or else 120 s since the scene loaded.
class RVInGame_SpeedButton : public vx::Behaviour
{
public:
    static constexpr float kPollSeconds = 0.33f;
    static constexpr float kSecondsAfterSceneLoad = 120;

    ManagersRefs* managersRefs = nullptr;
    vx::Canvas* canvas = nullptr;
    vx::Image* buttonImage = nullptr;
    vx::Button* button = nullptr;
    vx::TimerHandle timer;
    /// The main menu's start-longer flag (120 s of wall-clock time since the menu was first shown
    /// on this device); unset reads as false.
    std::function<bool()> startLongerEnoughTimePassed;

    void OnEnable() override;
    void OnDisable() override;

    void EnableCanvas(bool on);
    void TryEnableButton(bool on);
    bool ButtonMustBeDisabled();
    /// The press: the video is asked for unless the button must be disabled by now.
    void ButtonClickedActions();
    void TryLogAnalytics();
    void TimerUpdateMine();
};

} // namespace vexlo
