/*
 * Decodes a UTF-8 string into code points, breaks it into ranges, and turns each range into a
 * positioned line of glyphs. LayoutOnce does this for one font size with the origin at the box's
 * bottom-left. Layout runs it directly, or searches over sizes for best fit or enlarged text, then
 * shifts the result into the element's pivot-based frame and caches it. The preferred sizes are
 * measured afresh through LayoutString and leave the cache alone.
 */
#include "engine/ui/text.h"

#include "engine/scene/game_object.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"

#include <cmath>
#include <limits>

namespace vx {
namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();
float textSizeMultiplier = 1;
// Tolerance in canvas units for every fit test, so rounding in summed advances does not wrap or
// reject text that exactly fills its box.
constexpr float kFitSlack = 1e-3f;

struct CodePoint
{
    uint32_t cp;
    size_t begin, end; // bytes
};

struct Range
{
    size_t from, to; // code points
};

// Greedy breaking of one paragraph [from, to) at spaces, or between characters for a word
// wider than the line.
void BreakParagraph(const std::vector<CodePoint>& cps, size_t from, size_t to, const Font& font, float size,
                    float maxWidth, std::vector<Range>& out)
{
    size_t lineStart = from;
    for (;;) {
        float width = 0;
        uint32_t previous = 0;
        // spaceStart is the start of the current run of spaces. breakEnd and breakNext hold the
        // latest usable break: where the line would end and where the next would begin, with the
        // spaces between them dropped.
        size_t spaceStart = kNone, breakEnd = kNone, breakNext = kNone;
        size_t i = lineStart;
        bool broke = false;
        for (; i < to; ++i) {
            const uint32_t cp = cps[i].cp;
            const float advance =
                font.Advance(cp, size) + (previous ? font.Kerning(previous, cp, size) : 0.0f);
            previous = cp;
            // Spaces add width but are never tested against the limit, so trailing spaces cannot
            // force a break.
            if (cp == ' ') {
                if (spaceStart == kNone) spaceStart = i;
                width += advance;
                continue;
            }
            if (spaceStart != kNone) {
                // Spaces at the very start of a line offer no break, since breaking there would
                // emit an empty line.
                if (spaceStart > lineStart) {
                    breakEnd = spaceStart;
                    breakNext = i;
                }
                spaceStart = kNone;
            }
            // Requiring i > lineStart puts at least one character on each line, so the loop
            // advances even when a glyph is wider than the box. With advances of 10 and width 50,
            // "aa bb cc" breaks at the first c into "aa bb" and "cc".
            if (width + advance > maxWidth + kFitSlack && i > lineStart) {
                if (breakNext != kNone) {
                    out.push_back({lineStart, breakEnd});
                    lineStart = breakNext;
                } else {
                    out.push_back({lineStart, i});
                    lineStart = i;
                }
                broke = true;
                break;
            }
            width += advance;
        }
        if (!broke) {
            // The remainder is the last line. An empty paragraph arrives here at once and yields
            // an empty range, which keeps blank lines.
            out.push_back({lineStart, to});
            return;
        }
    }
}

TextLine BuildLine(const std::string& text, const std::vector<CodePoint>& cps, Range r, const Font& font,
                   float size)
{
    TextLine line;
    float pen = 0;
    uint32_t previous = 0;
    for (size_t i = r.from; i < r.to; ++i) {
        const uint32_t cp = cps[i].cp;
        if (previous) pen += font.Kerning(previous, cp, size);
        TextGlyph g{cp, pen, font.Advance(cp, size)};
        line.glyphs.push_back(g);
        pen += g.advance;
        // Only non-space glyphs extend the width, so trailing spaces keep their glyphs but do not
        // affect alignment.
        if (cp != ' ') line.width = g.x + g.advance;
        previous = cp;
    }
    // Byte offsets recorded while decoding cut the original string without splitting a multi-byte
    // character.
    if (r.to > r.from) line.text = text.substr(cps[r.from].begin, cps[r.to - 1].end - cps[r.from].begin);
    return line;
}

float BlockHeight(size_t lines, const TextLayout& l)
{
    // Line spacing applies only between baselines. Three lines with line height 20, ascent 15 and
    // descent -4 take 2 * 20 + 19 = 59.
    return lines == 0 ? 0.0f : float(lines - 1) * l.lineHeight + l.ascent - l.descent;
}

bool Fits(const TextLayout& l, size_t totalLines, Vector2 box)
{
    // A layout that lost lines to truncation does not count as fitting.
    if (l.lines.size() < totalLines) return false;
    if (BlockHeight(l.lines.size(), l) > box.y + kFitSlack) return false;
    for (const TextLine& line : l.lines)
        if (line.width > box.x + kFitSlack) return false;
    return true;
}

// Every word (a run without spaces or line breaks) is at most `width` wide: a text grown for
// legibility must not have a word broken between characters.
bool WordsFit(const std::string& text, const Font& font, float size, float width)
{
    size_t start = 0;
    // Runs one step past the end to close the last word. Comparing bytes works because UTF-8 never
    // uses ASCII values inside a multi-byte character.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text[i] != '\n') continue;
        if (i > start &&
            font.MeasureWidth(std::string_view(text).substr(start, i - start), size) > width + kFitSlack)
            return false;
        start = i + 1;
    }
    return true;
}

