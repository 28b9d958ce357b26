#pragma once
// ResizeCrossPromoDontFlipCanvasScalerZarnik: gives the SDK's cross-promotion widget its size.

#include "engine/scene/component.h"

namespace vx {
class RectTransform;
}

namespace vexlo {

/// When it starts: the widget's rectangle becomes 423.52942 x 488.2353 canvas units, whatever
/// the canvas scaler did to it.
class ResizeCrossPromoDontFlipCanvasScalerZarnik : public vx::Behaviour
{
public:
    static constexpr float kWidth = 423.52942f;
    static constexpr float kHeight = 488.2353f;

    vx::RectTransform* lumaroCrossPromo = nullptr;

    void Start() override;
};

} // namespace vexlo
