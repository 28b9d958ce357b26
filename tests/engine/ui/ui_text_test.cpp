// Text measured with DejaVu Sans's real metrics; line breaking, alignment and best fit.
#include "ui_fixture.h"

namespace vx::test {
namespace {

// Lays out text with the default font and compares the result with measurements taken from the
// same font, so most expected numbers follow its metrics. Label gives each text its own canvas and
// a box in canvas units; tests set fields on the Text and call Layout again, with no frame needed
// in between. The y axis points up, so baselines fall from line to line. The last test checks the
// draw list, where sizes and positions are in screen pixels.
class UIText : public UIFixture
{
protected:
    Text& Label(float width, float height, std::string s)
    {
        GameObject& canvas = Canvas();
        GameObject& g = UI::CreateElement("Label", canvas.transform());
        g.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {width, height});
        Text& t = g.AddComponent<Text>();
        t.text = std::move(s);
        t.fontSize = 40;
        return t;
    }
};

TEST_F(UIText, MeasuresWithTheFontsRealAdvances)
{
    Font& font = Font::Default();
    ASSERT_TRUE(font.isLoaded()) << "data/fonts/DejaVuSans.ttf should load";
    const float www = font.MeasureWidth("WWW", 40);
    const float iii = font.MeasureWidth("iii", 40);
    EXPECT_GT(iii, 0);
    EXPECT_GT(www, 2.5f * iii) << "proportional, not fixed advances";
    // Metrics scale linearly with the size; the line is taller than the em.
    EXPECT_NEAR(font.MeasureWidth("WWW", 80), 2 * www, 1e-3f);
    EXPECT_GT(font.LineHeight(40), 40);
    EXPECT_GT(font.Ascent(40), 0);
    EXPECT_LT(font.Descent(40), 0);
    // The name has three code points, with ë as the single glyph 0xEB, so its width is three
    // advances and two kerning pairs.
    EXPECT_NEAR(font.MeasureWidth("Zoë", 40),
                font.Advance('Z', 40) + font.Kerning('Z', 'o', 40) + font.Advance('o', 40) +
                    font.Kerning('o', 0xEB, 40) + font.Advance(0xEB, 40),
                1e-3f);
}

TEST_F(UIText, WrapsAtSpacesAndBreaksLongWords)
{
    Font& font = Font::Default();
    // One unit of slack keeps rounding from pushing the first line over; the next word does not
    // fit.
    const float fits = font.MeasureWidth("Hello world", 40) + 1;
    Text& t = Label(fits, 500, "Hello world again");
    const TextLayout& l = t.Layout();
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[0].text, "Hello world");
    EXPECT_EQ(l.lines[1].text, "again");
    // The space at the break belongs to neither line and adds nothing to the width.
    EXPECT_NEAR(l.lines[0].width, fits - 1, 1e-3f);
    EXPECT_NEAR(l.lines[0].baseline - l.lines[1].baseline, font.LineHeight(40), 1e-3f);
    // Upper-left: the first line starts at the rectangle's left, one ascent below the top.
    const Rect r = t.rectTransform()->rect();
    EXPECT_NEAR(l.lines[0].x, r.xMin(), 1e-3f);
    EXPECT_NEAR(l.lines[0].baseline, r.yMax() - font.Ascent(40), 1e-3f);

    // These words would fit on one line, so the second line comes from the newline.
    t.text = "Hello\nworld";
    EXPECT_EQ(t.Layout().lines.size(), 2u);
    t.text = "Incomprehensibilities";
    ASSERT_GT(t.Layout().lines.size(), 1u) << "a word wider than the box breaks";
    for (const TextLine& line : t.Layout().lines)
        EXPECT_LE(line.width, fits + 1e-3f);

    t.horizontalOverflow = HorizontalWrapMode::Overflow;
    t.text = "Hello world again";
    EXPECT_EQ(t.Layout().lines.size(), 1u);
    EXPECT_NEAR(t.preferredWidth(), font.MeasureWidth("Hello world again", 40), 1e-3f);
}

TEST_F(UIText, AlignsTruncatesAndFits)
{
    Font& font = Font::Default();
    Text& t = Label(600, 100, "Score");
    const Rect r = t.rectTransform()->rect();
    const float w = font.MeasureWidth("Score", 40);
    // Descent is negative, so subtracting it gives the full height of a line.
    const float block = font.Ascent(40) - font.Descent(40);
    t.alignment = TextAnchor::MiddleCenter;
    EXPECT_NEAR(t.Layout().lines[0].x, r.xMin() + (600 - w) / 2, 1e-3f);
    // The block's top is half its height above the centre, and the baseline is one ascent below
    // that.
    EXPECT_NEAR(t.Layout().lines[0].baseline, r.center().y + block / 2 - font.Ascent(40), 1e-3f);
    t.alignment = TextAnchor::LowerRight;
    EXPECT_NEAR(t.Layout().lines[0].x, r.xMax() - w, 1e-3f);
    EXPECT_NEAR(t.Layout().lines[0].baseline, r.yMin() - font.Descent(40), 1e-3f);

    t.text = "one\ntwo\nthree";
    t.verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_EQ(t.Layout().lines.size(), 2u) << "100 units hold two lines of 46.6";
    t.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(t.Layout().lines.size(), 3u);

    t.resizeTextForBestFit = true;
    t.resizeTextMinSize = 8;
    t.resizeTextMaxSize = 60;
    // At size 40 three lines need about 3 x 46.6 = 139.8 units and the box has 100, so the size
    // must fall to roughly 40 x 100 / 139.8 = 28.6 or less.
    const TextLayout& fit = t.Layout();
    EXPECT_LT(fit.fontSize, 40);
    EXPECT_GE(fit.fontSize, 8);
    // Three lines take two line steps plus the ascent of the first and the descent of the last.
    EXPECT_LE(2 * fit.lineHeight + fit.ascent - fit.descent, 100 + 1e-3f);
}

