#pragma once
// PoseBuffer: world poses of a set of transforms kept in contiguous arrays (position, rotation,
// lossy scale, a version per element), owned by the system that moves them every frame (a
// snake's body). A transform bound to an element keeps its pose there: its getters read the
// arrays and its setters write them, its local pose is derived from the parent when asked for,
// and the transform contract (local and world pose, version(), parenting) holds as for any
// other transform. Readers (physics, the renderer) walk the arrays directly and compare
// version(i), or changes() for the whole buffer, to skip what did not move.
//
// Binding rules, so that a pose is never in two places:
// - only a transform without children binds, and one bound transform belongs to one buffer;
// - giving a bound transform a child, reparenting it, or destroying it unbinds it first;
// - destroying the buffer unbinds every element, each keeping its pose.
// Elements keep the order they were bound in; removing one keeps the order of the rest.

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <vector>

namespace vx {

class Transform;
class World;

class PoseBuffer {
public:
    PoseBuffer() = default;
    ~PoseBuffer();
    PoseBuffer(const PoseBuffer&) = delete;
    PoseBuffer& operator=(const PoseBuffer&) = delete;

    size_t size() const { return owners.size(); }
    bool empty() const { return owners.empty(); }
    const Vector3* positions() const { return pos.data(); }
    const Quaternion* rotations() const { return rot.data(); }
    const Vector3* scales() const { return scl.data(); }
    const uint32_t* versions() const { return ver.data(); }
    Transform* owner(size_t i) const { return owners[i]; }
    /// The element's transform version: moves whenever its world pose changes.
    uint32_t version(size_t i) const { return ver[i]; }
    /// Moves on every write to any element and on every bind or removal.
    uint32_t changes() const { return changeCount; }
    /// Moves whenever an element's scale is written with a different value, and on every bind
    /// or removal: a reader that keeps what it derived from the scales re-reads them only then.
    uint32_t scaleChanges() const { return scaleCount; }
    /// Moves when elements are removed or reordered (not when one is appended): a reader that
    /// keeps per-element data re-reads the owners then.
    uint32_t layout() const { return layoutCount; }

    /// Appends `t`, which keeps its current world pose. Refused (false) when t has children or
    /// is bound already.
    bool Bind(Transform& t);
    /// Removes `t`'s element, keeping its pose in the transform; no effect when not bound here.
    void Unbind(Transform& t);
    /// Unbinds every element from index `count` on (the tail of a body).
    void Truncate(size_t count);
    void Clear() { Truncate(0); }
    /// Moves element `from` to index `to`, shifting the ones between (order otherwise kept).
    void Move(size_t from, size_t to);
    void Reserve(size_t count);
    size_t capacity() const { return owners.capacity(); }

    /// Direct writes for the system that owns the buffer: world position and rotation of
    /// element i (unit rotation). The owner's local pose is derived again when next read.
    /// Call Touched() once after a batch of writes.
    void SetPose(size_t i, const Vector3& position, const Quaternion& rotation)
    {
        pos[i] = position;
        rot[i] = rotation;
        ++ver[i];
    }
    Vector3* writablePositions() { return pos.data(); }
    Quaternion* writableRotations() { return rot.data(); }
    /// Marks every element moved (after writing through writablePositions/Rotations).
    void TouchAll()
    {
        for (uint32_t& v : ver) ++v;
        NoteChanged();
    }
    void Touched() { NoteChanged(); }

    /// The world whose list holds this buffer (set at the first bind), its slot there and a
    /// serial unique within that world, so readers can keep data per buffer.
    World* world() const { return ownerWorld; }
    uint32_t slot() const { return worldSlot; }
    uint32_t serial() const { return worldSerial; }

private:
    friend class Transform;
    friend class World;
    /// Counts a change, and lists the buffer once in its world's changed buffers.
    void NoteChanged()
    {
        ++changeCount;
        if (!listedChanged && ownerWorld) ListChanged();
    }
    void ListChanged();
    void RemoveAt(size_t i);
    void Reindex(size_t from);

    std::vector<Vector3> pos;
    std::vector<Quaternion> rot;
    std::vector<Vector3> scl;
    std::vector<uint32_t> ver;
    std::vector<Transform*> owners;
    uint32_t changeCount = 0;
    uint32_t layoutCount = 0;
    uint32_t scaleCount = 0;
    World* ownerWorld = nullptr;
    uint32_t worldSlot = 0;
    uint32_t worldSerial = 0;
    bool listedChanged = false;
};

} // namespace vx
