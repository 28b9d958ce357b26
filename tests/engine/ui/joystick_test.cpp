// The on-screen joystick and the alternative touch stick, driven by real touches.
#include "ui_fixture.h"

namespace vx::test {
namespace {

// Builds a stick of a given type, runs one frame before handing it out, and compares its two axes
// with a small tolerance. Touches and BackgroundCentre both use screen pixels, so they can be
// compared directly.
class JoystickTest : public UIFixture
{
protected:
    Joystick& Make(JoystickType type)
    {
        GameObject& canvas = Canvas();
        Joystick& j = Joystick::Create(canvas.transform(), type, 300); // radius 150 at (540, 480)
        Step();
        return j;
    }
    static void ExpectDir(const Joystick& j, float x, float y)
    {
        EXPECT_NEAR(j.Horizontal(), x, 1e-4f);
        EXPECT_NEAR(j.Vertical(), y, 1e-4f);
    }
    Vector2 BackgroundCentre(const Joystick& j) const { return j.background->ScreenRect().center(); }
};

TEST_F(JoystickTest, FixedStickReadsTheDragOverItsRadius)
{
    Joystick& j = Make(JoystickType::Fixed);
    const Vector2 c{540, 480};
    struct Row
    {
        Vector2 finger;
        float x, y;
    };
    // The rows form one continuous drag, so each reading must depend on the current finger
    // position alone. The last row leaves the finger on the diagonal, and the handle check after
    // the loop relies on that.
    const Row rows[] = {
        {c + Vector2{75, 0}, 0.5f, 0},              // inside: offset / radius
        {c + Vector2{0, -30}, 0, -0.2f},            //
        {c + Vector2{300, 0}, 1, 0},                // beyond: cut to length 1
        {c + Vector2{300, 300}, 0.70711f, 0.70711f} //
    };
    Touch(0, c, TouchPhase::Began);
    ExpectDir(j, 0, 0);
    for (const Row& r : rows) {
        Touch(0, r.finger, TouchPhase::Moved);
        ExpectDir(j, r.x, r.y);
        EXPECT_LE(j.Direction().magnitude(), 1.0001f);
    }
    // The handle shows the value at the rim.
    EXPECT_NEAR(j.handle->anchoredPosition().x, 150 * 0.70711f, 0.01f);
    Touch(0, c + Vector2{300, 300}, TouchPhase::Ended);
    ExpectDir(j, 0, 0);
    // Release brings back both the reading and the handle, not just the reading.
    EXPECT_EQ(j.handle->anchoredPosition(), Vector2::zero());
    EXPECT_EQ(BackgroundCentre(j), c) << "a fixed stick stays put";
}

TEST_F(JoystickTest, DeadZoneAxisOptionsAndScreenIndependence)
{
    // Set before the canvas is created. The readings must stay a share of the radius, so 50 pixels
    // now read 0.5, where at full size they would read a third.
    Screen::SetSize(720, 1280); // canvas scale 2/3: the radius is 100 pixels
    Joystick& j = Make(JoystickType::Fixed);
    j.deadZone = 0.2f;
    const Vector2 c{360, 320};
    Touch(0, c, TouchPhase::Began);
    Touch(0, c + Vector2{15, 10}, TouchPhase::Moved); // 0.18 of the radius
    ExpectDir(j, 0, 0);
    // Without rescaling, the dead zone only cuts off small drags: this reads 0.5, not (0.5 - 0.2)
    // / 0.8 = 0.375.
    Touch(0, c + Vector2{50, 0}, TouchPhase::Moved);
    ExpectDir(j, 0.5f, 0);
    j.axisOptions = AxisOptions::Vertical;
    Touch(0, c + Vector2{50, 40}, TouchPhase::Moved);
    // The 50 pixels sideways are dropped and the vertical share is 40 / 100.
    ExpectDir(j, 0, 0.4f);
    Touch(0, c + Vector2{50, 40}, TouchPhase::Ended);
}

// The player's feel: a rescaled dead zone leaves no jump at its edge, sensitivity multiplies the
// deflection before the cut to the rim, and the defaults read the drag exactly.
TEST_F(JoystickTest, RescaledDeadZoneAndSensitivity)
{
    Joystick& j = Make(JoystickType::Fixed); // radius 150
    const Vector2 c{540, 480};
    struct Row
    {
        float deadZone;
        bool rescale;
        float sensitivity;
        float share, reads;
    };
    // The row with both settings fixes their order: the rescale comes first, then the sensitivity.
    // The other way round, 0.4 would become 0.8 and then (0.8 - 0.2) / 0.8 = 0.75 instead of 0.5.
    const Row rows[] = {
        {0, false, 1, 0.37f, 0.37f},  //
        {0.2f, true, 1, 0.2f, 0},     // at the edge: still zero
        {0.2f, true, 1, 0.6f, 0.5f},  // (0.6 - 0.2) / 0.8
        {0.2f, true, 1, 1.5f, 1},     // beyond the rim
        {0, false, 2, 0.3f, 0.6f},    //
        {0, false, 2, 0.8f, 1},       // cut to the rim
        {0.2f, true, 2, 0.4f, 0.5f},  // (0.4 - 0.2) / 0.8 x 2
        {0, false, 0.5f, 0.8f, 0.4f}, //
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.share);
        j.deadZone = r.deadZone;
        j.rescaleDeadZone = r.rescale;
        j.sensitivity = r.sensitivity;
        Touch(0, c, TouchPhase::Began);
        // Dragged downwards, so the same numbers are checked with a negative sign, which a dead
        // zone that ignored the sign would get wrong.
        Touch(0, c + Vector2{0, -r.share * 150}, TouchPhase::Moved);
        ExpectDir(j, 0, -r.reads);
        Touch(0, c, TouchPhase::Ended);
    }
}

TEST_F(JoystickTest, FloatingStickAppearsWhereTheFingerGoesDown)
{
    Joystick& j = Make(JoystickType::Floating);
    // The base stays hidden until a finger goes down.
    EXPECT_FALSE(j.background->gameObject().activeSelf());
    const Vector2 down{200, 1500};
    Touch(2, down, TouchPhase::Began);
    EXPECT_TRUE(j.background->gameObject().activeSelf());
    EXPECT_EQ(BackgroundCentre(j), down);
    ExpectDir(j, 0, 0);
    // 150 pixels are exactly one radius, measured from where the finger went down.
    Touch(2, down + Vector2{0, 150}, TouchPhase::Moved);
    ExpectDir(j, 0, 1);
    // A second finger does not take over.
    Touch(3, {900, 300}, TouchPhase::Began);
    ExpectDir(j, 0, 1);
    Touch(2, down, TouchPhase::Ended);
    EXPECT_FALSE(j.background->gameObject().activeSelf());
    ExpectDir(j, 0, 0);
    // Finger 3 is still on the screen at this point; only the finger that started the drag counts.
    EXPECT_FALSE(j.isPressed());
}

TEST_F(JoystickTest, DynamicStickFollowsBeyondItsRange)
{
    Joystick& j = Make(JoystickType::Dynamic);
    const Vector2 down{540, 900};
    Touch(0, down, TouchPhase::Began);
    Touch(0, down + Vector2{450, 0}, TouchPhase::Moved); // three radii away
    ExpectDir(j, 1, 0);
    // The base moves by the excess alone: 450 - 150 = 300 pixels.
    EXPECT_NEAR(BackgroundCentre(j).x, 540 + 300, 0.01f) << "the base follows, one radius behind";
    // 300 pixels from the first touch would still read 1 if the base had stayed; it reads 0
    // because the base now lies under the finger.
    Touch(0, down + Vector2{300, 0}, TouchPhase::Moved); // back at the new centre
    ExpectDir(j, 0, 0);
}

// Adds nothing to the fixture; it gives the touch stick a test suite of its own.
class JoystickTouchStick : public UIFixture
{
};

TEST_F(JoystickTouchStick, RingAppearsAtTheTouchAndKnobStaysInside)
{
    GameObject& canvas = Canvas();
    Image& area = UI::CreateImage("StickArea", canvas.transform());
    // The area is fully transparent but still has to receive the touch.
    area.color = Color::clear();
    TouchStick& stick = area.gameObject().AddComponent<TouchStick>(); // ring 240: reach 120
    stick.ringColor = Color::red();
    Step();
    EXPECT_FALSE(stick.isActive());
    // The ring is shown and hidden through its enabled flag, where the floating joystick switches
    // its whole background object on and off.
    EXPECT_FALSE(stick.ring()->enabled());
    EXPECT_EQ(stick.ring()->color, Color::red());

    const Vector2 down{300, 400};
    Touch(0, down, TouchPhase::Began);
    EXPECT_TRUE(stick.isActive());
    EXPECT_TRUE(stick.ring()->enabled());
    EXPECT_EQ(stick.ring()->rectTransform()->ScreenRect().center(), down);
    EXPECT_NEAR(stick.ring()->rectTransform()->ScreenRect().width, 240, 0.01f);
    Touch(0, down + Vector2{60, 0}, TouchPhase::Moved);
    // 60 of the 120 pixels of reach.
    EXPECT_NEAR(stick.activeDeviceDirection().x, 0.5f, 1e-4f);
    Touch(0, down + Vector2{0, -500}, TouchPhase::Moved);
    EXPECT_NEAR(stick.activeDeviceDirection().y, -1, 1e-4f);
    // The finger is 500 pixels down, but the knob stops at the reach of 120, at y = 280.
    EXPECT_NEAR(stick.knob()->rectTransform()->ScreenRect().center().y, 400 - 120, 0.01f);
    Touch(0, down, TouchPhase::Ended);
    EXPECT_FALSE(stick.isActive());
    EXPECT_EQ(stick.activeDeviceDirection(), Vector2::zero());
    EXPECT_FALSE(stick.ring()->enabled());
}

} // namespace
} // namespace vx::test
