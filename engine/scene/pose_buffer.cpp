/*
 * Moves poses between transforms and five parallel arrays in which one index means the same
 * element throughout. Each bound transform points back through poses and poseSlot, so an operation
 * that shifts elements shifts all five arrays alike and then renumbers the slots. Binding copies
 * the pose in, removal writes it back out, and both end by noting a change, which puts the buffer
 * on its world's changed list.
 */
#include "engine/scene/pose_buffer.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace vx {

PoseBuffer::~PoseBuffer()
{
    // Unbinding notes changes and can list this buffer in the world, so it leaves the world only
    // afterwards.
    Truncate(0);
    if (ownerWorld) ownerWorld->RemovePoseBuffer(*this);
}

bool PoseBuffer::Bind(Transform& t)
{
    if (t.poses || !t.children.empty()) return false;
    World& w = t.gameObject().world();
    if (!ownerWorld)
        w.AddPoseBuffer(*this);
    else if (ownerWorld != &w)
        return false;
    // The pose as it is now, local pose included; the version carries on, since nothing moved.
    const Vector3 p = t.position();
    const Quaternion r = t.rotation();
    const Vector3 s = t.lossyScale();
    pos.push_back(p);
    rot.push_back(r);
    scl.push_back(s);
    ver.push_back(t.changeVersion);
    owners.push_back(&t);
    // Set only now, because the getters read the arrays once a transform is bound; its pose had to
    // be read before.
    t.poses = this;
    t.poseSlot = uint32_t(owners.size() - 1);
    t.localVersion = t.changeVersion;
    t.matrixDirty = true;
    ++scaleCount;
    NoteChanged();
    return true;
}

void PoseBuffer::Unbind(Transform& t)
{
    if (t.poses != this) return;
    RemoveAt(t.poseSlot);
}

void PoseBuffer::RemoveAt(size_t i)
{
    Transform& t = *owners[i];
    // Needs the element still in place: the local pose is derived from the world pose held here.
    t.SyncLocal();
    // The world pose stays exactly as it was: cached, not derived again from the local one.
    t.worldPos = pos[i];
    t.worldRot = rot[i];
    t.worldScale = scl[i];
    t.worldDirty = t.parentTransform == nullptr; // a root's world pose is its local one
    t.worldIsTRS = true;
    t.matrixDirty = true;
    t.changeVersion = ver[i];
    t.poses = nullptr;
    t.poseSlot = 0;
    const auto at = [i](auto& v) { v.erase(v.begin() + std::ptrdiff_t(i)); };
    at(pos);
    at(rot);
    at(scl);
    at(ver);
    at(owners);
    Reindex(i);
    ++layoutCount;
    ++scaleCount;
    NoteChanged();
}

void PoseBuffer::Truncate(size_t count)
{
    if (count >= owners.size()) return;
    // From the back, so no element shifts.
    while (owners.size() > count) RemoveAt(owners.size() - 1);
}

void PoseBuffer::Move(size_t from, size_t to)
{
    if (from >= owners.size() || to >= owners.size() || from == to) return;
    // Rotates just the span between the two indices: in A B C D, moving 3 to 1 gives A D B C, and
    // moving 0 to 2 gives B C A D.
    const auto shift = [from, to](auto& v) {
        if (from > to)
            std::rotate(v.begin() + std::ptrdiff_t(to), v.begin() + std::ptrdiff_t(from),
                        v.begin() + std::ptrdiff_t(from) + 1);
        else
            std::rotate(v.begin() + std::ptrdiff_t(from), v.begin() + std::ptrdiff_t(from) + 1,
                        v.begin() + std::ptrdiff_t(to) + 1);
    };
    shift(pos);
    shift(rot);
    shift(scl);
    shift(ver);
    shift(owners);
    // Slots below the lower index did not shift.
    Reindex(std::min(from, to));
    ++layoutCount;
    ++scaleCount;
    NoteChanged();
}

void PoseBuffer::Reserve(size_t count)
{
    pos.reserve(count);
    rot.reserve(count);
    scl.reserve(count);
    ver.reserve(count);
    owners.reserve(count);
}

void PoseBuffer::ListChanged()
{
    listedChanged = true;
    ownerWorld->changedPoseBuffers.push_back(this);
}

void PoseBuffer::Reindex(size_t from)
{
    for (size_t k = from; k < owners.size(); ++k) owners[k]->poseSlot = uint32_t(k);
}

} // namespace vx
