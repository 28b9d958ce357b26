#pragma once
// ShowGUIFor: the one-call show/hide of a screen. ShowGUI activates the canvas's object for a
// duration of real time, optionally counting a number down, and hides it when the duration ends;
// a second call while shown replaces the timing. A duration of 1000000000 (or 100000000)
// seconds means until hidden.
//
// Minimum-duration mode (loading screens): the screen hides at the later of two moments, the
// duration having passed and a scene having finished loading since the show.

#include "engine/event/event.h"
#include "engine/scene/component.h"
#include "engine/timer/timer.h"

namespace vx {
class Canvas;
class RectTransform;
class Text;
} // namespace vx

namespace vexlo {

class ScaleUpDown;

/// Durations the callers use for "until hidden".
constexpr float kShowUntilHidden = 1000000000.0f;
constexpr float kShowUntilHiddenShort = 100000000.0f;

class ShowGUIFor : public vx::Behaviour
{
public:
    vx::Canvas* canvas = nullptr;
    vx::RectTransform* panel = nullptr;
    bool autoDisableGameObject = true;
    vx::Text* countDownNumberLabel = nullptr;
    ScaleUpDown* scaleUpDown = nullptr;
    bool useMinDuration = false;
    bool didMinDurationFinish = false;
    bool didSceneFinishLoading = false;
    vx::TimerHandle timerRef;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Until hidden, no countdown.
    void ShowGUI();
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown);
    void ShowGUI(float duration, float countDownValueSeconds, bool showCountDown, bool useMinTime);
    /// Deactivates the canvas's object; the display timer keeps running (its end hides again).
    virtual void HideGUI();
    /// The canvas's object is active.
    virtual bool IsShown() const;
    /// A scene finished loading (also called by the scene-loaded listener).
    void OnSceneFinishedLoading();

protected:
    /// Makes the canvas visible at the start of a show.
    virtual void ShowCanvas();

private:
    vx::ListenerId sceneLoadedListener = 0;
};

} // namespace vexlo
