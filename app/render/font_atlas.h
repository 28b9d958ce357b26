#pragma once
// FontAtlas: DejaVu Sans glyphs as signed-distance bitmaps in one single-channel texture, so
// one atlas draws text crisply at any size. Glyphs are baked when first asked for (printable
// ASCII at start), so translated texts need no fixed list of characters.

#include "app/render/gl_api.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexlo::render {

/// One glyph at the atlas's base em size; scale every length by fontSize / kBaseSize.
struct Glyph
{
    float advance = 0;    // pen advance in pixels
    float x0 = 0, y0 = 0; // bitmap box relative to the pen on the baseline, y down
    float x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0; // texture coordinates of the box
    float u1 = 0, v1 = 0;
    bool visible = false; // false for spaces
};

class FontAtlas
{
public:
    static constexpr float kBaseSize = 40; // em size in pixels the distances are baked at
    static constexpr int kSpread = 6;      // pixels of distance on each side of an edge
    /// Distance-field units per baked pixel (the edge itself is at 128 of 255).
    static constexpr float kUnitsPerPixel = 128.0f / float(kSpread) / 255.0f;

    FontAtlas() = default;
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// Uses `fontBytes` (the engine's layout font) when given, else reads
    /// data/fonts/DejaVuSans.ttf or the system's copy, and creates the texture. Sizes are em
    /// sizes, as the engine's layout measures them. False, with the reason in `error`, when
    /// no font can be read.
    bool Init(const std::vector<unsigned char>& fontBytes, std::string& error);

    /// The glyph of a code point, baked on first use; a missing one falls back to '?'.
    const Glyph& Get(uint32_t codepoint);

    GLuint texture() const { return tex; }
    /// On the thread that bakes: when glyphs were baked since the last call, copies the whole
    /// atlas into `out` (reusing its storage) and returns true.
    bool TakeChanges(std::vector<unsigned char>& out);
    /// On the context's thread: replaces the texture with an atlas TakeChanges gave.
    void Upload(const std::vector<unsigned char>& atlas);

private:
    bool Bake(uint32_t codepoint, Glyph& out);

    std::vector<unsigned char> fontData;
    std::vector<unsigned char> pixels; // the atlas, kept for late glyphs
    struct FontInfo;
    FontInfo* info = nullptr;
    float scale = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
    int size = 1024;
    int penX = 1, penY = 1, rowHeight = 0;
    bool dirty = false;
    bool full = false;
    GLuint tex = 0;
};

/// Decodes the next UTF-8 code point of `text` at `i` and advances `i`; bad bytes give U+FFFD.
uint32_t NextCodepoint(const std::string& text, size_t& i);

} // namespace vexlo::render
