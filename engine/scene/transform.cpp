/*
 * Keeps local and world poses consistent through the hierarchy, in one of two storage modes. An
 * unbound transform treats its local pose as the source and caches the world pose, which
 * UpdateWorld recomputes on demand through the parents. A bound one has its world pose in a
 * PoseBuffer element and derives the local pose when the element's version has moved on. Setters
 * therefore share one order: BeforeChange brings stale local poses up to date, the local fields
 * change, and AfterLocalChange passes the result on. World-space setters first convert their input
 * into the parent's space.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace vx {

// Leaves the buffer first, since the element belongs to a transform that is about to disappear.
Transform::~Transform()
{
    if (poses) poses->Unbind(*this);
}

// Has to run before an ancestor's pose changes, because DeriveLocal measures against the parent's
// present world pose. It doesn't descend below a bound child: SetParent unbinds a transform before
// giving it children.
void Transform::SyncBoundDescendants()
{
    for (Transform* child : children) {
        if (child->poses)
            child->SyncLocal();
        else if (!child->children.empty())
            child->SyncBoundDescendants();
    }
}

// The inverse of what WriteWorldFromLocal computes; under an unscaled root at the origin (a
// snake's body) both directions are exact.
void Transform::DeriveLocal() const
{
    const Vector3 world = poses->pos[poseSlot];
    const Quaternion worldRotation = poses->rot[poseSlot];
    if (!parentTransform) {
        localPos = world;
        localRot = worldRotation;
    } else {
        localPos = parentTransform->InverseTransformPoint(world);
        // A product of unit rotations, unit to rounding: not renormalised, so that deriving
        // and writing back round-trips.
        localRot = Quaternion::Inverse(parentTransform->rotation()) * worldRotation;
    }
    // Marks the local pose as current, so SyncLocal skips this work until the element's version
    // moves again. Scale is not derived; localScl remains the source for it.
    localVersion = poses->ver[poseSlot];
}

// Composes the world pose from the parent's and stores it in the buffer at once, since buffer
// readers have no dirty flag to trigger a lazy update.
void Transform::WriteWorldFromLocal()
{
    Vector3 world = localPos;
    Quaternion worldRotation = localRot;
    Vector3 scale = localScl;
    if (parentTransform) {
        const Transform& p = *parentTransform;
        // The parent's cached fields are read directly below, so they must be refreshed first,
        // even for a root.
        p.UpdateWorld();
        worldRotation = p.worldRot * localRot;
        scale = Vector3::Scale(p.worldScale, localScl);
        const bool uniform = p.worldScale.x == p.worldScale.y && p.worldScale.y == p.worldScale.z;
        if (p.worldIsTRS && uniform) {
            // For a parent at (10, 0, 0), unrotated and scaled by 2, a local position of (1, 0, 0)
            // gives (12, 0, 0).
            world = p.worldPos + p.worldRot * (localPos * p.worldScale.x);
        } else {
            const Matrix4x4 m = p.localToWorldMatrix() * Matrix4x4::TRS(localPos, localRot, localScl);
            world = Vector3(m(0, 3), m(1, 3), m(2, 3));
        }
    }
    poses->pos[poseSlot] = world;
    poses->rot[poseSlot] = worldRotation;
    // Compared exactly (not within Vector3's tolerance): readers skip the scales while this
    // count stands still, so any different value must move it.
    Vector3& kept = poses->scl[poseSlot];
    if (!(kept.x == scale.x && kept.y == scale.y && kept.z == scale.z)) ++poses->scaleCount;
    kept = scale;
    // Taking over the new version keeps SyncLocal from deriving the local pose back out of the
    // value just written.
    localVersion = ++poses->ver[poseSlot];
    poses->NoteChanged();
}

void Transform::MarkDirty()
{
    if (poses) {
        // An ancestor moved; this transform's local pose was brought up to date before.
        WriteWorldFromLocal();
        return;
    }
    // Every change walks the subtree: versions must move for each observer, and snake parts
    // are leaves, so the walk is short where it is hot.
    worldDirty = true;
    matrixDirty = true;
    ++changeVersion;
    gameObject().world().NoteMoved(*this);
    // Children come after this transform's flags are set: a bound child recomputes immediately and
    // calls UpdateWorld here, which would otherwise return the old pose.
    for (Transform* child : children) child->MarkDirty();
}

// The matrix and the children still depend on the new pose, so they are invalidated although the
// cached position and rotation are kept.
void Transform::MarkChangedKeepingWorld()
{
    matrixDirty = true;
    ++changeVersion;
    gameObject().world().NoteMoved(*this);
    for (Transform* child : children)
        child->MarkDirty();
}

void Transform::SetLocalAndWorldPose(const Vector3& localPosition, const Quaternion& localRotation,
                                     const Vector3& worldPosition, const Quaternion& worldRotation)
{
    BeforeChange();
    localPos = localPosition;
    localRot = localRotation;
    if (poses) {
        poses->pos[poseSlot] = worldPosition;
        poses->rot[poseSlot] = worldRotation;
        // Both poses were supplied together, so they are recorded as matching. The element's scale
        // is left alone, as this call doesn't change it.
        localVersion = ++poses->ver[poseSlot];
        poses->NoteChanged();
        return;
    }
    if (worldDirty || !parentTransform || !worldIsTRS) {
        // Nothing cached to keep (or a root, whose world pose is its local one).
        MarkDirty();
        return;
    }
    worldPos = worldPosition;
    worldRot = worldRotation;
    MarkChangedKeepingWorld();
}

// Refreshes the cache from the topmost dirty ancestor downwards by recursion. It is const but
// writes mutable fields, so even a plain read can modify this transform and its parents.
void Transform::UpdateWorld() const
{
    if (!worldDirty || poses) return;
    if (!parentTransform) {
        worldRot = localRot;
        worldScale = localScl;
        worldPos = localPos;
        worldIsTRS = true;
    } else {
        const Transform& p = *parentTransform;
        p.UpdateWorld();
        worldRot = p.worldRot * localRot;
        worldScale = Vector3::Scale(p.worldScale, localScl);
        // Rotation and scale compose exactly only under uniform scale. A parent scaled (1, 2, 1)
        // sends its children down the matrix path, and their descendants follow because worldIsTRS
        // is then false. A transform's own uneven scale affects only what lies below it.
        const bool uniform = p.worldScale.x == p.worldScale.y && p.worldScale.y == p.worldScale.z;
        if (p.worldIsTRS && uniform) {
            worldPos = p.worldPos + p.worldRot * (localPos * p.worldScale.x);
            worldIsTRS = true;
        } else {
            worldMatrix = p.localToWorldMatrix() * Matrix4x4::TRS(localPos, localRot, localScl);
            worldPos = Vector3(worldMatrix(0, 3), worldMatrix(1, 3), worldMatrix(2, 3));
            worldIsTRS = false;
            // The matrix was needed for the position anyway, so localToWorldMatrix can use it as
            // it is.
            matrixDirty = false;
        }
    }
    worldDirty = false;
}

// Returns a reference to the cached matrix, whose contents change when it is next rebuilt; copy it
// to keep a value across pose changes.
const Matrix4x4& Transform::localToWorldMatrix() const
{
    if (poses) {
        const uint32_t v = poses->ver[poseSlot];
        if (matrixVersion != v || matrixDirty) {
            worldMatrix = Matrix4x4::TRS(poses->pos[poseSlot], poses->rot[poseSlot], poses->scl[poseSlot]);
            matrixVersion = v;
            matrixDirty = false;
        }
        return worldMatrix;
    }
    UpdateWorld();
    if (matrixDirty) {
        // Not TRS means UpdateWorld has just built the matrix.
        worldMatrix = Matrix4x4::TRS(worldPos, worldRot, worldScale);
        matrixDirty = false;
    }
    return worldMatrix;
}

// The inverse is computed on every call and not cached, so keep the result when converting many
// points.
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::SetLocalPosition(const Vector3& p)
{
    // Needed even though localPos is overwritten: on a bound transform localRot may lag behind the
    // buffer, and AfterLocalChange writes the whole pose back from the local fields.
    BeforeChange();
    localPos = p;
    AfterLocalChange();
}

void Transform::SetLocalRotation(const Quaternion& r)
{
    BeforeChange();
    // Normalised so that repeated small rotations don't let the length drift away from 1.
    localRot = r.normalized();
    AfterLocalChange();
}

void Transform::SetLocalScale(const Vector3& s)
{
    BeforeChange();
    localScl = s;
    AfterLocalChange();
}

void Transform::SetPosition(const Vector3& p)
{
    BeforeChange();
    localPos = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
    AfterLocalChange();
}

void Transform::SetRotation(const Quaternion& r)
{
    BeforeChange();
    localRot = parentTransform ? (Quaternion::Inverse(parentTransform->rotation()) * r).normalized() : r.normalized();
    AfterLocalChange();
}

// Counts as two changes, so the subtree is walked and versions advance twice.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r)
{
    SetPosition(p);
    SetRotation(r);
}

void Transform::SetForward(const Vector3& direction)
{
    // Compares the squared length, so directions shorter than about 1e-6 are ignored as having no
    // usable heading.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction));
}

// In Self space the delta is rotated but not scaled: (0, 0, 1) moves an object of scale 3 by one
// world unit.
void Transform::Translate(const Vector3& delta, Space relativeTo)
{
    if (relativeTo == Space::World)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation() * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo)
{
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation() * Quaternion::AngleAxis(degrees, axis));
    else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}

// Turns the offset from the point, then the orientation by the same amount. From (3, 0, 0), 180
// degrees about the y axis through (1, 0, 0) leads to (-1, 0, 0).
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp)
{
    Vector3 dir = worldPoint - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

Vector3 Transform::TransformPoint(const Vector3& p) const
{
    // An unbound root needs no matrix: scale, then rotate, then translate.
    if (!parentTransform && !poses) return localPos + localRot * Vector3::Scale(localScl, p);
    return localToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const
{
    if (!parentTransform && !poses) {
        Vector3 v = Quaternion::Inverse(localRot) * (p - localPos);
        // Undoes the steps of TransformPoint in reverse. An axis of zero scale yields 0 instead of
        // a division by zero: scale (2, 0, 1) turns (4, 3, 5) into (2, 0, 5).
        return Vector3(localScl.x != 0 ? v.x / localScl.x : 0, localScl.y != 0 ? v.y / localScl.y : 0,
                       localScl.z != 0 ? v.z / localScl.z : 0);
    }
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

// Directions are only rotated and keep their length; the Vector variants go through the matrix and
// so include scale.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const
{
    return worldToLocalMatrix().MultiplyVector(v);
}

// Only unlinks the two sides, keeping the order of the remaining siblings. Cached poses are not
// touched, so the caller has to mark them dirty.
void Transform::DetachFromParent()
{
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parentTransform) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return; // no cycles
    // A pose lives in one place: a bound transform leaves its buffer before it moves in the
    // hierarchy, and one that is to get a child leaves its buffer first.
    if (poses) poses->Unbind(*this);
    if (newParent && newParent->poses) newParent->poses->Unbind(*newParent);
    SyncBoundDescendants();
    // World values are read while the old parent is still linked; after detaching they would no
    // longer describe the pose to keep.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    DetachFromParent();
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);
    if (worldPositionStays) {
        if (newParent) {
            newParent->UpdateWorld();
            Vector3 ps = newParent->lossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's
            // scale is zero, the world value is taken over as the local one.
            localScl = Vector3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z);
            localRot = (Quaternion::Inverse(newParent->rotation()) * r).normalized();
            localPos = newParent->InverseTransformPoint(p);
        } else {
            localPos = p;
            localRot = r;
            localScl = s;
        }
    }
    // Needed in both modes: keeping the local pose moves the world pose, and keeping the world
    // pose still leaves caches built against the old parent.
    MarkDirty();
    gameObject().RefreshActiveInHierarchy();
}

// Searches direct children only, not deeper levels, and returns the first match in sibling order.
Transform* Transform::Find(const std::string& childName) const
{
    for (Transform* c : children)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

Transform& Transform::root()
{
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

// A transform counts as a child of itself, because the walk starts at this one.
bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (!parentTransform) return 0;
    const auto& s = parentTransform->children;
    return int(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!parentTransform) return;
    auto& s = parentTransform->children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index means the final place. With children A, B, C, moving
    // A to 5 clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, int(s.size()));
    s.insert(s.begin() + index, this);
}

// The large index relies on the clamp in SetSiblingIndex to become the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

} // namespace vx
