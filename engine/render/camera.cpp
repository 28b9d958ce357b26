/*
 * Derives a camera's matrices, space conversions, picking rays and visibility test from its
 * transform, its fields and the current screen size. Nothing is cached here, so a changed field or
 * screen size counts from the next call. pixelRect() feeds aspect(), which feeds HalfExtents();
 * the point conversions share those extents and scale them by depth only for perspective. Enabling
 * and disabling keep the camera in the render system's list, which the static lookups read.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"
#include "engine/render/render_system.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {
// Depth used in place of 0 so a point level with a perspective camera stays finite.
constexpr float kMinDepth = 1e-7f;
} // namespace

Rect Camera::pixelRect() const
{
    const float w = float(Screen::width()), h = float(Screen::height());
    // Edges are clamped rather than the size, so a rect hanging off the screen loses only its
    // outside part: 0.75 to 1.25 on 800 pixels covers 600 to 800. Max below keeps a negative size
    // from giving a negative width or height.
    const float x0 = Mathf::Clamp01(rect.xMin()), x1 = Mathf::Clamp01(rect.xMax());
    const float y0 = Mathf::Clamp01(rect.yMin()), y1 = Mathf::Clamp01(rect.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, Mathf::Max(x0, x1) * w, Mathf::Max(y0, y1) * h);
}

int Camera::pixelWidth() const
{
    return Mathf::RoundToInt(pixelRect().width);
}
int Camera::pixelHeight() const
{
    return Mathf::RoundToInt(pixelRect().height);
}

float Camera::aspect() const
{
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents() const
{
    // For perspective this is the half height at depth 1: 90 degrees gives tan(45) = 1, so the
    // view is 20 units tall at depth 10.
    const float halfHeight = orthographic ? orthographicSize : Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Matrix4x4 Camera::projectionMatrix() const
{
    if (orthographic) {
        const Vector2 half = HalfExtents();
        return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    const Transform& t = transform();
    return Matrix4x4::WorldToCamera(t.position(), t.rotation());
}

// Both directions work in the camera's left-handed local frame (x right, y up, z forward),
// which is the view space of the matrices with z negated; the viewport maps the frustum's
// cross-section at the point's depth to 0..1.
Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const
{
    const Transform& t = transform();
    const Vector3 local = Quaternion::Inverse(t.rotation()) * (worldPoint - t.position());
    const Vector2 half = HalfExtents();
    float scale = 1.0f;
    if (!orthographic)
        scale = std::fabs(local.z) < kMinDepth ? (local.z < 0 ? -kMinDepth : kMinDepth) : local.z;
    // With both half extents 1, a local point (5, 0, 10) in perspective lands at x = 0.5 + 0.5 * 5
    // / 10 = 0.75. The returned z is the real depth, even where kMinDepth replaced it as divisor.
    return {0.5f + 0.5f * local.x / (half.x * scale), 0.5f + 0.5f * local.y / (half.y * scale), local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const
{
    const Transform& t = transform();
    const Vector2 half = HalfExtents();
    const float scale = orthographic ? 1.0f : v.z;
    const Vector3 local{(v.x * 2.0f - 1.0f) * half.x * scale, (v.y * 2.0f - 1.0f) * half.y * scale, v.z};
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const
{
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const
{
    const Rect r = pixelRect();
    // An empty pixel rectangle gives 0 instead of a division by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const
{
    const Vector3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // The eye and the point at depth 1 lie on one line of sight, so their difference is its
    // direction. Orthographic sight lines are parallel and need not meet the eye, hence the
    // forward axis above.
    return Ray(onNear, ViewportToWorldPoint({v.x, v.y, 1.0f}) - transform().position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const
{
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

bool Camera::IsVisible(const Vector3& worldPoint) const
{
    const Vector3 v = WorldToViewportPoint(worldPoint);
    // Testing x and y alone is not enough: behind a perspective camera the negative depth mirrors
    // them, so a point there can still land within 0..1.
    return v.z >= nearClipPlane && v.z <= farClipPlane && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

Camera* Camera::main()
{
    if (!Runtime::HasCurrent()) return nullptr;
    for (Camera* c : RenderSystem::Current().Cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::AllCameras(std::vector<Camera*>& out)
{
    out.clear();
    if (!Runtime::HasCurrent()) return;
    const auto& list = RenderSystem::Current().Cameras();
    out.assign(list.begin(), list.end());
    // By depth, ties in the order cameras were enabled. An insertion sort: a handful of
    // cameras, and unlike std::stable_sort it needs no buffer every frame.
    for (size_t i = 1; i < out.size(); ++i) {
        Camera* c = out[i];
        size_t j = i;
        // Strictly less, so equal depths never pass each other and keep their enable order.
        for (; j > 0 && c->depth < out[j - 1]->depth; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

void Camera::OnEnable()
{
    RenderSystem::Current().Add(*this);
}
void Camera::OnDisable()
{
    RenderSystem::Current().Remove(*this);
}

} // namespace vx
