#pragma once
// PlayfieldBounds: where heads may go on the ground plane. The arena is one disc today; the
// levels mode's bridge and next arena add regions to the same object later.

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

#include <vector>

namespace vexlo {

/// A scene component (on the ground) that the registry names as `playfieldBounds`. The playable
/// area is the union of its regions, each a capsule on the ground plane: the points within
/// `radius` of the segment from `a` to `b` (a disc when a == b). With no region nothing is
/// bounded. Heights are never the bounds' business: every query leaves y as it was.
class PlayfieldBounds : public vx::Behaviour
{
public:
    struct Region
    {
        vx::Vector3 a, b;
        float radius = 0;
    };

    /// Where a ray meets the edge: the point, its distance along the ray and the edge's normal,
    /// flat and pointing back into the playable area (the face a wall shows the ray).
    struct EdgeHit
    {
        vx::Vector3 point;
        vx::Vector3 normal;
        float distance = 0;
    };

    /// Replaces every region by one disc (a radius of 0 or less leaves nothing bounded).
    void SetDisc(const vx::Vector3& center, float radius);
    /// Adds a capsule region (a bridge, a further arena).
    void AddRegion(const vx::Vector3& a, const vx::Vector3& b, float radius);
    void Clear() { regions.clear(); }
    const std::vector<Region>& Regions() const { return regions; }

    bool Contains(const vx::Vector3& position) const;
    /// `position` when inside, else the nearest point on the edge (stepped in by a rounding's width
    /// where needed, so Contains holds for every result).
    vx::Vector3 Clamp(const vx::Vector3& position) const;
    /// The move of a head at `from` that wants to move by `step`: `step` itself while it stays
    /// inside; at the edge a move of the same length along the edge, on the side the step leans
    /// to (to the left, seen from inside, when it meets the edge square on), so a head held
    /// against the edge always slides and its body keeps its spacing.
    vx::Vector3 Slide(const vx::Vector3& from, const vx::Vector3& step) const;

    /// The edge as a wall: where a ray from `origin` along `direction` (normalized here; only its
    /// ground-plane part moves it across the edge) first leaves the playable area within
    /// `maxDistance`. An origin outside is already in the wall: a hit at distance 0 with the normal
    /// of the nearest edge. A zero direction, no region, or a ray that stays inside: no hit.
    /// Walls are as tall as needed; heights pass through untouched.
    bool Raycast(const vx::Vector3& origin, const vx::Vector3& direction, float maxDistance,
                 EdgeHit& hit) const;

private:
    /// The nearest edge point of the union to an outside `position`, and the outward normal there.
    void NearestEdge(const vx::Vector3& position, vx::Vector3& point, vx::Vector3& outward) const;

    std::vector<Region> regions;
};

} // namespace vexlo
