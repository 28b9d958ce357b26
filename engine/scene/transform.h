#pragma once
// Transform: an object's place in the hierarchy and its local and world pose. World values
// are cached and recomputed lazily; a change marks the subtree dirty and tells the world, which
// lists the moved transforms that another system watches (World::MovedTransforms). A
// transform bound to a PoseBuffer keeps its world pose in the buffer's arrays instead, where
// readers see its moves by the element's version (see pose_buffer.h).

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/pose_buffer.h"

#include <cstdint>
#include <vector>

namespace vx {

enum class Space { World, Self };

class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // Hierarchy ---------------------------------------------------------------------------
    Transform* parent() const { return parentTransform; }
    /// Reparents; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return int(children.size()); }
    Transform& GetChild(int index) const { return *children[size_t(index)]; }
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Find(const std::string& childName) const;
    /// Makes room for `count` children, so adding them later does not allocate.
    void ReserveChildren(size_t count) { children.reserve(count); }
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Local pose ----------------------------------------------------------------------------
    const Vector3& localPosition() const
    {
        if (poses) SyncLocal();
        return localPos;
    }
    const Quaternion& localRotation() const
    {
        if (poses) SyncLocal();
        return localRot;
    }
    const Vector3& localScale() const { return localScl; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& r);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation().eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose ----------------------------------------------------------------------------
    // Inline: a root's world pose is its local one, and the physics sync reads these for every
    // moved collider.
    Vector3 position() const
    {
        if (poses) return poses->pos[poseSlot];
        if (!parentTransform) return localPos;
        if (worldDirty) UpdateWorld();
        return worldPos;
    }
    Quaternion rotation() const
    {
        if (poses) return poses->rot[poseSlot];
        if (!parentTransform) return localRot;
        if (worldDirty) UpdateWorld();
        return worldRot;
    }
    /// World scale ignoring skew, as the product of the scales up the hierarchy.
    Vector3 lossyScale() const
    {
        if (poses) return poses->scl[poseSlot];
        if (!parentTransform) return localScl;
        if (worldDirty) UpdateWorld();
        return worldScale;
    }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& r);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
    /// Sets the local pose together with the world pose the caller derived from it under this
    /// transform's parent, which must be unscaled and unskewed (the body chase computes both
    /// for every part). One change notification; the world pose is kept as given instead of
    /// being recomputed from the local one.
    void SetLocalAndWorldPose(const Vector3& localPosition, const Quaternion& localRotation,
                              const Vector3& worldPosition, const Quaternion& worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    /// Turns the object so its forward axis points along `direction` (zero keeps the pose).
    void SetForward(const Vector3& direction);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Operations ----------------------------------------------------------------------------
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    /// Counts every change of this transform's world pose (its own or an ancestor's);
    /// render caches compare it.
    uint32_t version() const { return poses ? poses->ver[poseSlot] : changeVersion; }

    /// The buffer holding this transform's pose, or null; see pose_buffer.h.
    PoseBuffer* poseBuffer() const { return poses; }
    /// This transform's element in poseBuffer().
    uint32_t poseIndex() const { return poseSlot; }


private:
    friend class GameObject;
    friend class World;
    friend class PoseBuffer;
    void MarkDirty();
    /// Before any change of this transform: a bound one brings its local pose up to date, and
    /// bound descendants do so too, since their world pose is about to be derived from it.
    void BeforeChange()
    {
        if (poses)
            SyncLocal();
        else if (!children.empty())
            SyncBoundDescendants();
    }
    void SyncBoundDescendants();
    /// After a change of the local pose: the world pose follows (into the buffer when bound).
    void AfterLocalChange()
    {
        if (poses)
            WriteWorldFromLocal();
        else
            MarkDirty();
    }
    void SyncLocal() const
    {
        if (localVersion != poses->ver[poseSlot]) DeriveLocal();
    }
    void DeriveLocal() const;
    void WriteWorldFromLocal();
    /// What MarkDirty does, except that this transform's own world pose stays valid.
    void MarkChangedKeepingWorld();
    void UpdateWorld() const;
    void DetachFromParent();

    // The fields the physics sync reads sit together.
    Transform* parentTransform = nullptr;
    // Mutable: a bound transform derives its local pose from the buffer when it is read.
    mutable Vector3 localPos;
    mutable Quaternion localRot;
    Vector3 localScl{1, 1, 1};
    std::vector<Transform*> children;

    mutable bool worldDirty = true;
    mutable bool matrixDirty = true;
    // The world pose is an exact translate-rotate-scale (every ancestor scales uniformly), so
    // it composes without matrices; only skewing hierarchies take the matrix path.
    mutable bool worldIsTRS = true;
    mutable Vector3 worldPos;
    mutable Quaternion worldRot;
    mutable Vector3 worldScale{1, 1, 1};
    mutable Matrix4x4 worldMatrix;
    uint32_t changeVersion = 1;
    PoseBuffer* poses = nullptr;
    uint32_t poseSlot = 0;
    mutable uint32_t localVersion = 0;  // the element version the local pose was derived at
    mutable uint32_t matrixVersion = 0; // the same for worldMatrix, when bound
};

} // namespace vx
