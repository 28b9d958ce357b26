#pragma once
// Font: glyph metrics of a TrueType font, so headless layout equals what a front end draws.
// Sizes are em sizes in the caller's units (canvas units or pixels): every metric scales
// linearly with them. A renderer builds its atlas from bytes() and places glyphs with the
// same Advance / Kerning calls.
//
// The default font is DejaVu Sans from the data directory (fonts/DejaVuSans.ttf), else the
// system copy. When neither loads, one error is logged and a fixed-advance stand-in is
// used, so text still lays out.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class Font
{
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The game's font, loaded on first use.
    static Font& Default();

    /// False when the file cannot be read, or (logged) is not a font; the font is then unchanged.
    bool LoadFile(const std::string& path);
    bool LoadMemory(std::vector<unsigned char> bytes, std::string name = "memory");
    /// True with real glyph metrics, false for the fixed-advance stand-in.
    bool isLoaded() const;
    const std::string& sourcePath() const { return path; }
    const std::vector<unsigned char>& bytes() const { return data; }

    /// Horizontal advance of one code point.
    float Advance(uint32_t codePoint, float fontSize) const;
    /// Extra advance between two neighbours (usually <= 0).
    float Kerning(uint32_t left, uint32_t right, float fontSize) const;
    /// Above the baseline (positive).
    float Ascent(float fontSize) const;
    /// Below the baseline (negative).
    float Descent(float fontSize) const;
    /// Baseline to baseline.
    float LineHeight(float fontSize) const;
    /// Advances and kerning of a UTF-8 string on one line.
    float MeasureWidth(std::string_view text, float fontSize) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::vector<unsigned char> data;
    std::string path;
};

} // namespace vx
