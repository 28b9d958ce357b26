#include "game/score/tween_float_zarnik.h"

#include "engine/ui/text.h"

#include <cstdio>

namespace vexlo {

void TweenFloatZarnik::TweenFloat(float end, float duration, vx::Text* label)
{
    optionalLabel = label;
    TweenFloat(end, duration);
}

void TweenFloatZarnik::TweenFloat(float end, float duration)
{
    if (tweener.IsActive()) tweener.Complete();
    tweener = vx::Tweens::FloatTo(current, end, duration, [this](float v) {
        current = v;
        if (optionalLabel) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%g", double(v));
            optionalLabel->text.assign(buffer);
        }
    });
}

} // namespace vexlo
