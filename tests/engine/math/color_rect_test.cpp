/*
 * Pins down colour conversion, hex text and arithmetic, and the edge rules of rectangles. Known
 * values are checked first, then conversions are run there and back to show that nothing is lost
 * beyond rounding. The tests share no state.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/rect.h"

using vx::Color;
using vx::Rect;
using vx::Vector2;

TEST(MathColor, HsvConversionsRoundTrip)
{
    EXPECT_EQ(Color::HSVToRGB(0, 1, 1), Color::red());
    EXPECT_EQ(Color::HSVToRGB(1.0f / 3.0f, 1, 1), Color::green());
    EXPECT_EQ(Color::HSVToRGB(2.0f / 3.0f, 1, 1), Color::blue());
    // Hue is cyclic, so 1 gives the same red as 0.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red());
    // With saturation 0 the hue has no effect and the value alone sets the grey.
    EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.5f), Color::gray());
    // Black and the greys have no hue of their own, yet they must still produce one in [0, 1) and
    // convert back unchanged.
    const Color table[] = {Color(0.2f, 0.4f, 0.6f), Color(0.9f, 0.1f, 0.3f), Color(0.5f, 0.5f, 0.1f),
                           Color(0, 0, 0),          Color(1, 1, 1),          Color(0.3f, 0.8f, 0.8f)};
    for (const Color& c : table) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0.0f);
        EXPECT_LT(h, 1.0f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f) << c;
        EXPECT_NEAR(back.g, c.g, 1e-5f) << c;
        EXPECT_NEAR(back.b, c.b, 1e-5f) << c;
    }
}

TEST(MathColor, HexParsingAndFormatting)
{
    bool ok = false;
    EXPECT_EQ(Color::FromHex("#FF8000", ok), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Color::FromHex("#11223344", ok), Color(17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 68 / 255.0f));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Color::FromHex("#abcdef", ok).ToHex(false), "#ABCDEF");
    for (const char* bad : {"FF8000", "#FF80", "#GG0000", "", "#", "#FF800", "#FF8000FF00"}) {
        Color::FromHex(bad, ok);
        EXPECT_FALSE(ok) << bad;
    }
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5, then 128 = 80 hex, and 0.25 gives
    // 63.75, then 64 = 40 hex.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).ToHex(), "#FF800040");
    EXPECT_EQ(Color(2, -1, 0).ToHex(), "#FF0000FF");
    // The first ToHex rounds to 8 bits; parsing and formatting again must not drift any further.
    EXPECT_EQ(Color::FromHex(Color(0.1f, 0.7f, 0.3f, 0.9f).ToHex(), ok).ToHex(),
              Color(0.1f, 0.7f, 0.3f, 0.9f).ToHex());
}

TEST(MathColor, ArithmeticIsPerChannelIncludingAlpha)
{
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * 0.5f, Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.5f, 0.25f, 0.1f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 3), Color::white());
    // Both alphas are 1, so extrapolating to t = 2 doubles the grey to 1 and leaves alpha at 1.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color(0.5f, 0.5f, 0.5f), 2), Color::white());
}

TEST(MathRect, ContainsIsHalfOpenAndTouchingRectsDoNotOverlap)
{
    const Rect r(1, 2, 4, 3);
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));
    EXPECT_TRUE(r.Contains(Vector2(4.99f, 4.99f)));
    EXPECT_FALSE(r.Contains(Vector2(5, 3)));
    EXPECT_FALSE(r.Contains(Vector2(3, 5)));
    EXPECT_FALSE(r.Contains(Vector2(0.99f, 3)));
    EXPECT_TRUE(r.Overlaps(Rect(4, 4, 2, 2)));
    // This rect starts at x = 5, exactly where r ends, so the two share an edge but no area.
    EXPECT_FALSE(r.Overlaps(Rect(5, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(-3, 0, 1, 1)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), r);
}
