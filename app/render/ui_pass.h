#pragma once
// UiPass: the engine's UI draw list on top of the frame, bottom item first, in one
// instanced call: every image and glyph is a quad with a shape (procedural sprites, see
// SpriteShape), a colour and an optional fill, and glyphs read the font atlas.
//
// Image fills: Horizontal keeps the part from the origin edge (left / right) up to
// fillAmount of the width, Vertical likewise from bottom / top, Radial360 the sector that
// a clock hand sweeps from the origin (bottom, right, top, left) clockwise or not;
// Radial90 and Radial180 sweep around the origin corner or edge centre the same way.

#include "app/render/font_atlas.h"
#include "app/render/quad_batch.h"
#include "app/render/shader.h"
#include "app/render/skin_icons.h"
#include "engine/ui/draw_list.h"

#include <string>
#include <vector>

namespace vexlo::render {

class UiPass
{
public:
    UiPass() = default;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool Init(bool es, std::string& error);

    /// Draws the current UI into a width x height framebuffer; returns the items drawn.
    int Draw(int width, int height);

private:
    struct Quad
    {
        float origin[2]; // screen pixels of the local (0, 0) corner
        float axisX[2];  // screen vector of the local x edge (its length is the width)
        float axisY[2];
        float shape[2]; // SpriteShape, then: glyph scale or ring thickness in pixels
        float color[4];
        float uv[4];   // glyph box in the atlas
        float fill[4]; // method + 1 (0: none), amount, origin, clockwise
    };

    void AddImage(const vx::UIDrawItem& item);
    /// A "skin/<id>" sprite drawn as its skin's icon; false for any other sprite.
    bool AddSkinIcon(const vx::UIDrawItem& item);
    void AddText(const vx::UIDrawItem& item);

    Shader shader;
    FontAtlas font;
    QuadBatch batch;
    std::vector<vx::UIDrawItem> items;
    std::vector<Quad> quads;
    std::vector<IconDisc> discs; // reused by every skin icon
};

} // namespace vexlo::render
