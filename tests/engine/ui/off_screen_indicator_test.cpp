// The off-screen arrow: on the border toward the target, turned to it, hidden on screen.
#include "engine/render/camera.h"
#include "ui_fixture.h"

namespace vx::test {
namespace {

// Places a world target around a camera, runs a frame and checks where the indicator has put its
// arrow, how it is turned and whether it shows. SetUp leaves a tagged camera at the origin, an
// arrow Image with a child, and the indicator on the arrow's own object. The tests move `target`
// and call Step before reading the arrow, because it is updated during a frame. Expected positions
// are pixels on the fixture's 1080x1920 screen, where the canvas scale is 1.
class OffScreenIndicatorTest : public UIFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: it resets the input and sets the screen size the expected numbers
        // depend on.
        UIFixture::SetUp();
        GameObject& camObject = runtime.world().CreateObject("Camera");
        camObject.SetTag("MainCamera");
        camObject.AddComponent<Camera>(); // at the origin looking along +z
        GameObject& canvas = Canvas();
        arrow = &UI::CreateElement("Arrow", canvas.transform()).AddComponent<Image>();
        UI::CreateImage("Crown", arrow->transform());
        indicator = &arrow->gameObject().AddComponent<OffScreenIndicator>();
        target = &runtime.world().CreateObject("Target").transform();
        indicator->target = target;
    }
    Vector2 Pivot() const { return arrow->rectTransform()->LocalToScreen().Apply(Vector2::zero()); }
    // Folds the Euler angle into a signed one, so a right-pointing arrow at 270 reads as -90.
    float Angle() const { return Mathf::DeltaAngle(0, arrow->transform().localEulerAngles().z); }

    Image* arrow = nullptr;
    OffScreenIndicator* indicator = nullptr;
    Transform* target = nullptr;
};

TEST_F(OffScreenIndicatorTest, SitsOnThePaddedBorderTowardTheTarget)
{
    struct Case
    {
        const char* name;
        Vector3 target;
        Vector2 pivot;
        float angle; // of the arrow's +y, counter-clockwise from up
    };
    const Case cases[] = {
        {"left", {-100, 0, 10}, {50, 960}, 90},
        {"right", {100, 0, 10}, {1030, 960}, -90},
        {"above", {0, 100, 10}, {540, 1870}, 0},
        {"below", {0, -100, 10}, {540, 50}, 180},
        {"behind, to the right", {10, 0, -10}, {1030, 960}, -90},
    };
    for (const Case& c : cases) {
        target->SetPosition(c.target);
        Step();
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(indicator->isShowing());
        EXPECT_TRUE(arrow->enabled());
        EXPECT_NEAR(Pivot().x, c.pivot.x, 0.05f);
        EXPECT_NEAR(Pivot().y, c.pivot.y, 0.05f);
        // Compared as a difference of angles, so that 180 and -180 count as the same direction.
        EXPECT_NEAR(Mathf::Abs(Mathf::DeltaAngle(Angle(), c.angle)), 0, 0.05f);
    }
    // A diagonal target meets the nearer side first: here the top, right of the centre.
    target->SetPosition({1, 10, 10});
    Step();
    // From the centre (540, 960) it is 910 up to the padded top and a tenth of that sideways, so
    // the arrow lands near x = 631.
    EXPECT_NEAR(Pivot().y, 1870, 0.05f);
    EXPECT_GT(Pivot().x, 540);
    EXPECT_LT(Pivot().x, 1030);
}

TEST_F(OffScreenIndicatorTest, HiddenWhileTheTargetIsOnScreenOrMissing)
{
    target->SetPosition({0, 0, 10});
    Step();
    EXPECT_FALSE(indicator->isShowing());
    EXPECT_FALSE(arrow->enabled());
    EXPECT_FALSE(arrow->transform().GetChild(0).gameObject().GetComponent<Image>()->enabled());
    target->SetPosition({-100, 0, 10});
    Step();
    EXPECT_TRUE(arrow->transform().GetChild(0).gameObject().GetComponent<Image>()->enabled());
    indicator->target = nullptr;
    Step();
    EXPECT_FALSE(arrow->enabled());
}

TEST_F(OffScreenIndicatorTest, UsesItsOwnCameraAndPadding)
{
    GameObject& side = runtime.world().CreateObject("SideCamera");
    Camera& cam = side.AddComponent<Camera>();
    cam.orthographic = true;
    side.transform().SetPosition({0, 0, -10});
    indicator->camera = &cam;
    indicator->padding = 100;
    indicator->verticalPadding = 200;
    target->SetPosition({0, 50, 0}); // far above an orthographic view of half-height 5
    Step();
    EXPECT_NEAR(Pivot().y, 1920 - 200, 0.05f);
    target->SetPosition({-50, 0, 0});
    Step();
    EXPECT_NEAR(Pivot().x, 100, 0.05f);
    // A half-height of 5 makes one unit 192 pixels, so this target is at (732, 1152), well on
    // screen.
    target->SetPosition({1, 1, 0});
    Step();
    EXPECT_FALSE(indicator->isShowing());
}

} // namespace
} // namespace vx::test
