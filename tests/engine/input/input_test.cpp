// Frame-by-frame input state: presses never lost or merged, touches, the keyboard axis.
#include "engine/input/input.h"
#include "engine/log/log.h"

#include <gtest/gtest.h>

namespace {

using vx::Input;
using vx::KeyCode;
using vx::TouchPhase;

// Input keeps its state in statics, so the fixture resets it on both sides of each test to stop a
// held key or live touch from leaking into the next one. The tests feed events first, then call
// Step, which runs one Runtime frame, and read Input afterwards. What a read returns belongs to
// the last frame stepped, not to the events fed since.
class InputFrames : public testing::Test
{
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    // The default is one frame at 60 Hz. The axis test passes its own dt because its expected
    // values depend on elapsed time.
    void Step(double dt = 1.0 / 60.0) { runtime.Frame(dt); }
    vx::Runtime runtime;
};

// One row per frame: what is fed before the frame, then what the frame reads.
struct ButtonRow
{
    int feed; // +1 press, -1 release, 2 press then release, 0 nothing
    // Expected reads after the frame: down marks the frame of the press, up the frame of the
    // release, and held stays true from the press until the release is reported.
    bool down, held, up;
};

TEST_F(InputFrames, KeysAndMouseButtonsReadDownHeldUpInSeparateFrames)
{
    // Rows 4 and 5 hold the hard case. Press and release both arrive before frame 4, which reads
    // down and held as if the key were still pressed; the release is kept back and reported in
    // frame 5, although nothing is fed there. Without that delay a fast tap would vanish or show
    // down and up together.
    const std::vector<ButtonRow> rows = {
        {+1, true, true, false}, {0, false, true, false}, {-1, false, false, true}, {0, false, false, false},
        {2, true, true, false},  {0, false, false, true}, {0, false, false, false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const ButtonRow& r = rows[i];
        if (r.feed == 1 || r.feed == 2) {
            Input::FeedKey(KeyCode::Space, true);
            Input::FeedMouseButton(1, true);
        }
        if (r.feed == -1 || r.feed == 2) {
            Input::FeedKey(KeyCode::Space, false);
            Input::FeedMouseButton(1, false);
        }
        Step();
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), r.down);
        EXPECT_EQ(Input::GetKey(KeyCode::Space), r.held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), r.up);
        EXPECT_EQ(Input::GetMouseButtonDown(1), r.down);
        EXPECT_EQ(Input::GetMouseButton(1), r.held);
        EXPECT_EQ(Input::GetMouseButtonUp(1), r.up);
        // Return is not fed in this test, so it must stay unpressed while Space changes.
        EXPECT_FALSE(Input::GetKey(KeyCode::Return));
    }
}

TEST_F(InputFrames, TapWithinOneFrameIsSeenAsBeganThenEnded)
{
    // All three events arrive before one frame. The first Step must report Began at the touch-down
    // point, and the end has to wait for the second Step.
    Input::FeedTouch(3, {100, 200}, TouchPhase::Began);
    Input::FeedTouch(3, {110, 205}, TouchPhase::Moved);
    Input::FeedTouch(3, {110, 205}, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, vx::Vector2(100, 200)) << "where it went down";
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, vx::Vector2(110, 205));
    // The delta is measured from the position reported one frame earlier: (110 - 100, 205 - 200) =
    // (10, 5). The Moved event gets no frame of its own, but its motion is not lost.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, vx::Vector2(10, 5));
    // An ended touch stays listed for the one frame that reports Ended, then drops out.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, TouchPhasesDeltasAndTapCount)
{
    Input::FeedTouch(0, {10, 10}, TouchPhase::Began);
    Step();
    // A second frame without new events turns Began into Stationary.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(0, {30, 15}, TouchPhase::Moved);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, vx::Vector2(20, 5));
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    // A second finger keeps its own id and order.
    Input::FeedTouch(1, {500, 500}, TouchPhase::Began);
    // Finger 0 ends in the same frame in which finger 1 begins. The ending touch still holds index
    // 0, so the new finger appears at index 1.
    Input::FeedTouch(0, {30, 15}, TouchPhase::Ended);
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Input::FeedTouch(1, {500, 500}, TouchPhase::Ended);
    Step();
    // A quick second tap near the previous one counts as a double tap.
    Input::FeedTouch(2, {505, 498}, TouchPhase::Began);
    Step();
    // The new tap has finger id 2, while the one before it had id 1, so taps are not paired by id.
    // It lands 5 and 2 units away from (500, 500). The earlier touch has left the list by now,
    // which puts this one at index 0.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(InputFrames, FirstFingerDrivesTheMouseWhenSimulating)
{
    // The finger id is 4, so it is being the first finger down that makes it drive the mouse, not
    // having id 0.
    Input::FeedTouch(4, {300, 400}, TouchPhase::Began);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), vx::Vector2(300, 400));
    EXPECT_TRUE(Input::mouseDrivenByTouch());
    Input::FeedTouch(4, {300, 400}, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // With simulation off, a new touch leaves button 0 up and the mouse position where the earlier
    // finger left it.
    Input::SetSimulateMouseWithTouches(false);
    Input::FeedTouch(5, {10, 10}, TouchPhase::Began);
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), vx::Vector2(300, 400));
}

TEST_F(InputFrames, HorizontalAxisSmoothsAndSnapsThroughZeroOnReversal)
{
    Input::FeedKey(KeyCode::RightArrow, true);
    // The axis climbs 3 units per second, so each 0.1 s step adds 0.3. The fourth step would reach
    // 1.2 and is clamped to 1.0. The raw axis jumps to 1 at once.
    const float rising[] = {0.3f, 0.6f, 0.9f, 1.0f};
    for (float expected : rising) {
        Step(0.1);
        EXPECT_NEAR(Input::GetAxis("Horizontal"), expected, 1e-4f);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    }
    // Reversal: straight through zero, then toward -1 at the same rate.
    Input::FeedKey(KeyCode::RightArrow, false);
    Input::FeedKey(KeyCode::A, true);
    // Snapping drops the value from 1.0 to 0 before the step is applied, giving -0.3. Without the
    // snap, this step would read 0.7.
    Step(0.1);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    // Release: gravity brings it back to rest.
    Input::FeedKey(KeyCode::A, false);
    Step(0.05);
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-4f);
    // The step before went from -0.3 to -0.15. This one could move by 0.3 but only 0.15 is left,
    // so it stops at zero instead of swinging past, hence the exact comparison.
    Step(0.1);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);

    Input::FeedKey(KeyCode::W, true);
    Step(0.1);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-4f);
}

TEST_F(InputFrames, UnknownAxisReadsZeroAndIsReportedOnce)
{
    // The capture has to exist before the first read. GetAxis and GetAxisRaw ask for the same
    // unknown name and together may log one error, so a script polling every frame does not flood
    // the log.
    vx::LogCapture log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0.0f);
    EXPECT_EQ(log.Count(vx::LogLevel::Error), 1);
}

TEST_F(InputFrames, PlatformKinds)
{
    EXPECT_FALSE(Input::isTouchPlatform());
    const std::pair<vx::Platform, bool> table[] = {{vx::Platform::Android, true},
                                                   {vx::Platform::IPhone, true},
                                                   {vx::Platform::WebPhone, true},
                                                   {vx::Platform::WebDesktop, false},
                                                   {vx::Platform::Desktop, false}};
    for (auto [platform, touch] : table) {
        Input::SetPlatform(platform);
        EXPECT_EQ(Input::platform(), platform);
        EXPECT_EQ(Input::isTouchPlatform(), touch);
    }
}

} // namespace
