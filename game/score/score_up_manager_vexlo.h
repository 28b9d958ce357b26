#pragma once
// ScoreUpManagerVexlo: the floating "Kill +1" and item texts, shown on the kill score-up canvas
// at a fixed viewport point and tinted after they are shown.

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <string>

namespace vexlo {

class ManagersRefs;

class ScoreUpManagerVexlo : public vx::Behaviour
{
public:
    ManagersRefs* managersRefs = nullptr;
    /// x, y 0..1 across the screen, z the distance from the camera (the scene sets these).
    vx::Vector3 killViewportPosition{0.5f, 0.5f, 10};
    std::string killMessage = "Kill +1";
    vx::Vector3 killDeltaMovement{0, 1, 0};
    float killMovementDuration = 0.5f;
    float killStillDuration = 0.5f;

    /// "Kill +1" tinted with the victim's colour.
    void ShowKillScoreup(const vx::Color& color);
    void ShowItemScoreUp(const std::string& message, const vx::Color& color);
    void ShowItemScoreUp(const std::string& message, const vx::Color& color, float movementDuration,
                         float stillDuration);
    void HideActiveScoreUps();
};

} // namespace vexlo
