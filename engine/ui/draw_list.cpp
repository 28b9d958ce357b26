/*
 * Flattens the UI tree into draw items in the order CollectUIElements gives. Each element's local
 * rectangle goes through its local-to-screen map to become four corners, from which bounds,
 * rotation and pixel scale follow; text layouts are then scaled into pixels with that same scale.
 * CollectDrawList reuses the caller's items, while CollectVisibleTexts builds a smaller list
 * afresh and leaves out what cannot be seen.
 */
#include "engine/ui/draw_list.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

#include <cmath>

namespace vx::UI {
namespace {

// Shrinks `r` (local units) to the sprite's aspect, centred on the pivot's share of slack.
Rect KeepAspect(Rect r, float aspect, Vector2 pivot)
{
    // Without a usable aspect or area there is nothing to fit, and returning here also avoids
    // dividing by zero.
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        // Too wide: the height stays and the width shrinks. A 200x100 rectangle with aspect 1 and
        // pivot.x 0.5 becomes 100 wide and moves right by 50, half of the 100 units of slack.
        const float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        // Too tall, or already exact: the width stays. With an exact aspect the slack is zero and
        // nothing moves.
        const float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

} // namespace

void CollectDrawList(std::vector<UIDrawItem>& out)
{
    // Runs every frame: the element list is scratch kept across calls, and items are written
    // over the previous frame's in place, so their strings and line lists keep their storage
    // and a steady frame allocates nothing.
    static std::vector<UIElement> elements;
    elements.clear();
    CollectUIElements(elements);
    size_t count = 0;
    for (const UIElement& e : elements) {
        const RectTransform* rt = e.graphic->GetComponent<RectTransform>();
        if (!rt) continue;
        // A slot is claimed only after the RectTransform check, so skipped elements leave no gap
        // and count is the number of items written.
        if (count == out.size()) out.emplace_back();
        UIDrawItem& item = out[count++];
        item.kind = e.graphic->drawKind();
        item.graphic = e.graphic;
        item.objectName = e.graphic->name();
        item.canvasSortingOrder = e.state.canvas->sortingOrder;
        item.raycastTarget = e.graphic->raycastTarget && e.state.blocksRaycasts;
        // Group alpha multiplies a copy, so the graphic's own colour is unchanged from frame to
        // frame.
        Color c = e.graphic->drawnColor();
        c.a *= e.state.alpha;
        item.color = c;

        const Affine2D m = rt->LocalToScreen();
        Rect local = rt->rect();
        // Every field is written: the item may hold another element's values from before.
        item.sprite.clear();
        item.imageType = ImageType::Simple;
        item.fillMethod = FillMethod::Radial360;
        item.fillOrigin = 0;
        item.fillAmount = 1;
        item.fillClockwise = true;
        item.text.clear();
        item.fontSizePixels = 0;
        item.alignment = TextAnchor::UpperLeft;
        if (const Image* img = dynamic_cast<const Image*>(e.graphic)) {
            item.sprite = img->sprite;
            item.imageType = img->type;
            item.fillMethod = img->fillMethod;
            item.fillOrigin = img->fillOrigin;
            item.fillAmount = img->clampedFillAmount();
            item.fillClockwise = img->fillClockwise;
            // Only the drawn rectangle shrinks; the RectTransform keeps its full size. This must
            // come before the corners are computed from local.
            if (img->preserveAspect) local = KeepAspect(local, img->spriteAspect, rt->pivot);
        }
        const Vector2 lo = local.min(), hi = local.max();
        item.corners[0] = m.Apply(lo);
        item.corners[1] = m.Apply({lo.x, hi.y});
        item.corners[2] = m.Apply(hi);
        item.corners[3] = m.Apply({hi.x, lo.y});
        // A rotated element can have its extremes at any corner, so all four go into the bounds.
        Vector2 bmin = item.corners[0], bmax = item.corners[0];
        for (const Vector2& p : item.corners) {
            bmin = Vector2::Min(bmin, p);
            bmax = Vector2::Max(bmax, p);
        }
        item.screenRect = Rect::MinMaxRect(bmin.x, bmin.y, bmax.x, bmax.y);
        // The angle of the transformed local x axis, the map's first column.
        item.rotation = Mathf::Atan2(m.b, m.a) * Mathf::Rad2Deg;
        // Column lengths give the scale along each local axis whatever the rotation, but they drop
        // the sign of a mirrored axis.
        item.pixelScale = {Vector2{m.a, m.b}.magnitude(), Vector2{m.c, m.d}.magnitude()};

        if (const Text* txt = dynamic_cast<const Text*>(e.graphic)) {
            const TextLayout& layout = txt->Layout();
            item.text = txt->text;
            item.alignment = txt->alignment;
            // Text height follows the y scale, while horizontal advances below follow the x scale.
            item.fontSizePixels = layout.fontSize * item.pixelScale.y;
            // Copied before scaling, so the layout owned by the text stays in canvas units.
            item.lines = layout.lines;
            for (TextLine& line : item.lines) {
                // Moves the origin from the pivot frame to the rectangle's corner, then scales:
                // with local.x -50, line.x -40 and scale 2, the line starts 20 pixels in.
                line.x = (line.x - local.x) * item.pixelScale.x;
                line.baseline = (line.baseline - local.y) * item.pixelScale.y;
                line.width *= item.pixelScale.x;
                for (TextGlyph& g : line.glyphs) {
                    // Glyph positions are relative to their line, so they are scaled without
                    // subtracting the corner again.
                    g.x *= item.pixelScale.x;
                    g.advance *= item.pixelScale.x;
                }
            }
        } else {
            // Kept for a text only: assigning lines over lines reuses their glyph storage.
            item.lines.clear();
        }
    }
    // Drops items left from a longer previous frame; without this they would still be drawn.
    out.resize(count);
}

void CollectVisibleTexts(std::vector<VisibleText>& out)
{
    out.clear();
    std::vector<UIElement> elements;
    CollectUIElements(elements);
    for (const UIElement& e : elements) {
        const Text* txt = dynamic_cast<const Text*>(e.graphic);
        if (!txt || txt->text.empty()) continue;
        // Uses the same product as the draw item's alpha, so a text faded out by itself or by its
        // groups is left out.
        if (txt->drawnColor().a * e.state.alpha <= 0) continue;
        const RectTransform* rt = txt->GetComponent<RectTransform>();
        // A text without a RectTransform is still listed, with an empty rectangle.
        out.push_back(
            VisibleText{txt->name(), e.state.canvas->name(), txt->text, rt ? rt->ScreenRect() : Rect{}});
    }
}

} // namespace vx::UI
