#pragma once
// FeverTimerGUIModule: the fever gauge drawn as a ring on a snake's head.

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vx {
class GameObject;
class Image;
} // namespace vx

namespace vexlo {

/// The ring's fill eases toward the ratio last asked for and the component switches itself off
/// once it is there (within 0.05), so an idle gauge costs nothing per frame. The canvas is hidden
/// from creation until fever mode shows it.
class FeverTimerGUIModule : public vx::Behaviour
{
public:
    vx::GameObject* canvasGO = nullptr;
    /// A filled image; its fill amount is the gauge.
    vx::Image* timerImage = nullptr;
    float smoothing = 5;
    float targetRatio = 0;

    void Awake() override;
    void Update() override;

    /// Aims the fill at `ratio` and wakes the component to ease there.
    void TweenTimerTo(float ratio);
    void SetTimerColor(const vx::Color& color);
    /// Shows or hides the gauge's canvas.
    void ActivateGameObject(bool isActive);
};

} // namespace vexlo
