/*
 * Tests pairs of world-space spheres, capsules and boxes for overlap, casts rays at them and
 * computes their bounds, keeping no state between calls. Overlap tests reduce a capsule to one
 * point of its core segment, chosen for nearness to the other shape, and then treat it as a sphere
 * there; two boxes go through a separating-axis test instead. A contact normal points from the
 * second shape toward the first, and separation is minus the penetration depth. The contact
 * pointer may be null when only the yes or no answer matters.
 */
#include "engine/physics/narrow_phase.h"

#include <cmath>
#include <utility>

namespace vx {
namespace {

// Mostly compared with squared lengths, where it stands for a length of 1e-6.
constexpr float Tiny = 1e-12f;

float Clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Projects p on the line and clamps the parameter to the ends. With a = (0,0,0), b = (2,0,0) and p
// = (3,1,0) it is 6 / 4 = 1.5, clamped to 1, which gives b. A segment of almost no length returns
// a, which avoids dividing by zero.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b)
{
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    if (len2 < Tiny) return a;
    return a + ab * Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Closest points of segments p1q1 and p2q2 (the classic clamped solve of the 2x2 system).
void ClosestSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2)
{
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    // Both segments are points: s and t stay 0, so the results are p1 and p2.
    if (a < Tiny && e < Tiny) {
    } else if (a < Tiny) {
        t = Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e < Tiny) {
            s = Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments make denom zero and leave s undetermined, so s starts at 0 and t
            // is solved from it.
            s = denom > Tiny * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s has to be solved again for that end. For p1
            // = (0,0,0), q1 = (2,0,0), p2 = (3,1,0), q2 = (3,3,0), s clamps from 1.5 to 1 and t is
            // -0.5; t becomes 0, s stays 1, and the points are (2,0,0) and (3,1,0).
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// Box-local coordinates of a world point.
Vector3 ToLocal(const WorldShape& box, Vector3 p)
{
    const Vector3 d = p - box.center;
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]), Vector3::Dot(d, box.axes[2])};
}

// Undoes ToLocal, which holds only while the box axes are unit length and perpendicular to each
// other.
Vector3 ToWorld(const WorldShape& box, Vector3 local)
{
    return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

// Clamping each coordinate separately gives the nearest point of the box. A point already inside
// comes back unchanged, which RoundBoxOverlap relies on to detect that case.
Vector3 ClampToBox(const WorldShape& box, Vector3 local)
{
    const Vector3& h = box.halfExtents;
    return {std::fmax(-h.x, std::fmin(h.x, local.x)), std::fmax(-h.y, std::fmin(h.y, local.y)),
            std::fmax(-h.z, std::fmin(h.z, local.z))};
}

// For a point inside a box: the face normal (world) of least penetration and its depth.
void InsideFace(const WorldShape& box, Vector3 local, Vector3& normal, float& depth)
{
    depth = Mathf::Infinity;
    for (int i = 0; i < 3; ++i) {
        // Distance to the nearer of the two faces on this axis. Half extents (1,2,3) and local
        // (0.5,-1.8,0) give 0.5, 0.2 and 3, so the depth is 0.2 and the normal is -axes[1].
        const float d = box.halfExtents[i] - std::fabs(local[i]);
        if (d < depth) {
            depth = d;
            normal = box.axes[i] * (local[i] >= 0.0f ? 1.0f : -1.0f);
        }
    }
}

// Spheres (or rounded points) at ca, cb with radii ra, rb.
bool RoundOverlap(Vector3 ca, float ra, Vector3 cb, float rb, ContactGeometry* out)
{
    const Vector3 d = ca - cb;
    const float dist2 = d.sqrMagnitude();
    const float sum = ra + rb;
    // Compares squares so that a miss needs no square root; surfaces that just touch do not
    // overlap.
    if (dist2 >= sum * sum) return false;
    if (out) {
        const float dist = std::sqrt(dist2);
        // Coincident centres have no direction between them, so up is used to keep the normal unit
        // length.
        out->normal = dist > 1e-6f ? d / dist : Vector3::up();
        // The point lies halfway through the overlap. With cb at the origin, ca = (3,0,0) and both
        // radii 2, the overlap is 1, the point is at x = 2 - 0.5 = 1.5 and the separation is -1.
        out->point = cb + out->normal * (rb - (sum - dist) * 0.5f);
        out->separation = dist - sum;
    }
    return true;
}

// Sphere (or a capsule's closest point) against a box.
bool RoundBoxOverlap(Vector3 c, float r, const WorldShape& box, ContactGeometry* out)
{
    const Vector3 local = ToLocal(box, c);
    const Vector3 clamped = ClampToBox(box, local);
    const Vector3 q = ToWorld(box, clamped);
    const Vector3 d = c - q;
    const float dist2 = d.sqrMagnitude();
    // Exact comparison works because ClampToBox returns unclamped coordinates as they were. A
    // centre on the surface also counts as inside.
    const bool inside = local.x == clamped.x && local.y == clamped.y && local.z == clamped.z;
    if (!inside && dist2 >= r * r) return false;
    if (out) {
        // The offset d is about zero here and gives no direction, so the nearest face supplies the
        // normal. Getting out takes the depth to that face plus the radius: depth 0.2 and radius
        // 0.5 give a separation of -0.7.
        if (inside) {
            float depth;
            InsideFace(box, local, out->normal, depth);
            out->separation = -(depth + r);
            out->point = c;
        } else {
            const float dist = std::sqrt(dist2);
            out->normal = dist > 1e-6f ? d / dist : Vector3::up();
            out->separation = dist - r;
            out->point = q;
        }
    }
    return true;
}

// Squared distance from a box-local point to the box.
float SqrDistanceToBox(const WorldShape& box, Vector3 local)
{
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float excess = std::fabs(local[i]) - box.halfExtents[i];
        if (excess > 0.0f) sum += excess * excess;
    }
    return sum;
}

// The parameter in [0, 1] of the point of segment ab (box-local) nearest to the box. The
// squared distance to a convex set is convex along a line, so a golden-section search finds
// its minimum; a segment that crosses the box is caught first by a slab test.
float SegmentBoxParameter(const WorldShape& box, Vector3 a, Vector3 b)
{
    const Vector3 d = b - a;
    float t0 = 0.0f, t1 = 1.0f;
    bool crosses = true;
    for (int i = 0; i < 3 && crosses; ++i) {
        const float h = box.halfExtents[i];
        // The segment runs along this slab, so dividing by d[i] is avoided: it either lies outside
        // for its whole length or this axis sets no limit.
        if (std::fabs(d[i]) < 1e-9f) {
            if (std::fabs(a[i]) > h) crosses = false;
            continue;
        }
        float ta = (-h - a[i]) / d[i], tb = (h - a[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::fmax(t0, ta);
        t1 = std::fmin(t1, tb);
        if (t0 > t1) crosses = false;
    }
    // The middle of the stretch inside the box, not its entry point. For half extents of 1 and a
    // segment from x = -3 to x = 3, the stretch is 1/3 to 2/3 and the result is 0.5.
    if (crosses) return (t0 + t1) * 0.5f;

    constexpr float Ratio = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float m1 = hi - (hi - lo) * Ratio, m2 = lo + (hi - lo) * Ratio;
    float f1 = SqrDistanceToBox(box, a + d * m1), f2 = SqrDistanceToBox(box, a + d * m2);
    // Each pass keeps m1 < m2 with f1 and f2 as their distances, and drops the end of the bracket
    // beyond the worse one. The golden ratio makes the surviving probe fall where the next pass
    // needs it, so one new distance is enough. After 48 passes the bracket is about 1e-10 wide.
    for (int i = 0; i < 48; ++i) {
        if (f1 < f2) {
            hi = m2;
            m2 = m1;
            f2 = f1;
            m1 = hi - (hi - lo) * Ratio;
            f1 = SqrDistanceToBox(box, a + d * m1);
        } else {
            lo = m1;
            m1 = m2;
            f1 = f2;
            m2 = lo + (hi - lo) * Ratio;
            f2 = SqrDistanceToBox(box, a + d * m2);
        }
    }
    float best = (lo + hi) * 0.5f;
    float bestF = SqrDistanceToBox(box, a + d * best);
    // The search closes in on an end without landing on it, so both ends are tried exactly; a tie
    // keeps the inner point.
    for (float end : {0.0f, 1.0f}) {
        const float f = SqrDistanceToBox(box, a + d * end);
        if (f < bestF) {
            bestF = f;
            best = end;
        }
    }
    return best;
}

bool CapsuleBoxOverlap(const WorldShape& cap, const WorldShape& box, ContactGeometry* out)
{
    const Vector3 p0 = cap.center - cap.segment, p1 = cap.center + cap.segment;
    const Vector3 a = ToLocal(box, p0), b = ToLocal(box, p1);
    const float t = SegmentBoxParameter(box, a, b);
    // The parameter found in box space is valid in world space too, because the change of
    // coordinates keeps proportions along a line.
    return RoundBoxOverlap(p0 + (p1 - p0) * t, cap.radius, box, out);
}

// Separating-axis test of two oriented boxes: 3 + 3 face axes and 9 edge cross products.
bool BoxBoxOverlap(const WorldShape& A, const WorldShape& B, ContactGeometry* out)
{
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(A.axes[i], B.axes[j]);
            // Nearly parallel edges give a cross product near zero, and dist, ra and rb shrink
            // with it. The small addition keeps ra + rb above zero, so rounding noise is not taken
            // for a gap.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    const Vector3 tw = B.center - A.center;
    const float t[3] = {Vector3::Dot(tw, A.axes[0]), Vector3::Dot(tw, A.axes[1]),
                        Vector3::Dot(tw, A.axes[2])};
    const Vector3& a = A.halfExtents;
    const Vector3& b = B.halfExtents;

    float bestDepth = Mathf::Infinity;
    Vector3 bestAxis = A.axes[0];
    // Returns false when the axis separates the boxes, which ends the whole test. Otherwise it
    // remembers the axis of least depth; a tie keeps the earlier one, and faces are tried before
    // edges.
    auto consider = [&](float dist, float ra, float rb, Vector3 axis, float axisLen) {
        if (std::fabs(dist) >= ra + rb) return false;
        // An edge axis is as long as the sine of the angle between the edges, and dist, ra and rb
        // carry the same factor. The gap test does not need it removed, but depths must be divided
        // by it to be comparable. Very short axes can still separate, but never supply the normal.
        if (axisLen > 1e-4f) {
            const float depth = (ra + rb - std::fabs(dist)) / axisLen;
            if (depth < bestDepth) {
                bestDepth = depth;
                bestAxis = axis / axisLen * (dist > 0.0f ? -1.0f : 1.0f); // from B toward A
            }
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        const float rb = b[0] * AbsR[i][0] + b[1] * AbsR[i][1] + b[2] * AbsR[i][2];
        if (!consider(t[i], a[i], rb, A.axes[i], 1.0f)) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = a[0] * AbsR[0][j] + a[1] * AbsR[1][j] + a[2] * AbsR[2][j];
        const float dist = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (!consider(dist, ra, b[j], B.axes[j], 1.0f)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = a[i1] * AbsR[i2][j] + a[i2] * AbsR[i1][j];
            const float rb = b[j1] * AbsR[i][j2] + b[j2] * AbsR[i][j1];
            // Equals the centre offset dotted with the cross product below, sign included; that
            // sign later turns the normal toward A.
            const float dist = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            const Vector3 axis = Vector3::Cross(A.axes[i], B.axes[j]);
            if (!consider(dist, ra, rb, axis, axis.magnitude())) return false;
        }
    }
    if (out) {
        out->normal = bestAxis;
        out->separation = -bestDepth;
        // Averages the point of each box nearest the other's centre. For aligned boxes with half
        // extents of 1 and B at x = 1.5, these are x = 1 and x = 0.5, so the point is at 0.75,
        // with a separation of about -0.5.
        const Vector3 onA = ToWorld(A, ClampToBox(A, ToLocal(A, B.center)));
        const Vector3 onB = ToWorld(B, ClampToBox(B, ToLocal(B, A.center)));
        out->point = (onA + onB) * 0.5f;
    }
    return true;
}

// Solves the ray equation for the nearer root and needs d to be unit length, since the squared
// term is taken as 1. From (-3,0,0) along +x at a unit sphere on the origin, b = -3, cc = 8 and
// disc = 1, so t = 2. The outputs are written only on a hit.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float maxDistance, float& dist, Vector3& normal)
{
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, d);
    const float cc = Vector3::Dot(m, m) - r * r;
    if (cc <= 0.0f || b > 0.0f) return false; // inside, on the surface, or pointing away
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    dist = std::fmax(t, 0.0f);
    normal = (o + d * dist - c).normalized();
    return true;
}

// Takes the nearest hit among the two end spheres and the cylinder between them. best starts as
// maxDistance and shrinks with each hit, so later parts must be at least as near.
bool RayCapsule(const WorldShape& s, Vector3 o, Vector3 d, float maxDistance, float& dist, Vector3& normal)
{
    const Vector3 p0 = s.center - s.segment, p1 = s.center + s.segment;
    const float r = s.radius;
    // Must come first: an origin in the middle of the capsule can be outside both end spheres, and
    // would hit one of them from within.
    if ((o - ClosestOnSegment(o, p0, p1)).sqrMagnitude() <= r * r) return false;
    bool hit = false;
    float best = maxDistance;
    float t;
    Vector3 n;
    if (RaySphere(p0, r, o, d, best, t, n)) {
        hit = true;
        best = t;
        normal = n;
    }
    if (RaySphere(p1, r, o, d, best, t, n) && (!hit || t < best)) {
        hit = true;
        best = t;
        normal = n;
    }
    const Vector3 ab = p1 - p0;
    const float len2 = Vector3::Dot(ab, ab);
    if (len2 > Tiny) {
        const Vector3 m = o - p0;
        // Removing the part along the axis turns the cylinder into a circle test. dPerp may be
        // shorter than 1, so this quadratic keeps its leading term a.
        const Vector3 dPerp = d - ab * (Vector3::Dot(d, ab) / len2);
        const Vector3 mPerp = m - ab * (Vector3::Dot(m, ab) / len2);
        const float a = Vector3::Dot(dPerp, dPerp);
        const float b = Vector3::Dot(mPerp, dPerp);
        const float c = Vector3::Dot(mPerp, mPerp) - r * r;
        const float disc = b * b - a * c;
        // With a near zero the ray runs along the axis and can only meet the ends; with c at or
        // below zero it starts within the endless cylinder, so again only an end can be entered.
        if (a > Tiny && c > 0.0f && b < 0.0f && disc >= 0.0f) {
            const float tc = (-b - std::sqrt(disc)) / a;
            const float axial = Vector3::Dot(m + d * tc, ab) / len2;
            // The axial range cuts the endless cylinder to the segment. For ends at y = -1 and y =
            // 1, radius 0.5 and a ray from (-3,0,0) along +x, both spheres miss, tc = 2.5 and
            // axial = 0.5.
            if (tc >= 0.0f && tc <= best && axial >= 0.0f && axial <= 1.0f) {
                hit = true;
                best = tc;
                normal = (mPerp + dPerp * tc).normalized();
            }
        }
    }
    if (hit) dist = best;
    return hit;
}

// Intersects the ray's spans within the three slabs: it enters at the latest entry and leaves at
// the earliest exit. With half extents of 1, an origin at x = -3 and direction +x, the span is 2
// to 4, so dist is 2 and the normal is -x.
bool RayBox(const WorldShape& box, Vector3 o, Vector3 d, float maxDistance, float& dist, Vector3& normal)
{
    const Vector3 lo = ToLocal(box, o);
    const Vector3 ld{Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
                     Vector3::Dot(d, box.axes[2])};
    float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
    int enterAxis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float h = box.halfExtents[i];
        if (std::fabs(lo[i]) > h) inside = false; // on the surface counts as inside
        if (std::fabs(ld[i]) < 1e-9f) {
            if (std::fabs(lo[i]) > h) return false;
            continue;
        }
        float ta = (-h - lo[i]) / ld[i], tb = (h - lo[i]) / ld[i];
        if (ta > tb) std::swap(ta, tb);
        if (ta > tEnter) {
            tEnter = ta;
            enterAxis = i;
        }
        tExit = std::fmin(tExit, tb);
        if (tEnter > tExit) return false;
    }
    // enterAxis stays -1 if the direction is almost zero on every axis, and must not be used as an
    // index then. A negative tEnter means the box is behind the origin.
    if (inside || enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;
    dist = tEnter;
    normal = box.axes[enterAxis] * (ld[enterAxis] > 0.0f ? -1.0f : 1.0f);
    return true;
}

} // namespace

// A capsule reaches |segment| + radius on each world axis. A box adds up what its three axes
// contribute: half extents of 1 turned 45 degrees about z reach 0.707 + 0.707 = 1.414 along x.
Aabb BoundsOf(const WorldShape& s)
{
    switch (s.kind) {
    case ShapeKind::Sphere: {
        const Vector3 r{s.radius, s.radius, s.radius};
        return {s.center - r, s.center + r};
    }
    case ShapeKind::Capsule: {
        const Vector3 e{std::fabs(s.segment.x) + s.radius, std::fabs(s.segment.y) + s.radius,
                        std::fabs(s.segment.z) + s.radius};
        return {s.center - e, s.center + e};
    }
    case ShapeKind::Box: {
        Vector3 e;
        for (int i = 0; i < 3; ++i)
            e[i] = std::fabs(s.axes[0][i]) * s.halfExtents.x + std::fabs(s.axes[1][i]) * s.halfExtents.y +
                   std::fabs(s.axes[2][i]) * s.halfExtents.z;
        return {s.center - e, s.center + e};
    }
    }
    return {};
}

bool SpheresOverlap(Vector3 ca, float ra, Vector3 cb, float rb, ContactGeometry* contact)
{
    return RoundOverlap(ca, ra, cb, rb, contact);
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b, ContactGeometry* contact)
{
    // Swapping leaves six pairings to handle and needs ShapeKind ordered Sphere, Capsule, Box. The
    // swapped call reports its normal from a toward b, so it is negated; point and separation do
    // not depend on the order.
    if (a.kind > b.kind) {
        const bool hit = ShapesOverlap(b, a, contact);
        if (hit && contact) contact->normal = -contact->normal;
        return hit;
    }
    switch (a.kind) {
    case ShapeKind::Sphere:
        switch (b.kind) {
        case ShapeKind::Sphere:
            return RoundOverlap(a.center, a.radius, b.center, b.radius, contact);
        case ShapeKind::Capsule: {
            const Vector3 q = ClosestOnSegment(a.center, b.center - b.segment, b.center + b.segment);
            return RoundOverlap(a.center, a.radius, q, b.radius, contact);
        }
        case ShapeKind::Box:
            return RoundBoxOverlap(a.center, a.radius, b, contact);
        }
        break;
    case ShapeKind::Capsule:
        if (b.kind == ShapeKind::Capsule) {
            Vector3 ca, cb;
            ClosestSegmentSegment(a.center - a.segment, a.center + a.segment, b.center - b.segment,
                                  b.center + b.segment, ca, cb);
            return RoundOverlap(ca, a.radius, cb, b.radius, contact);
        }
        return CapsuleBoxOverlap(a, b, contact);
    case ShapeKind::Box:
        return BoxBoxOverlap(a, b, contact);
    }
    return false;
}

// Expects a unit direction, so that distance is a length. An origin inside or on the shape is a
// miss, and a miss leaves distance and normal untouched.
bool RaycastShape(const WorldShape& s, Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                  Vector3& normal)
{
    switch (s.kind) {
    case ShapeKind::Sphere:
        return RaySphere(s.center, s.radius, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Capsule:
        return RayCapsule(s, origin, direction, maxDistance, distance, normal);
    case ShapeKind::Box:
        return RayBox(s, origin, direction, maxDistance, distance, normal);
    }
    return false;
}

} // namespace vx
