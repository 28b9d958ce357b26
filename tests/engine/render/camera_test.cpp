// Camera projections: conversions that round-trip, agree with the GL matrices a front end
// uploads, and the frustum test gameplay uses to decide what is on screen.
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using vx::Vector3;

// Compares each component with an absolute tolerance. A failure is reported at these lines, not at
// the caller's.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The screen size is global state that outlives a test, so the fixture sets a known 1280 x 720 and
// puts the earlier size back afterwards.
class CameraTest : public testing::Test
{
protected:
    void SetUp() override { vx::Screen::SetSize(1280, 720); }
    void TearDown() override { vx::Screen::SetSize(savedW, savedH); }

    // The tag defaults to the one Camera::main() looks for; a test that wants a camera main() must
    // ignore passes another.
    vx::Camera& MakeCamera(const Vector3& position, const Vector3& euler, const char* tag = "MainCamera")
    {
        auto& g = runtime.world().CreateObject("Camera");
        g.SetTag(tag);
        g.transform().SetPosition(position);
        g.transform().SetEulerAngles(euler);
        return g.AddComponent<vx::Camera>();
    }

    // clip = P * V * p, divided by w, mapped to 0..1: what a GPU does with the matrices.
    static Vector3 ThroughMatrices(const vx::Camera& cam, const Vector3& p, float& w)
    {
        // Points are column vectors, so the view matrix on the right applies first and the
        // projection second.
        const vx::Matrix4x4 m = cam.projectionMatrix() * cam.worldToCameraMatrix();
        float c[4];
        for (int row = 0; row < 4; ++row)
            c[row] = m(row, 0) * p.x + m(row, 1) * p.y + m(row, 2) * p.z + m(row, 3);
        // The caller gets w as well because the division hides its sign: a point behind a
        // perspective camera has negative w and would come out mirrored.
        w = c[3];
        // Only x and y are moved to 0..1; z stays in GL's -1..1 so that the clip planes can be
        // checked against it.
        return {(c[0] / w + 1) * 0.5f, (c[1] / w + 1) * 0.5f, c[2] / w};
    }

    // These initialisers run when the fixture is constructed, before SetUp changes the size, so
    // they hold the size to restore.
    int savedW = vx::Screen::width(), savedH = vx::Screen::height();
    vx::Runtime runtime;
};

TEST_F(CameraTest, ViewportCornersSpanTheFrustumAtTheirDepth)
{
    vx::Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam.fieldOfView = 90; // half height = depth
    const float aspect = 1280.0f / 720.0f;
    EXPECT_FLOAT_EQ(cam.aspect(), aspect);
    // At depth 4 the half height is 4 * tan(45 degrees) = 4 and the half width 4 * 16 / 9, about
    // 7.11, so the lower left corner is (-7.11, -4, 4).
    ExpectNear(cam.ViewportToWorldPoint({0, 0, 4}), {-4 * aspect, -4, 4});
    ExpectNear(cam.ViewportToWorldPoint({1, 1, 4}), {4 * aspect, 4, 4});
    ExpectNear(cam.ViewportToWorldPoint({0.5f, 0.5f, 7}), {0, 0, 7});

    cam.orthographic = true;
    cam.orthographicSize = 5;
    // Without perspective the half height is orthographicSize at any depth, so the corners at
    // depths 4 and 40 differ only in sign and z.
    ExpectNear(cam.ViewportToWorldPoint({0, 0, 4}), {-5 * aspect, -5, 4});
    ExpectNear(cam.ViewportToWorldPoint({1, 1, 40}), {5 * aspect, 5, 40});
    ExpectNear(cam.ViewportToScreenPoint({1, 1, 2}), {1280, 720, 2});
}

TEST_F(CameraTest, WorldScreenWorldRoundTripsAtTheSameDepth)
{
    vx::Camera& cam = MakeCamera({3, 12, -8}, {50, 30, 0});
    const Vector3 points[] = {{0, 0, 0}, {4, 0, 6}, {-7, 1, 2}, {10, 3, 20}};
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        for (const Vector3& p : points) {
            const Vector3 s = cam.WorldToScreenPoint(p);
            // The depth kept in z makes the way back possible: a pixel alone names a whole line of
            // world points.
            ExpectNear(cam.ScreenToWorldPoint(s), p);
            ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p);
            ExpectNear(cam.ScreenToViewportPoint(s), cam.WorldToViewportPoint(p), 1e-5f);
            // z is the depth along the camera's forward axis in both spaces.
            EXPECT_NEAR(s.z, Vector3::Dot(p - cam.transform().position(), cam.transform().forward()), 1e-3f);
        }
    }
}

