#pragma once
// Text: a string laid out in its RectTransform with the font's real glyph metrics.
//
// Layout contract (what a renderer must reproduce; Layout() gives it ready-made):
// - the string is split at '\n'; with Wrap, a paragraph breaks at the last space that keeps
//   the line within the rectangle's width (the spaces at a break belong to no line), and a
//   single word wider than the rectangle breaks between characters;
// - a glyph's pen position is the previous pen position plus the previous glyph's advance
//   plus the kerning between the two;
// - lines are LineHeight * lineSpacing apart; the block of lines (first ascent to last
//   descent) is aligned vertically, each line horizontally (trailing spaces not counted);
// - with Truncate, lines that do not fit the rectangle's height are dropped.
// Coordinates are canvas units in the RectTransform's local frame (origin at the pivot,
// y up): line x is where the first pen position is, baseline its y.

#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vx {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGlyph
{
    uint32_t codePoint = 0;
    float x = 0; // pen position from the line's x
    float advance = 0;
};

struct TextLine
{
    std::string text;
    float x = 0;
    float baseline = 0;
    float width = 0; // without trailing spaces
    std::vector<TextGlyph> glyphs;
};

struct TextLayout
{
    std::vector<TextLine> lines;
    float fontSize = 0; // after best fit
    float lineHeight = 0;
    float ascent = 0;
    float descent = 0;
};

class Text : public Graphic
{
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    float lineSpacing = 1;
    /// Shrinks (or grows) the size within [min, max] to the largest that fits the rectangle.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    Font* font = nullptr; // null: Font::Default()

    UIDrawKind drawKind() const override { return UIDrawKind::Text; }
    Font& usedFont() const;

    /// The layout in the current rectangle (cached until an input changes).
    const TextLayout& Layout() const;
    /// Width of the widest paragraph without wrapping.
    float preferredWidth() const;
    /// Height of the wrapped block at the current width and size.
    float preferredHeight() const;

    /// Multiplies every text's size (the player's larger-text choice; 1 as designed, at least
    /// 1). A text grows by it only as far as its whole text still fits its rectangle with no
    /// word broken, and never below its designed size, so a larger text never overflows a box
    /// it fitted.
    static void SetSizeMultiplier(float multiplier);
    static float sizeMultiplier();

    /// Lays out any string in a box of the given size (origin at the box's bottom-left).
    static TextLayout LayoutString(const std::string& text, const Font& font, float fontSize, Vector2 boxSize,
                                   TextAnchor alignment, HorizontalWrapMode wrap, VerticalWrapMode vertical,
                                   float lineSpacing);

private:
    // Everything the layout depends on but the text, which is compared on its own: building
    // a key must not copy a long text on every lookup.
    struct CacheKey
    {
        const Font* font = nullptr;
        float fontSize = 0;
        float width = 0, height = 0, pivotX = 0, pivotY = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Overflow;
        float lineSpacing = 1;
        bool bestFit = false;
        int minSize = 0, maxSize = 0;
        float multiplier = 1;
        bool operator==(const CacheKey&) const = default;
    };
    mutable CacheKey cachedKey;
    mutable std::string cachedText;
    mutable TextLayout cached;
    mutable bool cacheValid = false;
};

} // namespace vx
