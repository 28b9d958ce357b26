#pragma once
// Camera: a view of the world that a front end renders, and the conversions between world,
// viewport and screen space that gameplay uses (visibility tests, screen projections).
//
// Conventions. The world is left-handed and y-up; a camera looks along its transform's +z,
// with +x to the right and +y up on screen. Viewport space is 0..1 over the camera's `rect`,
// origin bottom-left; screen space is in pixels of the whole screen, origin bottom-left. In
// both, z is the depth along the camera's forward axis in world units (negative behind the
// camera). The matrices produce GL clip space: worldToCameraMatrix() is a right-handed view
// space (camera looking down -z, see Matrix4x4::WorldToCamera), projectionMatrix() maps it
// to [-1, 1] on every axis. The camera's scale is ignored.

#include "engine/math/math.h"
#include "engine/math/ray.h"
#include "engine/scene/component.h"

#include <vector>

namespace vx {

/// What a front end clears the camera's viewport to before drawing it.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

/// A perspective or orthographic view; registered with the render system while enabled.
class Camera : public Behaviour
{
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in world units
    Rect rect{0, 0, 1, 1};      // viewport on the screen, fractions of its size
    float depth = 0;            // cameras draw in ascending depth
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = ~0; // layers drawn: bit n for layer n

    /// Width over height of the camera's pixel rectangle.
    float aspect() const;
    /// The camera's rectangle on the screen in pixels (rect clamped to the screen).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    /// View to GL clip space, from the fields above and aspect().
    Matrix4x4 projectionMatrix() const;
    /// World to the camera's right-handed view space (camera at the origin looking down -z).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    /// x, y in 0..1 over the viewport, z the depth along forward. Points level with the
    /// camera (depth 0) of a perspective camera land far outside the viewport.
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    /// Inverse of WorldToViewportPoint: the world point seen at (x, y) at depth z.
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    /// Pixels, origin bottom-left of the screen, z the depth along forward.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    /// The world point seen at screen pixel (x, y) at depth z.
    Vector3 ScreenToWorldPoint(const Vector3& screenPointWithDepthZ) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewportPoint) const;
    Vector3 ScreenToViewportPoint(const Vector3& screenPoint) const;

    /// The ray through a screen pixel, starting on the near plane (z is ignored).
    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;

    /// True when the point is inside the view frustum: between the clip planes and within
    /// the viewport (edges included).
    bool IsVisible(const Vector3& worldPoint) const;

    /// The first camera, in the order they were enabled, that is enabled, on an active object
    /// and tagged "MainCamera"; null when there is none.
    static Camera* main();
    /// Every enabled camera of an active object, in ascending depth (ties: enable order).
    static void AllCameras(std::vector<Camera*>& out);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's width and height at depth 1 (perspective) or at any depth (ortho).
    Vector2 HalfExtents() const;
};

} // namespace vx
