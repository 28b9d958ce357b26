#pragma once
// Flip2ImagesAnimation: swaps an image between two sprites on a real-time loop (a blinking
// hint), optionally steering a ScaleUpDown pulse with each flip.

#include "engine/scene/component.h"
#include "engine/timer/timer.h"

#include <string>

namespace vx {
class Image;
}

namespace vexlo {

class ScaleUpDown;

class Flip2ImagesAnimation : public vx::Behaviour
{
public:
    bool useScaleUpDown = false;
    ScaleUpDown* scaleUpDown = nullptr;
    float durationSeconds = 0.1f;
    bool autoStart = false;
    vx::Image* image = nullptr;
    std::string sprite1;
    std::string sprite2;
    vx::TimerHandle timer;

    void Start() override;
    /// Restarts the flip loop (real time, ends with this component).
    void StartAnimation();
    void StopAnimation();
    /// sprite1 -> sprite2 (pulse growing), anything else -> sprite1 (pulse shrinking).
    void FlipImage();
};

} // namespace vexlo
