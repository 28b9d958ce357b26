// The pulse that stops after a count, and the safe-area fitter.

#include "engine/input/screen.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/util/safe_area_zarnik.h"
#include "game/util/scale_up_down.h"

#include <gtest/gtest.h>

namespace vexlo {
namespace {

// Drives two components through a real runtime frame by frame and checks the state they leave
// behind. The pulse runs until it disables itself, with its direction flag sampled after each
// frame to count the returns. The fitter is given its panel before it wakes, then its anchors are
// compared with fractions worked out from a simulated screen. Screen size and notch are set
// through static calls, so that test sets them before it builds the runtime and ends by setting a
// plain 1080 by 1920 screen.
TEST(ScaleUpDown, CountedPulseStopsAtTheRestScale)
{
    vx::Runtime runtime;
    vx::GameObject& g = runtime.world().CreateObject("Button");
    g.transform().SetLocalScale(vx::Vector3(1, 1, 1));
    auto& pulse = g.AddComponent<ScaleUpDown>();
    pulse.minScale = vx::Vector3(1, 1, 1);
    pulse.maxScale = vx::Vector3(1.3f, 1.3f, 1.3f);
    pulse.threshold = 0.05f;
    pulse.isCountEnabled = true;
    pulse.deactivationCount = 3;

    int returns = 0;
    bool wasIncreasing = true;
    float largest = 1;
    // The limit of 1200 frames, 20 simulated seconds, keeps a pulse that fails to stop from
    // hanging the run; the check after the loop then reports it.
    for (int frame = 0; frame < 60 * 20 && pulse.enabled(); ++frame) {
        runtime.Frame(1.0 / 60.0);
        largest = std::max(largest, g.transform().localScale().x);
        // A return is the change from shrinking to growing. Because wasIncreasing starts true, the
        // first growth is not counted.
        if (!wasIncreasing && pulse.isIncreasing) ++returns;
        wasIncreasing = pulse.isIncreasing;
    }
    EXPECT_FALSE(pulse.enabled()) << "stops by itself";
    EXPECT_EQ(returns, 3);
    EXPECT_GT(largest, 1.2f);
    EXPECT_EQ(g.transform().localScale(), vx::Vector3(1, 1, 1));
    EXPECT_EQ(pulse.count, 0);

    pulse.ResetScaleAndStartAnimation(1);
    EXPECT_TRUE(pulse.enabled());
    runtime.RunFrames(60 * 5);
    EXPECT_FALSE(pulse.enabled());
    EXPECT_EQ(g.transform().localScale(), vx::Vector3(1, 1, 1));
}

TEST(SafeAreaZarnik, FitsTheSafeAreaAndSpansUnconformedAxes)
{
    vx::Screen::SetSize(1000, 2000);
    vx::Screen::SimulateNotch(100, 50);
    vx::Runtime runtime;
    vx::GameObject& canvas = vx::UI::CreateCanvas(runtime.world(), "Canvas");
    vx::GameObject& panel = vx::UI::CreateElement("Panel", canvas.transform());
    auto* rect = panel.GetComponent<vx::RectTransform>();
    // Fields are set before it wakes, as the scene builder does.
    panel.SetActive(false);
    auto& fitter = panel.AddComponent<SafeAreaZarnik>();
    fitter.Panel = rect;
    panel.SetActive(true);
    runtime.Frame(1.0 / 60.0);
    // Of 2000 units of height the notch takes 50 at the bottom and 100 at the top, so the anchors
    // run from 50/2000 = 0.025 to 1900/2000 = 0.95.
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 50.0f / 2000.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1900.0f / 2000.0f);

    // The same safe area again changes nothing, even anchors moved by hand.
    rect->anchorMin = vx::Vector2(0.3f, 0.3f);
    fitter.Refresh();
    EXPECT_FLOAT_EQ(rect->anchorMin.x, 0.3f);

    fitter.ConformY = false;
    // Called directly, this applies the area even though it has not changed, where Refresh above
    // left the anchors alone. With ConformY off the y anchors go to the full 0 to 1.
    fitter.ApplySafeArea(vx::Screen::safeArea());
    EXPECT_FLOAT_EQ(rect->anchorMin.y, 0);
    EXPECT_FLOAT_EQ(rect->anchorMax.y, 1);

    vx::Screen::SimulateNotch(0, 0);
    vx::Screen::SetSize(1080, 1920);
}

TEST(SafeAreaZarnik, MissingPanelIsLoggedAndTheFitterStops)
{
    vx::Runtime runtime;
    vx::LogCapture log;
    vx::GameObject& g = runtime.world().CreateObject("Loose");
    auto& fitter = g.AddComponent<SafeAreaZarnik>();
    runtime.Frame(1.0 / 60.0);
    EXPECT_TRUE(log.ContainsError("Cannot apply safe area - no RectTransform found on Loose"));
    EXPECT_FALSE(fitter.enabled());
}

} // namespace
} // namespace vexlo
