#pragma once
// ScaleUpDown: the breathing pulse of windows and buttons. The scale eases toward maxScale,
// then back toward minScale, and so on; with a count it stops after that many returns to the
// small end and rests at the scale the object had when the component was created.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <string>

namespace vx {
class Image;
}

namespace vexlo {

class ScaleUpDown : public vx::Behaviour
{
public:
    bool startDisabled = false;
    vx::Vector3 minScale{1, 1, 1};
    vx::Vector3 maxScale{1.1f, 1.1f, 1.1f};
    float smoothing = 5;
    float threshold = 0.4f;
    bool isIncreasing = true;
    bool tapFingerAnimation = false;
    vx::Image* image = nullptr;
    std::string normalSprite;
    std::string tapSprite;
    std::string help = "if min scale is 1, make this 1.1";
    vx::Vector3 tapSpriteScaleActivationThreshold{1, 1, 1};
    bool isCountEnabled = false;
    int deactivationCount = 3;
    int count = 0;
    vx::Vector3 defaultScale{1, 1, 1};

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Back to the scale the object had when the component was created.
    void ResetScale();
    /// Rest scale, then exactly `pulses` pulses (counting on), then rest again.
    void ResetScaleAndStartAnimation(int pulses);
    void SetScaleAnimationDirection(bool increasing) { isIncreasing = increasing; }
};

} // namespace vexlo
