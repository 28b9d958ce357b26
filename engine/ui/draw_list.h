#pragma once
// The UI as a flat list for front ends and the state dump: what to draw, in order (bottom
// first), in screen pixels.
//
// Geometry: corners[] are the element's screen corners (bottom-left, top-left, top-right,
// bottom-right; a rotated element gives a rotated quad). Text lines are in pixels in the
// element's own frame: origin corners[0], +x toward corners[3], +y toward corners[1]; a
// glyph's pen position is corners[0] + xAxis * (line.x + glyph.x) + yAxis * line.baseline.

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace vx {

struct UIDrawItem
{
    UIDrawKind kind = UIDrawKind::Image;
    const Graphic* graphic = nullptr;
    std::string objectName;
    int canvasSortingOrder = 0;
    Vector2 corners[4];
    Rect screenRect;    // bounds of the corners
    float rotation = 0; // degrees, counter-clockwise on screen
    Vector2 pixelScale; // pixels per canvas unit along the element's x and y
    Color color;        // colour x tint x canvas-group alpha
    bool raycastTarget = false;

    // Image
    std::string sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;

    // Text
    std::string text;
    float fontSizePixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::vector<TextLine> lines; // pixels, see above
};

struct VisibleText
{
    std::string objectName;
    std::string canvasName;
    std::string text;
    Rect screenRect;
};

namespace UI {

/// Every drawable graphic of active, enabled canvases, bottom first. Fully transparent
/// items are kept (the dump shows them); a renderer may skip them.
void CollectDrawList(std::vector<UIDrawItem>& out);
/// The non-empty texts that are drawn with some opacity, in drawing order.
void CollectVisibleTexts(std::vector<VisibleText>& out);

} // namespace UI
} // namespace vx
