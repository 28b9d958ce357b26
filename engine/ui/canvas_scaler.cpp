/*
 * Reduces the screen size and the scaler's settings to one factor of pixels per canvas unit.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/input/screen.h"
#include "engine/math/portable_math.h"

#include <cmath>

namespace vx {

float CanvasScaler::ComputeScaleFactor() const
{
    return ComputeScaleFactor(float(Screen::width()), float(Screen::height()));
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const
{
    if (!enabled()) return 1;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
    // Keeps the divisions and logarithms below defined.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return Mathf::Min(w / referenceResolution.x, h / referenceResolution.y);
    const float match = Mathf::Clamp01(matchWidthOrHeight);
    // With reference 1080x1920, screen 2160x1920 and match 0.5, logW is 1 and logH is 0, so the
    // result is 2^0.5, about 1.41.
    const float logW = float(PortableMath::Log2(w / referenceResolution.x));
    const float logH = float(PortableMath::Log2(h / referenceResolution.y));
    return float(PortableMath::Exp2(logW + (logH - logW) * match));
}

} // namespace vx
