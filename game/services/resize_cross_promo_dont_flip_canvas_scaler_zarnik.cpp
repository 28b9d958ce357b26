/*
 * Gives the cross-promotion widget a fixed width and height when the component starts, or does
 * nothing if no widget is assigned.
 */
#include "game/services/resize_cross_promo_dont_flip_canvas_scaler_zarnik.h"

#include "engine/ui/rect_transform.h"

namespace vexlo {

void ResizeCrossPromoDontFlipCanvasScalerZarnik::Start()
{
    if (!lumaroCrossPromo) return;
    lumaroCrossPromo->SetSizeWithCurrentAnchors(vx::RectTransform::Axis::Horizontal, kWidth);
    lumaroCrossPromo->SetSizeWithCurrentAnchors(vx::RectTransform::Axis::Vertical, kHeight);
}

} // namespace vexlo
