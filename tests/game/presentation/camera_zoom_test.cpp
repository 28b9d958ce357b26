// Tweened zooms: their per-frame rate, their exact end, and the camera's exact return once a
// zoom out and its zoom back have both played.

#include "engine/render/camera.h"
#include "game/hud_fixture.h"
#include "game/presentation/camera_follow_zarnik.h"
#include "game/presentation/camera_scale_up_to_fit_horizontally_zarnik.h"

namespace vexlo::testing {
namespace {

// Starts offset tweens on the follow camera, steps the scene frame by frame and compares the
// offset and rig position with values taken beforehand. The fixture steps the loaded scene until
// the follow camera's static instance should exist, and the helpers reach the camera through it. A
// tween moves its amount out of additionalOffsetToTween into offset, and
// additionalOffsetTweenActive drops at the end. The last test checks a separate component that
// sizes an orthographic camera to two points.
class CameraZoom : public HudScene
{
protected:
    void SetUp() override
    {
        HudScene::SetUp();
        LoadWaiting(0);
        Step(2);
        ASSERT_NE(CameraFollowZarnik::instance, nullptr);
    }
    CameraFollowZarnik& follow() { return *CameraFollowZarnik::instance; }
    vx::Transform& rig() { return *follow().cameraTransform; }
    void PlayOut()
    {
        // The cap of 600 frames, ten seconds at 60 a second, keeps an unfinished tween from
        // hanging the test; the caller's checks then report it.
        for (int i = 0; i < 600 && follow().additionalOffsetTweenActive; ++i)
            Step();
    }
};

TEST_F(CameraZoom, AZoomOutAndItsZoomBackReturnExactly)
{
    const vx::Vector3 start = follow().offset;
    follow().TranslateInLocalSpaceTween(vx::Vector3(0, 0, -10), 2);
    Step();
    // This holds what is still to come: after one frame at rate 2 it is -10 x (1 - 2/60) = -9.667.
    const float firstStep = follow().additionalOffsetToTween.z;
    EXPECT_NEAR(firstStep, -10.0f * (1 - 2.0f / 60.0f), 1e-4f) << "a thirtieth of the remainder per frame";
    PlayOut();
    EXPECT_FALSE(follow().additionalOffsetTweenActive);
    EXPECT_NEAR((follow().offset - start).magnitude(), 10.0f, 1e-3f) << "lands on the full amount";
    EXPECT_EQ(follow().additionalOffsetToTween.sqrMagnitude(), 0.0f);

    StepSeconds(1);
    follow().TranslateInLocalSpaceTween(vx::Vector3(0, 0, 10), 2);
    PlayOut();
    EXPECT_EQ(follow().offset.x, start.x);
    EXPECT_EQ(follow().offset.y, start.y);
    EXPECT_EQ(follow().offset.z, start.z) << "bit for bit, not a float step's worth off";
    Step();
    const vx::Vector3 expected = follow().target->position() + start;
    EXPECT_EQ(rig().position().y, expected.y);
}

TEST_F(CameraZoom, ResetDuringAZoomCancelsTheRest)
{
    const vx::Vector3 start = follow().offsetStartMine;
    follow().TranslateInLocalSpaceTween(vx::Vector3(0, 0, -10), 2);
    Step(10);
    follow().ResetOffsetAndReposition();
    EXPECT_FALSE(follow().additionalOffsetTweenActive);
    // A remainder that survived the reset would go on shifting the offset during these frames.
    Step(30);
    EXPECT_EQ(follow().offset, start);
    EXPECT_EQ(rig().position(), follow().target->position() + start);
}

TEST_F(CameraZoom, FitToWidthWidensASmallOrthographicCamera)
{
    vx::Camera& camera = *refs().mainCamera;
    camera.orthographic = true;
    camera.orthographicSize = 5;
    vx::GameObject& left = runtime->world().CreateObject("Left");
    vx::GameObject& right = runtime->world().CreateObject("Right");
    left.transform().SetPosition(vx::Vector3(-20, 0, 0));
    right.transform().SetPosition(vx::Vector3(20, 0, 0));
    vx::GameObject& g = runtime->world().CreateObject("Fit");
    g.SetActive(false);
    auto& fit = g.AddComponent<CameraScaleUpToFitHorizontallyZarnik>();
    fit.leftPoint = &left.transform();
    fit.rightPoint = &right.transform();
    fit.cameraToFit = &camera;
    g.SetActive(true);
    Step();
    // The points are 40 apart and the fit adds 0.1. An orthographic view is 2 x size x aspect
    // wide, so at aspect 0.5 the size becomes 40.1.
    EXPECT_NEAR(camera.orthographicSize, 40.1f / camera.aspect() * 0.5f, 1e-4f);
    EXPECT_GE(CameraScaleUpToFitHorizontallyZarnik::VisibleWidthAtTen(camera), 40.0f);
}

} // namespace
} // namespace vexlo::testing
