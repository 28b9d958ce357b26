#include "game/core/playfield_bounds.h"

#include "engine/math/mathf.h"

#include <cmath>
#include <utility>

namespace vexlo {

using vx::Mathf;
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

// The parameters t (along the unit ray o + t d, ground-plane parts only) where the line is
// inside one capsule region: a convex shape, so one interval [lo, hi], the hull of the
// intervals of its two end discs and of the band between them. False when the line misses it.
bool RegionInterval(const PlayfieldBounds::Region& r, const Vector3& o, const Vector3& d, float& lo,
                    float& hi)
{
    lo = Mathf::Infinity;
    hi = -Mathf::Infinity;
    const float a = d.x * d.x + d.z * d.z;
    const auto disc = [&](const Vector3& c) {
        const float ox = o.x - c.x, oz = o.z - c.z;
        const float b = d.x * ox + d.z * oz;
        const float q = b * b - a * (ox * ox + oz * oz - r.radius * r.radius);
        if (q < 0.0f) return;
        const float root = std::sqrt(q);
        lo = std::fmin(lo, (-b - root) / a);
        hi = std::fmax(hi, (-b + root) / a);
    };
    disc(r.a);
    const Vector3 axis = Flat(r.b - r.a);
    const float length = axis.magnitude();
    if (length > 1e-6f) {
        disc(r.b);
        // The band: 0 <= u <= length along the axis and |v| <= radius across it.
        const float ux = axis.x / length, uz = axis.z / length;
        const float ox = o.x - r.a.x, oz = o.z - r.a.z;
        const float u0 = ox * ux + oz * uz, du = d.x * ux + d.z * uz;
        const float v0 = oz * ux - ox * uz, dv = d.z * ux - d.x * uz;
        float t0 = -Mathf::Infinity, t1 = Mathf::Infinity;
        const auto slab = [&](float p0, float dp, float min, float max) {
            if (dp == 0.0f) {
                if (p0 < min || p0 > max) t1 = -Mathf::Infinity;
                return;
            }
            float ta = (min - p0) / dp, tb = (max - p0) / dp;
            if (ta > tb) std::swap(ta, tb);
            t0 = std::fmax(t0, ta);
            t1 = std::fmin(t1, tb);
        };
        slab(u0, du, 0.0f, length);
        slab(v0, dv, -r.radius, r.radius);
        if (t0 <= t1) {
            lo = std::fmin(lo, t0);
            hi = std::fmax(hi, t1);
        }
    }
    return lo <= hi;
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
    // Rounding can leave the edge point a hair outside; step it in until Contains agrees, so
    // a clamped point always tests as inside.
    Vector3 q(edge.x, p.y, edge.z);
    for (float in = 1e-5f; !Contains(q) && in < 1.0f; in *= 4.0f)
        q = Vector3(edge.x - outward.x * in, p.y, edge.z - outward.z * in);
    return q;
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

bool PlayfieldBounds::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                              EdgeHit& hit) const
{
    const float length = direction.magnitude();
    if (regions.empty() || !(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
    const Vector3 d = direction / length;
    // Walk the union from the origin: each region the ray is inside at `exit` carries it on to
    // where it leaves that region, until none does; there the ray meets the edge.
    float exit = 0.0f;
    const Region* last = nullptr;
    const bool inside = Contains(origin);
    if (inside && d.x * d.x + d.z * d.z <= 1e-12f) return false; // straight up or down
    if (inside) {
        for (size_t pass = 0; pass < regions.size(); ++pass) {
            bool carried = false;
            for (const Region& r : regions) {
                float lo, hi;
                if (RegionInterval(r, origin, d, lo, hi) && lo <= exit && hi > exit) {
                    exit = hi;
                    last = &r;
                    carried = true;
                }
            }
            if (!carried) break;
        }
    }
    if (exit > maxDistance) return false;
    hit.distance = exit;
    hit.point = origin + d * exit;
    if (last) {
        Vector3 inward = NearestOnSegment(last->a, last->b, hit.point) - Flat(hit.point);
        const float m = inward.magnitude();
        hit.normal = m > 1e-6f ? inward / m : Vector3(-d.x, 0.0f, -d.z).normalized();
    } else {
        // Outside, or on the very edge and leaving: in the wall already.
        Vector3 edge, outward;
        NearestEdge(origin, edge, outward);
        hit.normal = -outward;
    }
    return true;
}

} // namespace vexlo
