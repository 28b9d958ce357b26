#pragma once
// OLGuiShowGuiFor: the show/hide component of the older one-line toolkit. It times a display
// exactly as ShowGUIFor does (real time, countdown, minimum-duration mode); with
// disableCanvasOnly it hides by disabling the canvas instead of deactivating its object.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"
#include "game/gui/button_listeners.h"

namespace vx {
class Button;
class Canvas;
class RectTransform;
class Text;
} // namespace vx

namespace vexlo {

class ScaleUpDown;

class OLGuiShowGuiFor : public vx::Behaviour
{
public:
    vx::Canvas* canvas = nullptr;
    vx::RectTransform* panel = nullptr;
    vx::Text* countDownNumberLabel = nullptr;
    ScaleUpDown* scaleUpDown = nullptr;
    /// Create and hide this window at every scene load.
    bool initializeOnSceneLoad = false;
    bool disableCanvasOnly = false;
    bool useMinDuration = false;
    bool didMinDurationFinish = false;
    bool didSceneFinishLoading = false;
    vx::TimerHandle timerRef;

    void OnEnable() override;
    void OnDisable() override;

    void ShowGUI();
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown);
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, bool useMinTime);
    void HideGUI();
    bool IsShown() const;
    /// The button's runtime listeners become: hideWindowAction when buttonAutoHideWindow, then
    /// additionalAction when given.
    void SetupHideButton(vx::Button* button, bool buttonAutoHideWindow, ScreenAction hideWindowAction,
                         ScreenAction additionalAction);
    /// The button's runtime listeners become buttonAction (none when empty).
    void SetupNormalButton(vx::Button* button, ScreenAction buttonAction);

private:
    vx::ListenerId sceneLoadedListener = 0;
};

} // namespace vexlo
