#include "game/core/playfield_bounds.h"

#include <cmath>

namespace vexlo {

using vx::Vector3;

namespace {

Vector3 Flat(const Vector3& v)
{
    return Vector3(v.x, 0.0f, v.z);
}

// The point of segment a-b nearest to p, on the ground plane.
Vector3 NearestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p)
{
    const Vector3 ab = Flat(b - a);
    const float len2 = ab.sqrMagnitude();
    if (len2 <= 1e-12f) return Flat(a);
    float t = Vector3::Dot(Flat(p - a), ab) / len2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return Flat(a) + ab * t;
}

} // namespace

void PlayfieldBounds::SetDisc(const Vector3& center, float radius)
{
    regions.clear();
    if (radius > 0) regions.push_back({center, center, radius});
}

void PlayfieldBounds::AddRegion(const Vector3& a, const Vector3& b, float radius)
{
    if (radius > 0) regions.push_back({a, b, radius});
}

bool PlayfieldBounds::Contains(const Vector3& p) const
{
    if (regions.empty()) return true;
    for (const Region& r : regions)
        if ((Flat(p) - NearestOnSegment(r.a, r.b, p)).sqrMagnitude() <= r.radius * r.radius) return true;
    return false;
}

void PlayfieldBounds::NearestEdge(const Vector3& p, Vector3& point, Vector3& outward) const
{
    float best = -1;
    for (const Region& r : regions) {
        const Vector3 axis = NearestOnSegment(r.a, r.b, p);
        Vector3 away = Flat(p) - axis;
        const float d = away.magnitude();
        away = d > 1e-6f ? away / d : Vector3(1, 0, 0);
        const float gap = d - r.radius;
        if (best < 0 || gap < best) {
            best = gap;
            point = axis + away * r.radius;
            outward = away;
        }
    }
}

Vector3 PlayfieldBounds::Clamp(const Vector3& p) const
{
    if (Contains(p)) return p;
    Vector3 edge, outward;
    NearestEdge(p, edge, outward);
    return Vector3(edge.x, p.y, edge.z);
}

Vector3 PlayfieldBounds::Slide(const Vector3& from, const Vector3& step) const
{
    const Vector3 to = from + step;
    if (Contains(to)) return step;
    const float length = Flat(step).magnitude();
    Vector3 edge, outward;
    NearestEdge(to, edge, outward);
    // Keep the part of the step along the edge, at the step's full length.
    Vector3 along = Flat(step) - outward * Vector3::Dot(Flat(step), outward);
    if (along.magnitude() < 1e-3f * length) along = Vector3(-outward.z, 0.0f, outward.x);
    along = along.normalized() * length;
    return Clamp(from + along) - from;
}

} // namespace vexlo
