#pragma once
// Image: a coloured rectangle, optionally showing a sprite (by id), stretched (Simple),
// nine-sliced (Sliced) or partly drawn (Filled) as a bar or a clock wipe.

#include "engine/ui/graphic.h"

#include <string>

namespace vx {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom,
/// Right, Top, Left (the clock hand's rest position).
enum FillOrigin { FillOriginLeft = 0, FillOriginRight = 1, FillOriginBottom = 0, FillOriginTop = 1 };
enum FillOrigin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

class Image : public Graphic
{
public:
    std::string sprite; // empty: a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1; // 0..1, clamped where it is used
    bool fillClockwise = true;
    bool preserveAspect = false;
    float spriteAspect = 0; // width / height of the sprite, 0 when unknown (no aspect kept)

    UIDrawKind drawKind() const override { return UIDrawKind::Image; }
    float clampedFillAmount() const { return Mathf::Clamp01(fillAmount); }
};

} // namespace vx
