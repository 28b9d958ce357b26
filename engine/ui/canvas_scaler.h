#pragma once
// CanvasScaler: how big a canvas unit is on this screen. With ScaleWithScreenSize a layout
// made for the reference resolution keeps its proportions: the scale is the geometric blend
// 2^lerp(log2(w / refW), log2(h / refH), match) of the width and height ratios.

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace vx {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// With ScaleWithScreenSize: blend the width and height ratios (matchWidthOrHeight), or take
/// the smaller one (Expand), so the whole reference rectangle fits on any screen: the mode for
/// screens laid out as one column that must not overlap in a landscape window.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class CanvasScaler : public Behaviour
{
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f; // 0 width, 1 height
    float scaleFactor = 1;           // ConstantPixelSize only

    /// The scale for a screen of the given size (current screen when omitted). Disabled or
    /// degenerate settings give 1.
    float ComputeScaleFactor() const;
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

} // namespace vx
