#pragma once
// TweenFloatZarnik: an animated number. TweenFloat first completes the running tween (so the
// value jumps to its end), then eases `current` to the new end with the default easing, writing
// it into the optional label as it goes.

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vx {
class Text;
}

namespace vexlo {

class TweenFloatZarnik : public vx::Behaviour
{
public:
    vx::Text* optionalLabel = nullptr;
    float current = 0;
    vx::TweenHandle tweener;

    void TweenFloat(float end, float duration);
    void TweenFloat(float end, float duration, vx::Text* label);
    void OnDestroy() override { tweener.Kill(); }
};

} // namespace vexlo
