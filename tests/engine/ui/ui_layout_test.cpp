// Layout of rect transforms on phone screens of several sizes, the canvas scaler and the
// safe area.
#include "ui_fixture.h"

#include <cmath>

namespace vx::test {
namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h, float tol = 0.02f)
{
    EXPECT_NEAR(r.x, x, tol);
    EXPECT_NEAR(r.y, y, tol);
    EXPECT_NEAR(r.width, w, tol);
    EXPECT_NEAR(r.height, h, tol);
}

class UILayout : public UIFixture
{
};

struct ScreenCase
{
    int width, height;
    float scale; // geometric mean of the width and height ratios to 1080x1920
};

TEST_F(UILayout, ElementsKeepTheirPlaceOnEveryScreenSize)
{
    GameObject& canvas = Canvas();
    // A 400x100 bar hanging 50 units below the top centre.
    GameObject& bar = UI::CreateElement("Bar", canvas.transform());
    auto& barRect = *bar.GetComponent<RectTransform>();
    barRect.anchorMin = barRect.anchorMax = {0.5f, 1};
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {400, 100};
    barRect.SetAnchoredPosition({0, -50});
    // A panel stretched over the canvas with 50 units of margin, and a child at its
    // bottom-right corner.
    GameObject& panel = UI::CreateElement("Panel", canvas.transform());
    auto& panelRect = *panel.GetComponent<RectTransform>();
    panelRect.Stretch();
    panelRect.sizeDelta = {-100, -100};
    GameObject& corner = UI::CreateElement("Corner", panel.transform());
    corner.GetComponent<RectTransform>()->Place({1, 0}, {80, 60}, {-10, 10});

    const ScreenCase cases[] = {{1080, 1920, 1.0f},
                                {720, 1280, 2.0f / 3.0f},
                                {1440, 3040, std::sqrt(1440.0f / 1080 * 3040.0f / 1920)}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        const float s = c.scale;
        const float w = float(c.width), h = float(c.height);
        EXPECT_NEAR(canvas.GetComponent<vx::Canvas>()->scaleFactor(), s, 1e-4f);
        ExpectRect(canvas.GetComponent<RectTransform>()->ScreenRect(), 0, 0, w, h);
        ExpectRect(barRect.ScreenRect(), w / 2 - 200 * s, h - 150 * s, 400 * s, 100 * s);
        ExpectRect(panelRect.ScreenRect(), 50 * s, 50 * s, w - 100 * s, h - 100 * s);
        ExpectRect(corner.GetComponent<RectTransform>()->ScreenRect(), w - 140 * s, 60 * s, 80 * s, 60 * s);
    }
}

TEST_F(UILayout, ScalerMatchSelectsWidthHeightOrTheirBlend)
{
    CanvasScaler& scaler = *Canvas().GetComponent<CanvasScaler>();
    const std::pair<float, float> table[] = {{0, 0.5f}, {1, 2.0f}, {0.5f, 1.0f}};
    for (auto [match, expected] : table) {
        scaler.matchWidthOrHeight = match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(540, 3840), expected, 1e-5f) << "match " << match;
    }
    // Expand fits the whole reference rectangle: the smaller ratio, whichever side it is.
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    EXPECT_NEAR(scaler.ComputeScaleFactor(540, 3840), 0.5f, 1e-6f);
    EXPECT_NEAR(scaler.ComputeScaleFactor(1280, 720), 720.0f / 1920.0f, 1e-6f);
    scaler.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3;
    EXPECT_EQ(scaler.ComputeScaleFactor(540, 3840), 3.0f);
}

TEST_F(UILayout, RotationAndScaleMoveCornersAndHitArea)
{
    GameObject& canvas = Canvas();
    Image& img = Box("Card", canvas.transform(), {540, 960}, {200, 100});
    img.transform().SetLocalEulerAngles({0, 0, 90});
    img.transform().SetLocalScale({2, 1, 1});
    // Local x (width 200 x 2) now runs up the screen, local y (100) to the left.
    ExpectRect(img.rectTransform()->ScreenRect(), 490, 760, 100, 400);
    Vector2 corners[4];
    img.rectTransform()->GetScreenCorners(corners);
    EXPECT_NEAR(corners[0].x, 590, 0.01f); // bottom-left of the element is now bottom-right
    EXPECT_NEAR(corners[0].y, 760, 0.01f);
    EXPECT_TRUE(img.rectTransform()->ContainsScreenPoint({540, 1150}));
    EXPECT_FALSE(img.rectTransform()->ContainsScreenPoint({700, 960}));

    RectTransform& r = *img.rectTransform();
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(r.rect().width, 300.0f);
}

TEST_F(UILayout, SafeAreaKeepsPanelsOutOfTheNotch)
{
    GameObject& canvas = Canvas();
    GameObject& safe = UI::CreateElement("Safe", canvas.transform());
    SafeArea& area = safe.AddComponent<SafeArea>();
    GameObject& top = UI::CreateElement("TopBar", safe.transform());
    top.GetComponent<RectTransform>()->Place({0.5f, 1}, {300, 80});

    const ScreenCase cases[] = {{1080, 1920, 1}, {1440, 3040, std::sqrt(1440.0f / 1080 * 3040.0f / 1920)}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        Screen::SimulateNotch(120, 60);
        Step();
        const float w = float(c.width), h = float(c.height);
        ExpectRect(safe.GetComponent<RectTransform>()->ScreenRect(), 0, 60, w, h - 180);
        const Rect bar = top.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(bar.yMax(), h - 120, 0.02f);
        EXPECT_NEAR(bar.height, 80 * c.scale, 0.02f);
    }
    // Refitting follows a change of the safe area alone, too.
    Screen::SimulateNotch(0, 0);
    Step();
    ExpectRect(safe.GetComponent<RectTransform>()->ScreenRect(), 0, 0, float(Screen::width()),
               float(Screen::height()));
    area.conformY = false;
    area.Apply(Rect{100, 100, 880, 1720});
    EXPECT_EQ(safe.GetComponent<RectTransform>()->anchorMin.y, 0.0f);
}

} // namespace
} // namespace vx::test
