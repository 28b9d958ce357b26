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
#include "app/render/frame_packet.h"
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

    /// Scene thread, no GL: the current UI as quads in `out`, bottom item first, with the font
    /// atlas when this frame baked new glyphs; returns the items drawn.
    int Gather(UiBatch& out);

    /// Context thread: draws a gathered UI into a width x height framebuffer.
    void Submit(const UiBatch& ui, int width, int height);

private:
    void AddImage(const vx::UIDrawItem& item, std::vector<UiQuad>& quads);
    /// A "skin/<id>" sprite drawn as its skin's icon; false for any other sprite.
    bool AddSkinIcon(const vx::UIDrawItem& item, std::vector<UiQuad>& quads);
    void AddText(const vx::UIDrawItem& item, std::vector<UiQuad>& quads);

    // Set up by Init. The atlas's glyphs belong to the gather, its texture to the submit.
    Shader shader;
    FontAtlas font;
    QuadBatch batch;
    // The gather's own.
    std::vector<vx::UIDrawItem> items;
    std::vector<IconDisc> discs; // reused by every skin icon
};

} // namespace vexlo::render
