/*
 * A repeating timer calls FlipImage, which picks the next sprite from the one now shown, so no
 * separate state is kept.
 */
#include "game/util/flip_2_images_animation.h"

#include "engine/ui/image.h"
#include "game/util/scale_up_down.h"

namespace vexlo {

void Flip2ImagesAnimation::Start()
{
    if (autoStart) StartAnimation();
}

void Flip2ImagesAnimation::StartAnimation()
{
    // Without this, a second start would leave two loops flipping the same image.
    vx::Timer::Cancel(timer);
    timer = vx::Timer::Register(
        durationSeconds, [this] { FlipImage(); }, {}, true, true, this);
}

void Flip2ImagesAnimation::StopAnimation()
{
    vx::Timer::Cancel(timer);
}

void Flip2ImagesAnimation::FlipImage()
{
    if (!image) return;
    const bool toSecond = image->sprite == sprite1;
    image->sprite = toSecond ? sprite2 : sprite1;
    if (useScaleUpDown && scaleUpDown) scaleUpDown->SetScaleAnimationDirection(toSecond);
}

} // namespace vexlo