// Breaks and places; `totalLines` receives the line count before truncation.
TextLayout LayoutOnce(const std::string& text, const Font& font, float size, Vector2 box,
                      TextAnchor alignment, HorizontalWrapMode wrap, VerticalWrapMode vertical,
                      float lineSpacing, size_t& totalLines)
{
    TextLayout layout;
    layout.fontSize = size;
    layout.lineHeight = font.LineHeight(size) * lineSpacing;
    layout.ascent = font.Ascent(size);
    layout.descent = font.Descent(size);

    std::vector<CodePoint> cps;
    for (size_t i = 0; i < text.size();) {
        const size_t begin = i;
        const uint32_t cp = DecodeUtf8(text, i);
        cps.push_back({cp, begin, i});
    }
    const float maxWidth = wrap == HorizontalWrapMode::Wrap ? box.x : std::numeric_limits<float>::infinity();
    std::vector<Range> ranges;
    size_t paragraphStart = 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        // The end of the text closes a paragraph just as a line break does, so "a\n" gives two
        // lines, the second empty.
        if (i == cps.size() || cps[i].cp == '\n') {
            BreakParagraph(cps, paragraphStart, i, font, size, maxWidth, ranges);
            paragraphStart = i + 1;
        }
    }
    // Empty text would otherwise count as one blank line.
    if (text.empty()) ranges.clear();
    totalLines = ranges.size();

    size_t shown = ranges.size();
    if (vertical == VerticalWrapMode::Truncate) {
        const float first = layout.ascent - layout.descent;
        size_t fit = 0;
        // The first line needs ascent minus descent, each further one a line height. With box
        // height 50, first 19 and line height 20, floor(31 / 20) + 1 = 2 lines are shown.
        if (box.y + kFitSlack >= first)
            fit = layout.lineHeight > 0
                      ? size_t(std::floor((box.y - first + kFitSlack) / layout.lineHeight)) + 1
                      : shown;
        if (fit < shown) shown = fit;
    }
    const float block = BlockHeight(shown, layout);
    // Relies on TextAnchor listing left, center, right for each row from the top: MiddleRight is
    // 5, so column 2 and row 1.
    const int column = int(alignment) % 3;
    const int row = int(alignment) / 3;
    // Top edge of the block, measured up from the box's bottom. For box height 100 and block 40 it
    // is 100, 70 or 40 for upper, middle and lower.
    const float top = row == 0 ? box.y : row == 1 ? (box.y + block) * 0.5f : block;
    for (size_t k = 0; k < shown; ++k) {
        TextLine line = BuildLine(text, cps, ranges[k], font, size);
        line.x = column == 0 ? 0.0f : column == 1 ? (box.x - line.width) * 0.5f : box.x - line.width;
        line.baseline = top - layout.ascent - float(k) * layout.lineHeight;
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

} // namespace

TextLayout Text::LayoutString(const std::string& text, const Font& font, float fontSize, Vector2 box,
                              TextAnchor alignment, HorizontalWrapMode wrap, VerticalWrapMode vertical,
                              float lineSpacing)
{
    size_t total = 0;
    return LayoutOnce(text, font, fontSize, box, alignment, wrap, vertical, lineSpacing, total);
}