TEST_F(CameraTest, ConversionsAgreeWithTheGlMatrices)
{
    vx::Camera& cam = MakeCamera({1, 5, -6}, {30, -20, 0});
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 80;
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        for (const Vector3& p : {Vector3{0, 0, 0}, Vector3{2, 1, 3}, Vector3{-4, 0, 10}}) {
            float w = 0;
            const Vector3 gpu = ThroughMatrices(cam, p, w);
            EXPECT_GT(w, 0) << "a point in front must have positive clip w";
            const Vector3 v = cam.WorldToViewportPoint(p);
            EXPECT_NEAR(gpu.x, v.x, 1e-4f);
            EXPECT_NEAR(gpu.y, v.y, 1e-4f);
        }
        // The clip planes land on GL's depth range.
        float w = 0;
        const Vector3 fwd = cam.transform().forward(), pos = cam.transform().position();
        // A point on the forward axis is enough, since depth after the division does not depend on
        // x or y. The offsets 0.5 and 80 are the near and far distances set above.
        EXPECT_NEAR(ThroughMatrices(cam, pos + fwd * 0.5f, w).z, -1, 1e-3f);
        EXPECT_NEAR(ThroughMatrices(cam, pos + fwd * 80.0f, w).z, 1, 1e-3f);
    }
}

TEST_F(CameraTest, ViewportRectOffsetsScreenPointsAndAspect)
{
    vx::Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam.rect = vx::Rect(0.5f, 0, 0.5f, 1);
    EXPECT_EQ(cam.pixelWidth(), 640);
    EXPECT_EQ(cam.pixelHeight(), 720);
    EXPECT_FLOAT_EQ(cam.aspect(), 640.0f / 720.0f);
    // The view is the right half of the screen, so its middle is at 640 + 320 = 960 across and 360
    // up.
    ExpectNear(cam.WorldToScreenPoint({0, 0, 5}), {960, 360, 5});
    ExpectNear(cam.ViewportToScreenPoint({0, 0, 1}), {640, 0, 1});
}

TEST_F(CameraTest, RaysPassThroughTheWorldPointUnderTheirPixel)
{
    vx::Camera& cam = MakeCamera({2, 10, -5}, {60, 10, 0});
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const Vector3 target{3, 0, 4};
        const vx::Ray ray = cam.ScreenPointToRay(cam.WorldToScreenPoint(target));
        const Vector3 toTarget = target - ray.origin;
        const float along = Vector3::Dot(toTarget, ray.direction);
        EXPECT_GT(along, 0);
        // This also checks that the direction has unit length: along is a dot product, and it
        // equals the distance to the target only for a unit direction.
        ExpectNear(ray.GetPoint(along), target);
        // The ray starts on the near plane, not at the camera's position, in both projections.
        EXPECT_NEAR(Vector3::Dot(ray.origin - cam.transform().position(), cam.transform().forward()),
                    cam.nearClipPlane, 1e-4f);
    }
    // The loop left the camera orthographic, so this centre ray is tested in that mode.
    const vx::Ray centre = cam.ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectNear(centre.direction, cam.transform().forward(), 1e-5f);
}

TEST_F(CameraTest, IsVisibleOnlyInsideTheFrustum)
{
    vx::Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    struct Case
    {
        Vector3 point;
        bool visible;
    } cases[] = {
        {{0, 0, 10}, true},    // straight ahead
        {{0, 0, -10}, false},  // behind, x and y still in the view's middle
        {{1, 1, -3}, false},   // behind and slightly off axis: the projection flips, still hidden
        {{40, 0, 10}, false},  // far to the right
        {{0, -20, 10}, false}, // below
        {{0, 0, 0.1f}, false}, // nearer than the near plane
        {{0, 0, 1500}, false}, // beyond the far plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(cam.IsVisible(c.point), c.visible) << c.point;
    // The sign of z tells a caller that the point is behind the camera, where x and y alone would
    // still look like a place on the screen.
    EXPECT_LT(cam.WorldToScreenPoint({0, 0, -10}).z, 0);
    cam.orthographic = true;
    // With the default size a height of 4 fits and 6 does not, and the last point shows that depth
    // is still tested without perspective.
    EXPECT_TRUE(cam.IsVisible({4, 4, 10}));
    EXPECT_FALSE(cam.IsVisible({4, 6, 10}));
    EXPECT_FALSE(cam.IsVisible({0, 0, -1}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledActiveCameraTaggedMainCamera)
{
    EXPECT_EQ(vx::Camera::main(), nullptr);
    vx::Camera& other = MakeCamera({0, 0, 0}, {0, 0, 0}, "Untagged");
    EXPECT_EQ(vx::Camera::main(), nullptr);
    vx::Camera& first = MakeCamera({0, 0, 0}, {0, 0, 0});
    vx::Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(vx::Camera::main(), &first);
    // Disabling the component and deactivating its object must each take a camera out of the
    // choice; other stays enabled throughout but lacks the tag.
    first.SetEnabled(false);
    EXPECT_EQ(vx::Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(vx::Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(vx::Camera::main(), &first);

    second.gameObject().SetActive(true);
    other.depth = 5;
    first.depth = -1;
    second.depth = 2;
    std::vector<vx::Camera*> all;
    vx::Camera::AllCameras(all);
    // The list runs by ascending depth (-1, 2, 5), not by creation order, and it includes the
    // untagged camera.
    EXPECT_EQ(all, (std::vector<vx::Camera*>{&first, &second, &other}));
}

} // namespace