// The larger-text multiplier: a text grows as far as its box allows, never past the multiplied
// size and never below its designed size, and is back to the designed layout at 1.
TEST_F(UIText, SizeMultiplierGrowsATextOnlyAsFarAsItsBoxHolds)
{
    Font& font = Font::Default();
    Text& roomy = Label(600, 200, "Score");
    // Half a unit of slack lets size 48 fit, while size 49 would be about 2 % wider and overflow.
    Text& snug = Label(font.MeasureWidth("Score", 48) + 0.5f, 200, "Score");
    Text& tight = Label(font.MeasureWidth("Score", 30), 200, "Score"); // overflows as designed
    Text& wrapped = Label(300, 120, "Cut in front of a bigger snake");
    wrapped.horizontalOverflow = HorizontalWrapMode::Wrap;
    // The multiplier is static and reaches texts that already exist, so the designed size is read
    // before it changes.
    const float wrappedDesigned = wrapped.Layout().fontSize;

    Text::SetSizeMultiplier(1.5f);
    EXPECT_EQ(roomy.Layout().fontSize, 60);
    EXPECT_EQ(snug.Layout().fontSize, 48) << "the largest size whose line fits the width";
    EXPECT_EQ(tight.Layout().fontSize, 40) << "never below the designed size";
    const TextLayout& w = wrapped.Layout();
    EXPECT_GE(w.fontSize, wrappedDesigned);
    EXPECT_LE(float(w.lines.size() - 1) * w.lineHeight + w.ascent - w.descent, 120 + 1e-3f);

    Text::SetSizeMultiplier(0.5f);
    EXPECT_EQ(Text::sizeMultiplier(), 1) << "text is never made smaller than designed";
    Text::SetSizeMultiplier(1);
    EXPECT_EQ(roomy.Layout().fontSize, 40);
    EXPECT_EQ(snug.Layout().fontSize, 40);
}

TEST_F(UIText, DrawListCarriesTextAndImagesInPixels)
{
    Screen::SetSize(720, 1280); // canvas scale 2/3
    GameObject& canvas = Canvas();
    Image& bg = UI::CreateImage("Background", canvas.transform());
    bg.sprite = "ui/panel";
    bg.type = ImageType::Filled;
    // Past full; the draw item carries it clamped to 1.
    bg.fillAmount = 1.5f;
    CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Text& t = UI::CreateText("Title", canvas.transform(), "Vexlo");
    t.fontSize = 60;
    t.color = Color{1, 1, 0, 1};
    GameObject& hidden = UI::CreateElement("Hidden", canvas.transform());
    hidden.AddComponent<Text>().text = "never";
    hidden.SetActive(false);

    std::vector<UIDrawItem> items;
    UI::CollectDrawList(items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].objectName, "Background");
    EXPECT_EQ(items[0].sprite, "ui/panel");
    EXPECT_EQ(items[0].fillAmount, 1.0f);
    EXPECT_NEAR(items[0].color.a, 0.5f, 1e-6f);
    EXPECT_EQ(items[0].screenRect, (Rect{0, 0, 720, 1280}));
    const UIDrawItem& title = items[1];
    EXPECT_EQ(title.kind, UIDrawKind::Text);
    // 60 canvas units at scale 2/3 are 40 pixels.
    EXPECT_NEAR(title.fontSizePixels, 40, 1e-3f);
    ASSERT_EQ(title.lines.size(), 1u);
    EXPECT_NEAR(title.lines[0].width, Font::Default().MeasureWidth("Vexlo", 40), 1e-2f);
    EXPECT_NEAR(title.lines[0].baseline, 1280 - Font::Default().Ascent(40), 1e-2f);

    std::vector<VisibleText> texts;
    UI::CollectVisibleTexts(texts);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Vexlo");
    EXPECT_EQ(texts[0].canvasName, "Canvas");
    group.alpha = 0;
    // The vector still holds Vexlo from the first call, so an empty result also shows that old
    // entries are cleared.
    UI::CollectVisibleTexts(texts);
    EXPECT_TRUE(texts.empty());
}

} // namespace
} // namespace vx::test