void Text::SetSizeMultiplier(float multiplier)
{
    // NaN, infinity and anything up to 1 become 1, so the multiplier never shrinks text.
    textSizeMultiplier = std::isfinite(multiplier) && multiplier > 1 ? multiplier : 1.0f;
}

float Text::sizeMultiplier()
{
    return textSizeMultiplier;
}

Font& Text::usedFont() const
{
    return font ? *font : Font::Default();
}

const TextLayout& Text::Layout() const
{
    const RectTransform* rt = GetComponent<RectTransform>();
    const Rect r = rt ? rt->rect() : Rect{};
    // The rectangle's offset is part of the key because the cached lines already include it.
    CacheKey key{&usedFont(),
                 float(fontSize),
                 r.width,
                 r.height,
                 r.x,
                 r.y,
                 alignment,
                 horizontalOverflow,
                 verticalOverflow,
                 lineSpacing,
                 resizeTextForBestFit,
                 resizeTextMinSize,
                 resizeTextMaxSize,
                 textSizeMultiplier};
    // The string is compared last, and only when the cheaper key already matches.
    if (cacheValid && key == cachedKey && text == cachedText) return cached;

    const Vector2 box{r.width, r.height};
    size_t total = 0;
    const float m = textSizeMultiplier;
    if (!resizeTextForBestFit && m == 1.0f) {
        cached = LayoutOnce(text, usedFont(), float(fontSize), box, alignment, horizontalOverflow,
                            verticalOverflow, lineSpacing, total);
    } else {
        // Largest size in [min, max] whose whole text fits; the minimum when none does. A larger
        // text multiplier is a best fit between the designed size and the multiplied one.
        const bool bestFit = resizeTextForBestFit;
        // Without best fit the search starts at the designed size: fontSize 14 with multiplier 1.5
        // tries 14 to 21.
        int lo = bestFit ? resizeTextMinSize : fontSize;
        int hi = int(std::lround(float(bestFit ? resizeTextMaxSize : fontSize) * m));
        if (hi < lo) hi = lo;
        int best = lo;
        // Binary search over whole sizes, treating a size that fails as a sign that larger ones
        // fail too. best starts at the minimum, which therefore stands when nothing fits.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            // Trials keep every line, so Fits measures the height of the whole text instead of a
            // truncated part.
            TextLayout trial = LayoutOnce(text, usedFont(), float(mid), box, alignment, horizontalOverflow,
                                          VerticalWrapMode::Overflow, lineSpacing, total);
            // Wrapping would split a long word into pieces that each pass the width test, so
            // growth by the multiplier checks whole words separately.
            const bool wordsWhole = m == 1.0f || horizontalOverflow != HorizontalWrapMode::Wrap ||
                                    WordsFit(text, usedFont(), float(mid), box.x);
            if (wordsWhole && Fits(trial, total, box)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        // Laid out again with the real vertical mode, since the minimum size may still overflow
        // and need truncating.
        cached = LayoutOnce(text, usedFont(), float(best), box, alignment, horizontalOverflow,
                            verticalOverflow, lineSpacing, total);
    }
    for (TextLine& line : cached.lines) {
        line.x += r.x;
        line.baseline += r.y;
    }
    cachedKey = key;
    cachedText = text;
    cacheValid = true;
    return cached;
}

float Text::preferredWidth() const
{
    // The zero box does no harm: both modes are Overflow and only line widths are read. Best fit
    // and the size multiplier are not applied.
    TextLayout l = LayoutString(text, usedFont(), float(fontSize), Vector2::zero(), TextAnchor::UpperLeft,
                                HorizontalWrapMode::Overflow, VerticalWrapMode::Overflow, lineSpacing);
    float widest = 0;
    for (const TextLine& line : l.lines)
        widest = Mathf::Max(widest, line.width);
    return widest;
}

float Text::preferredHeight() const
{
    const RectTransform* rt = GetComponent<RectTransform>();
    const float width = rt ? rt->rect().width : 0.0f;
    // Height 0 drops no lines because the vertical mode is Overflow; only the width affects
    // wrapping.
    TextLayout l = LayoutString(text, usedFont(), float(fontSize), Vector2{width, 0}, TextAnchor::UpperLeft,
                                horizontalOverflow, VerticalWrapMode::Overflow, lineSpacing);
    return BlockHeight(l.lines.size(), l);
}

} // namespace vx
