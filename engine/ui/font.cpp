/*
 * Loads a TrueType font through stb_truetype and answers layout questions in em sizes. LoadFile
 * reads the bytes and hands them to LoadMemory, which builds a complete Impl aside and swaps it in
 * only on success. The metric methods then convert font units to the caller's size through
 * unitsPerEm, or use the fixed fallback ratios while no Impl exists. The parsed font info points
 * into the byte vector, so both must be replaced together.
 */
#include "engine/ui/font.h"

#include "engine/log/log.h"
#include "engine/storage/data_path.h"
#include "engine/ui/utf8.h"

#include <stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>

namespace vx {
namespace {
// Stand-in metrics, close to DejaVu Sans's so a missing font changes little.
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackAscent = 0.93f;
constexpr float kFallbackDescent = -0.24f;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
} // namespace

struct Font::Impl
{
    stbtt_fontinfo info{};
    // Font units in one em: at 2048, an advance of 1024 units at size 16 measures 1024 * 16 / 2048
    // = 8.
    float unitsPerEm = 1; // 1 / (scale for an em of 1)
    int ascent = 0, descent = 0, lineGap = 0;
    // Filled once by LoadMemory, so measuring ASCII text needs no glyph lookup.
    std::array<int, 128> asciiAdvance{}; // font units
};

Font::Font() = default;
Font::~Font() = default;

Font& Font::Default()
{
    static Font font;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed load is neither repeated nor logged again on later
        // calls.
        tried = true;
        if (!font.LoadFile(DataPath("fonts/DejaVuSans.ttf")) && !font.LoadFile(kSystemFont))
            Log::Error("Font: DejaVuSans.ttf is in neither the data directory nor the system fonts; "
                       "text uses fixed advances");
    }
    return font;
}

bool Font::LoadFile(const std::string& filePath)
{
    std::ifstream in(filePath, std::ios::binary);
    // An unopenable file fails without a log entry, which lets Default try the next path quietly;
    // unusable content is logged by LoadMemory.
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadMemory(std::move(bytes), filePath);
}

bool Font::LoadMemory(std::vector<unsigned char> bytes, std::string name)
{
    auto fresh = std::make_unique<Impl>();
    // Index 0 picks the first font of a collection. Empty input takes the error path without stb
    // touching the buffer.
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&fresh->info, bytes.data(), offset)) {
        Log::ErrorFormat("Font: '{0}' is not a TrueType font", name);
        return false;
    }
    data = std::move(bytes);
    // stbtt keeps a pointer into the bytes; re-point it after the move (same buffer).
    stbtt_InitFont(&fresh->info, data.data(), offset);
    fresh->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&fresh->info, 1.0f);
    stbtt_GetFontVMetrics(&fresh->info, &fresh->ascent, &fresh->descent, &fresh->lineGap);
    for (int c = 0; c < 128; ++c) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&fresh->info, c, &advance, &bearing);
        fresh->asciiAdvance[size_t(c)] = advance;
    }
    impl = std::move(fresh);
    path = std::move(name);
    return true;
}

bool Font::isLoaded() const
{
    return impl != nullptr;
}

float Font::Advance(uint32_t cp, float size) const
{
    // Without a font a newline is zero wide and any other code point is 0.6 em, so 12 at size 20.
    if (!impl) return cp == '\n' ? 0 : kFallbackAdvance * size;
    int advance = 0;
    if (cp < 128) {
        advance = impl->asciiAdvance[cp];
    } else {
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&impl->info, int(cp), &advance, &bearing);
    }
    return float(advance) * size / impl->unitsPerEm;
}

float Font::Kerning(uint32_t left, uint32_t right, float size) const
{
    if (!impl) return 0;
    return float(stbtt_GetCodepointKernAdvance(&impl->info, int(left), int(right))) * size / impl->unitsPerEm;
}

float Font::Ascent(float size) const
{
    return impl ? float(impl->ascent) * size / impl->unitsPerEm : kFallbackAscent * size;
}

float Font::Descent(float size) const
{
    return impl ? float(impl->descent) * size / impl->unitsPerEm : kFallbackDescent * size;
}

float Font::LineHeight(float size) const
{
    // Descent is negative, so subtracting it adds its depth: 0.93 + 0.24 gives 1.17 em.
    if (!impl) return (kFallbackAscent - kFallbackDescent) * size;
    return float(impl->ascent - impl->descent + impl->lineGap) * size / impl->unitsPerEm;
}

float Font::MeasureWidth(std::string_view text, float size) const
{
    float width = 0;
    // Zero stands for no previous code point, so the first one gets no kerning.
    uint32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        // DecodeUtf8 moves i past the bytes it reads, which is what advances this loop.
        const uint32_t cp = DecodeUtf8(text, i);
        if (previous) width += Kerning(previous, cp, size);
        width += Advance(cp, size);
        previous = cp;
    }
    return width;
}

} // namespace vx
