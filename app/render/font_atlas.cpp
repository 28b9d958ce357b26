/*
 * Turns font outlines into signed distance fields packed in one single-channel atlas, and decodes
 * the UTF-8 text that asks for them. Init loads a font, bakes printable ASCII and creates the
 * texture. Get bakes other glyphs on demand into pixels and marks them dirty; TakeChanges copies
 * the pixels out without touching GL, and Upload sends such a copy to the texture with the context
 * current.
 */
#include "app/render/font_atlas.h"

#include "engine/log/log.h"
#include "engine/storage/data_path.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// Private copy of the rasteriser: the engine may compile its own for glyph metrics.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wcast-qual"
#endif
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#ifndef VEXLO_DATA_DIR
#define VEXLO_DATA_DIR "data"
#endif

namespace vexlo::render {

// stb_truetype keeps a pointer to the font bytes instead of copying them, so fontData must stay
// unchanged for as long as this is used.
struct FontAtlas::FontInfo
{
    stbtt_fontinfo font;
};

namespace {

bool ReadFile(const std::string& path, std::vector<unsigned char>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file counts as unreadable, so Init moves on to its next candidate.
    return !out.empty();
}

} // namespace

// Decodes one UTF-8 sequence at i and moves i past it. C3 A9 has one extra byte: 0xC3 & 0x1F is 3,
// and 3 << 6 | 0x29 gives 0xE9. Malformed input yields 0xFFFD, and i still advances, so a loop
// over the text ends. Callers keep i below text.size(); at the end it would return 0.
uint32_t NextCodepoint(const std::string& text, size_t& i)
{
    // Reading past the end gives 0, which is no continuation byte, so a sequence cut short fails
    // the check below.
    auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    unsigned c = byte(i);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned b = byte(i + size_t(k));
        if ((b & 0xC0) != 0x80) {
            // Stops at the offending byte, which may start a character of its own: C3 41 gives
            // 0xFFFD, then 'A'.
            i += size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

FontAtlas::~FontAtlas()
{
    // glDeleteTextures is a loaded pointer and is null if GL never was loaded.
    if (tex && glDeleteTextures) glDeleteTextures(1, &tex);
    delete info;
}

bool FontAtlas::Init(const std::vector<unsigned char>& fontBytes, std::string& error)
{
    // The data directory is found at run time (beside the binary, installed, or the page's
    // preloaded package), so no build path is needed to find the font.
    const std::string candidates[] = {vx::DataPath("fonts/DejaVuSans.ttf"),
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    fontData = fontBytes;
    bool loaded = !fontData.empty();
    for (const auto& path : candidates)
        if (!loaded && ReadFile(path, fontData)) loaded = true;
    info = new FontInfo();
    if (!loaded ||
        !stbtt_InitFont(&info->font, fontData.data(), stbtt_GetFontOffsetForIndex(fontData.data(), 0))) {
        error = "no readable font at " + candidates[0] + " or " + candidates[1];
        return false;
    }
    scale = stbtt_ScaleForMappingEmToPixels(&info->font, kBaseSize);

    pixels.assign(size_t(size) * size_t(size), 0);
    // Baked before the texture exists, so the first upload already carries these glyphs and dirty
    // can be cleared.
    for (uint32_t c = 32; c < 127; ++c)
        Get(c);
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
    dirty = false;
    return true;
}

bool FontAtlas::Bake(uint32_t codepoint, Glyph& out)
{
    int glyph = stbtt_FindGlyphIndex(&info->font, int(codepoint));
    // Index 0 means the font lacks the character. A space goes on regardless, as only its advance
    // is needed.
    if (glyph == 0 && codepoint != ' ') return false;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info->font, glyph, &advance, &bearing);
    out.advance = float(advance) * scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // The outline itself maps to 128, and values fall to 0 at kSpread pixels outside it; halfway
    // out they are 64.
    unsigned char* sdf = stbtt_GetGlyphSDF(&info->font, scale, glyph, kSpread, 128, 128.0f / float(kSpread),
                                           &w, &h, &xoff, &yoff);
    // No outline to draw, as for a space: the glyph still succeeds and moves the pen by its
    // advance.
    if (!sdf) {
        out.visible = false;
        return true;
    }
    // Glyphs fill rows from left to right, and a new row starts below the tallest glyph of the
    // last: from y 1 with height 30 it goes to 32. The one-pixel gaps keep linear filtering from
    // picking up a neighbour.
    if (penX + w + 1 > size) {
        penX = 1;
        penY += rowHeight + 1;
        rowHeight = 0;
    }
    if (penY + h + 1 > size) {
        stbtt_FreeSDF(sdf, nullptr);
        // `full` only limits the warning to one; later glyphs are still tried, and a smaller one
        // may fit.
        if (!full) vx::Log::Warning("vexlo: the font atlas is full; later glyphs show as '?'");
        full = true;
        return false;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(penY + y) * size_t(size) + size_t(penX + x)] = sdf[y * w + x];
    stbtt_FreeSDF(sdf, nullptr);
    out.x0 = float(xoff);
    out.y0 = float(yoff);
    out.x1 = float(xoff + w);
    out.y1 = float(yoff + h);
    out.u0 = float(penX) / float(size);
    out.v0 = float(penY) / float(size);
    out.u1 = float(penX + w) / float(size);
    out.v1 = float(penY + h) / float(size);
    out.visible = true;
    penX += w + 1;
    rowHeight = std::max(rowHeight, h);
    dirty = true;
    return true;
}

// Each result is cached, failures included, so a codepoint is baked at most once. Init has to run
// first, or a blank entry is what gets cached.
const Glyph& FontAtlas::Get(uint32_t codepoint)
{
    auto it = glyphs.find(codepoint);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    if (!info || !Bake(codepoint, g)) {
        // A failed glyph gets a copy of '?'. If '?' itself fails, it is stored as it stands, which
        // ends the recursion.
        if (codepoint != '?') return glyphs[codepoint] = Get('?');
    }
    return glyphs[codepoint] = g;
}

bool FontAtlas::TakeChanges(std::vector<unsigned char>& out)
{
    if (!dirty) return false;
    // A full copy, so glyphs baked later do not alter what is waiting for Upload.
    out.assign(pixels.begin(), pixels.end());
    dirty = false;
    return true;
}

void FontAtlas::Upload(const std::vector<unsigned char>& atlas)
{
    // The size check keeps glTexSubImage2D from reading past the end of a short buffer.
    if (!tex || atlas.size() != size_t(size) * size_t(size)) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
}

} // namespace vexlo::render
