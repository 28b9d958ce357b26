#include "engine/physics/physics_world.h"

#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/narrow_phase.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace vx {

PhysicsWorld::PhysicsWorld(Runtime& rt) : runtime(rt)
{
    // Query scratch sized for a crowded search up front, so play does not grow it.
    candidates.reserve(1024);
    nearIds.reserve(1024);
    nextNearIds.reserve(1024);
}

PhysicsWorld::~PhysicsWorld()
{
    // The runtime frees its objects before its systems, so normally nothing is left; anything
    // still enrolled must not call back into a dead world.
    for (Collider* c : colliders)
        if (c) {
            c->physicsWorld = nullptr;
            c->proxy = -1;
        }
    for (Rigidbody* b : bodies) {
        b->physicsWorld = nullptr;
        b->bodyIndex = -1;
    }
}

void PhysicsWorld::OnFixedStep()
{
    Simulate(runtime.time().fixedDeltaTime);
}

void PhysicsWorld::OnLayerChanged(GameObject& object)
{
    for (const auto& component : object.Components())
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->proxy >= 0 && c->physicsWorld == this)
            records[size_t(c->proxy)].layer = uint8_t(object.layer());
}

void PhysicsWorld::OnHooksChanged(GameObject& object)
{
    // Hooks are only ever added: an object with no contact hook now had none before either.
    if (!(object.ComponentHooks() & (StayHooks | ContactHooks))) return;
    for (const auto& component : object.Components()) {
        if (auto* c = dynamic_cast<Collider*>(component.get()); c && c->proxy >= 0 && c->physicsWorld == this)
            RefreshListeners(uint32_t(c->proxy));
        if (auto* b = dynamic_cast<Rigidbody*>(component.get()); b && b->physicsWorld == this)
            for (int32_t p = b->firstProxy; p >= 0; p = nextInBody[size_t(p)]) RefreshListeners(uint32_t(p));
    }
}

void PhysicsWorld::RefreshListeners(uint32_t p)
{
    const uint8_t own = objects[p] ? objects[p]->ComponentHooks() : 0;
    const Rigidbody* b = bodyOf[p];
    const uint8_t body = b ? b->gameObject().ComponentHooks() : 0;
    const uint8_t hears =
        uint8_t((own & StayHooks) | ((body & StayHooks) >> BodyListenerShift) | ((own | body) & ContactHooks));
    if (delivery[p].hears == hears) return;
    delivery[p].hears = hears;
    records[p].side = uint8_t(hears | (delivery[p].serial != 0 ? 0 : SideUndeliverable));
    ++deliveryChanges;
}

void PhysicsWorld::SetDeliverable(uint32_t p, uint32_t serial)
{
    if (delivery[p].serial == serial) return;
    delivery[p].serial = serial;
    records[p].side = uint8_t(delivery[p].hears | (serial != 0 ? 0 : SideUndeliverable));
    ++deliveryChanges;
}

void PhysicsWorld::OnDestroyQueued(Component& component)
{
    if (auto* c = dynamic_cast<Collider*>(&component); c && c->proxy >= 0 && c->physicsWorld == this)
        SetDeliverable(uint32_t(c->proxy), 0);
}

// --- enrolment ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c)
{
    assert(c.proxy < 0 && "collider enrolled twice");
    if (c.proxy >= 0) return;
    uint32_t p;
    if (!freeProxies.empty()) {
        p = freeProxies.back();
        freeProxies.pop_back();
    } else {
        p = uint32_t(records.size());
        // Every id may come back to the free list: room for all of them now, so removals in
        // play never grow it.
        if (freeProxies.capacity() < records.size() + 1) freeProxies.reserve(2 * (records.size() + 1));
        // Likewise every proxy may change cells in one sync.
        if (pendingRebins.capacity() < records.size() + 1) pendingRebins.reserve(2 * (records.size() + 1));
        boxes.emplace_back();
        records.emplace_back();
        localRadii.push_back(0.0f);
        exactBounds.emplace_back();
        delivery.emplace_back();
        shapes.emplace_back();
        colliders.push_back(nullptr);
        instanceIds.push_back(0);
        objects.push_back(nullptr);
        bodyObjects.push_back(nullptr);
        transforms.push_back(nullptr);
        localCenters.emplace_back();
        bodyOf.push_back(nullptr);
        nextSameTransform.push_back(-1);
        prevSameTransform.push_back(-1);
        transformSlotOf.push_back(0);
        nextInBody.push_back(-1);
        bodyProxySlot.push_back(-1);
    }
    if (nextSerial == 0) nextSerial = 1;
    records[p].serial = nextSerial++;
    // Re-enabled after Destroy() but before the end of the frame: enrolled, yet heard by nobody.
    SetDeliverable(p, c.IsDestroyed() ? 0 : records[p].serial);
    colliders[p] = &c;
    instanceIds[p] = c.GetInstanceID();
    objects[p] = &c.gameObject();
    records[p].layer = uint8_t(c.gameObject().layer());
    Transform& t = c.transform();
    transforms[p] = &t;
    records[p].flags = 0;
    bodyOf[p] = nullptr;
    nextInBody[p] = -1;
    c.proxy = int32_t(p);
    c.physicsWorld = this;
    ++liveProxies;

    runtime.world().WatchMoves(t);
    const uint32_t slot = t.handle().index;
    transformSlotOf[p] = slot;
    if (firstProxyOfTransform.size() <= slot) firstProxyOfTransform.resize(size_t(slot) + 1, -1);
    const int32_t head = firstProxyOfTransform[slot];
    nextSameTransform[p] = head;
    prevSameTransform[p] = -1;
    if (head >= 0) prevSameTransform[size_t(head)] = int32_t(p);
    firstProxyOfTransform[slot] = int32_t(p);
    FollowHeadChanged(t);

    CacheLocalShape(p);
    c.BuildShape(t.position(), t.rotation(), t.lossyScale(), shapes[p]);
    const Aabb box = BoundsOf(shapes[p]);
    if (records[p].shapeBits & ShapeSphere)
        boxes[p] = {shapes[p].center, shapes[p].radius};
    else
        SetExactBox(p, box);
    grid.Insert(p, box);
    SetProxyBody(p, ResolveBody(c, nullptr));
}

void PhysicsWorld::RemoveCollider(Collider& c, bool teardown)
{
    if (c.proxy < 0) return;
    const uint32_t p = uint32_t(c.proxy);
    SetProxyBody(p, nullptr);
    grid.Remove(p);

    // In a teardown the transform may already be freed: only the proxies' links are touched.
    Transform* t = transforms[p];
    const int32_t next = nextSameTransform[p], prev = prevSameTransform[p];
    if (next >= 0) prevSameTransform[size_t(next)] = prev;
    if (prev >= 0)
        nextSameTransform[size_t(prev)] = next;
    else
        firstProxyOfTransform[transformSlotOf[p]] = next;
    if (!teardown) {
        runtime.world().UnwatchMoves(*t);
        FollowHeadChanged(*t);
    }

    records[p].serial = 0;
    SetDeliverable(p, 0);
    records[p].flags = 0;
    colliders[p] = nullptr;
    objects[p] = nullptr;
    transforms[p] = nullptr;
    nextSameTransform[p] = -1;
    prevSameTransform[p] = -1;
    SetNowhere(p);
    records[p].shapeBits = 0;
    freeProxies.push_back(p);
    --liveProxies;
    c.proxy = -1;
    c.physicsWorld = nullptr;
}

void PhysicsWorld::RefreshCollider(Collider& c)
{
    if (c.proxy < 0) return;
    const uint32_t p = uint32_t(c.proxy);
    const Transform& t = *transforms[p];
    CacheLocalShape(p);
    UpdateProxy(p, t.position(), t.rotation(), t.lossyScale());
    FollowHeadChanged(t);
    Rebin();
    UpdateFlags(p);
}

void PhysicsWorld::SetExactBox(uint32_t p, const Aabb& b)
{
    exactBounds[p] = b;
    ProxyBox& entry = boxes[p];
    const auto holds = [&b](const ProxyBox& cube) {
        const Aabb c = cube.box();
        return c.min.x <= b.min.x && c.min.y <= b.min.y && c.min.z <= b.min.z && c.max.x >= b.max.x &&
               c.max.y >= b.max.y && c.max.z >= b.max.z;
    };
    if (!std::isfinite(b.min.x + b.max.x + b.min.y + b.max.y + b.min.z + b.max.z)) {
        entry = {{}, -std::numeric_limits<float>::max()}; // inverted: meets nothing
        return;
    }
    // Halves first, so that a box near the float range does not overflow its centre.
    entry.center = {b.min.x * 0.5f + b.max.x * 0.5f, b.min.y * 0.5f + b.max.y * 0.5f,
                    b.min.z * 0.5f + b.max.z * 0.5f};
    const Vector3 c = entry.center;
    float e =
        std::fmax(std::fmax(std::fmax(b.max.x - c.x, c.x - b.min.x), std::fmax(b.max.y - c.y, c.y - b.min.y)),
                  std::fmax(b.max.z - c.z, c.z - b.min.z));
    entry.extent = e;
    // c +- e rounds, and may then fall a little short of the box: widen by a few units in the
    // last place of the largest value involved until the cube holds it.
    float slack = (std::fabs(c.x) + std::fabs(c.y) + std::fabs(c.z) + std::fabs(e)) * 0x1p-22f;
    for (int tries = 0; tries < 8 && !holds(entry); ++tries, slack *= 4.0f)
        entry.extent = e + slack;
    if (!holds(entry)) entry.extent = std::numeric_limits<float>::infinity();
}

void PhysicsWorld::SetNowhere(uint32_t p)
{
    constexpr float Far = std::numeric_limits<float>::max();
    boxes[p] = {{}, -Far}; // its box: (Far, Far, Far) to (-Far, -Far, -Far)
    exactBounds[p] = {{Far, Far, Far}, {-Far, -Far, -Far}};
}

void PhysicsWorld::CacheLocalShape(uint32_t p)
{
    ProxyRecord& r = records[p];
    r.shapeBits = 0; // also forgets that it is centre-binned: the next update asks the grid
    localRadii[p] = 0.0f;
    localCenters[p] = {};
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(colliders[p])) {
        const Vector3 c = sphere->center();
        r.shapeBits = ShapeSphere;
        localRadii[p] = sphere->radius();
        localCenters[p] = c;
        if (c.x != 0.0f || c.y != 0.0f || c.z != 0.0f) r.shapeBits |= ShapeLocalOffset;
    }
}

Rigidbody* PhysicsWorld::ResolveBody(const Collider& c, const Rigidbody* exclude) const
{
    for (const GameObject* g = &c.gameObject(); g;) {
        for (const auto& comp : g->Components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
                if (rb != exclude && rb->bodyIndex >= 0 && rb->physicsWorld == this) return rb;
        const Transform* parent = g->transform().parent();
        g = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

void PhysicsWorld::SetProxyBody(uint32_t p, Rigidbody* body)
{
    Rigidbody* old = bodyOf[p];
    if (old != body) {
        if (old) {
            int32_t* link = &old->firstProxy;
            while (*link >= 0 && *link != int32_t(p))
                link = &nextInBody[size_t(*link)];
            if (*link == int32_t(p)) *link = nextInBody[p];
            nextInBody[p] = -1;
        }
        if (body) {
            nextInBody[p] = body->firstProxy;
            body->firstProxy = int32_t(p);
        }
        bodyOf[p] = body;
    }
    bodyObjects[p] = body && &body->gameObject() != objects[p] ? &body->gameObject() : nullptr;
    RefreshListeners(p);
    const bool listed = bodyProxySlot[p] >= 0;
    if (body && !listed) {
        bodyProxySlot[p] = int32_t(bodyProxies.size());
        bodyProxies.push_back(p);
    } else if (!body && listed) {
        const uint32_t last = bodyProxies.back();
        bodyProxies[size_t(bodyProxySlot[p])] = last;
        bodyProxySlot[last] = bodyProxySlot[p];
        bodyProxies.pop_back();
        bodyProxySlot[p] = -1;
    }
    UpdateFlags(p);
}

void PhysicsWorld::UpdateFlags(uint32_t p)
{
    uint8_t f = 0;
    if (colliders[p] && colliders[p]->isTrigger()) f |= FlagTrigger;
    if (const Rigidbody* b = bodyOf[p]) {
        f |= FlagHasBody;
        if (!b->isKinematic()) f |= FlagDynamic;
    }
    records[p].flags = f;
}

void PhysicsWorld::AddBody(Rigidbody& b)
{
    assert(b.bodyIndex < 0 && "rigidbody enrolled twice");
    if (b.bodyIndex >= 0) return;
    b.bodyIndex = int32_t(bodies.size());
    b.physicsWorld = this;
    b.firstProxy = -1;
    bodies.push_back(&b);
    if (!b.kinematic) {
        b.dynamicIndex = int32_t(dynamicBodies.size());
        dynamicBodies.push_back(&b);
    }
    // Take over the enrolled colliders below whose nearest body this now is.
    colliderScratch.clear();
    b.gameObject().GetComponentsInChildren<Collider>(colliderScratch, false);
    for (Collider* c : colliderScratch)
        if (c->proxy >= 0 && c->physicsWorld == this && ResolveBody(*c, nullptr) == &b)
            SetProxyBody(uint32_t(c->proxy), &b);
}

void PhysicsWorld::RemoveBody(Rigidbody& b, bool teardown)
{
    if (b.bodyIndex < 0) return;
    while (b.firstProxy >= 0) {
        const uint32_t p = uint32_t(b.firstProxy);
        SetProxyBody(p, teardown ? nullptr : ResolveBody(*colliders[p], &b));
        if (bodyOf[p] == &b) SetProxyBody(p, nullptr); // never loop on a stale link
    }
    Rigidbody* last = bodies.back();
    bodies[size_t(b.bodyIndex)] = last;
    last->bodyIndex = b.bodyIndex;
    bodies.pop_back();
    if (b.dynamicIndex >= 0) {
        Rigidbody* lastDyn = dynamicBodies.back();
        dynamicBodies[size_t(b.dynamicIndex)] = lastDyn;
        lastDyn->dynamicIndex = b.dynamicIndex;
        dynamicBodies.pop_back();
        b.dynamicIndex = -1;
    }
    if (b.moveQueued) {
        moveQueue.erase(std::find(moveQueue.begin(), moveQueue.end(), &b));
        b.moveQueued = false;
    }
    b.hasTargetPosition = b.hasTargetRotation = false;
    b.bodyIndex = -1;
    b.physicsWorld = nullptr;
}

void PhysicsWorld::QueueMove(Rigidbody& b)
{
    if (b.bodyIndex < 0 || b.moveQueued) return;
    b.moveQueued = true;
    moveQueue.push_back(&b);
}

void PhysicsWorld::KinematicChanged(Rigidbody& b)
{
    if (b.bodyIndex < 0) return;
    const bool listed = b.dynamicIndex >= 0;
    if (!b.kinematic && !listed) {
        b.dynamicIndex = int32_t(dynamicBodies.size());
        dynamicBodies.push_back(&b);
    } else if (b.kinematic && listed) {
        Rigidbody* lastDyn = dynamicBodies.back();
        dynamicBodies[size_t(b.dynamicIndex)] = lastDyn;
        lastDyn->dynamicIndex = b.dynamicIndex;
        dynamicBodies.pop_back();
        b.dynamicIndex = -1;
    }
    for (int32_t p = b.firstProxy; p >= 0; p = nextInBody[size_t(p)])
        UpdateFlags(uint32_t(p));
}

// --- the step ----------------------------------------------------------------------------------

void PhysicsWorld::Simulate(float dt)
{
    assert(!stepping && "Physics.Simulate called during a physics step or its callbacks");
    if (stepping) return;
    stepping = true;
    rebinned = 0;
    ApplyMoves();
    Integrate(dt);
    SyncTransforms();
    FindPairs();
    tracker.Finish(*this);
    tracker.Dispatch(*this);
    stepping = false;
}

void PhysicsWorld::ApplyMoves()
{
    for (Rigidbody* b : moveQueue) {
        b->moveQueued = false;
        Transform& t = b->transform();
        if (b->hasTargetPosition && b->hasTargetRotation)
            t.SetPositionAndRotation(b->targetPosition, b->targetRotation);
        else if (b->hasTargetPosition)
            t.SetPosition(b->targetPosition);
        else if (b->hasTargetRotation)
            t.SetRotation(b->targetRotation);
        b->hasTargetPosition = b->hasTargetRotation = false;
    }
    moveQueue.clear();
}

void PhysicsWorld::Integrate(float dt)
{
    for (Rigidbody* b : dynamicBodies) {
        if (b->useGravity) b->velocity += gravity * dt;
        Transform& t = b->transform();
        if (b->velocity.sqrMagnitude() > 0.0f) t.SetPosition(t.position() + b->velocity * dt);
        const float w = b->angularVelocity.magnitude();
        if (w > 0.0f)
            t.SetRotation(Quaternion::AngleAxis(w * dt * Mathf::Rad2Deg, b->angularVelocity / w) *
                          t.rotation());
    }
}

// Two sources, each holding only what moved: the world's list of moved transforms that
// colliders follow (each once; the proxies of a transform are found by its component slot),
// and the pose buffers changed since the last sync. Transforms live apart from each other on
// the heap: the walk fetches a few ahead (the fields it reads span at most two cache lines).
void PhysicsWorld::SyncTransforms()
{
    World& world = runtime.world();
    const std::vector<Transform*>& changed = world.MovedTransforms();
    constexpr size_t Ahead = 12;
    const size_t count = changed.size();
    Transform* const* list = changed.data();
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) {
            const char* ahead = reinterpret_cast<const char*>(list[i + Ahead]);
            __builtin_prefetch(ahead, 1);
            __builtin_prefetch(ahead + 64, 1);
        }
        Transform* t = list[i];
        int32_t p = FirstProxyOf(*t);
        if (p < 0) continue;
        const Vector3 position = t->position();
        const Quaternion rotation = t->rotation();
        const Vector3 scale = t->lossyScale();
        for (; p >= 0; p = nextSameTransform[size_t(p)])
            UpdateProxy(uint32_t(p), position, rotation, scale);
        if (t->poseBuffer()) FollowHeadChanged(*t); // its element state no longer holds
    }
    world.ClearMovedTransforms();
    SyncPoseBuffers();
    Rebin();
}

// The world lists the buffers changed since the last sync; each is walked in element order,
// updating the proxies of the elements that moved (every element that keeps a cell: its centre
// is its position). Appended elements are linked as they come; a removal or reorder re-reads
// the owners.
void PhysicsWorld::SyncPoseBuffers()
{
    World& world = runtime.world();
    const std::vector<PoseBuffer*>& buffers = world.PoseBuffers();
    if (followed.size() < buffers.size()) followed.resize(buffers.size());
    for (const PoseBuffer* b : world.ChangedPoseBuffers()) {
        FollowedBuffer& f = followed[b->slot()];
        if (f.serial != b->serial()) {
            // A new buffer, or a new one in a reused slot.
            f.serial = b->serial();
            Relink(f, *b, 0);
        } else if (b->layout() != f.seenLayout) {
            Relink(f, *b, 0);
        } else if (b->size() != f.elements.size()) {
            Relink(f, *b, f.elements.size());
        }
        const size_t n = b->size();
        const uint32_t* versions = b->versions();
        const Vector3* positions = b->positions();
        const Quaternion* rotations = b->rotations();
        const Vector3* scales = b->scales();
        FollowedElement* elements = f.elements.data();
        const uint32_t* seen = f.seen.data();
        float largest = 0.0f; // the largest radius moved within its cell, noted once
        if (b->scaleChanges() == f.seenScales) {
            // No scale changed since the last sync, so every kept cell's radius holds: that
            // sphere's centre is all that follows its position.
            ProxyBox* box = boxes.data();
            for (size_t e = 0; e < n; ++e) {
                FollowedElement& element = elements[e];
                const Vector3 position = positions[e];
                // In its cell exactly when CellOf would give that cell (see MoveSphereWithinCell).
                const float fx = position.x * GridBroadphase::InvCellSize,
                            fz = position.z * GridBroadphase::InvCellSize;
                if (fx >= element.cellX && fx < element.cellX + 1.0f && fz >= element.cellZ &&
                    fz < element.cellZ + 1.0f && std::isfinite(position.y)) {
                    box[element.first].center = position;
                    continue;
                }
                if (element.cellX == element.cellX) {
                    // Read again rather than kept: a value kept across the call would be stored
                    // to the stack on every pass of the common case.
                    if (MoveSphereToCell(element, positions[e])) continue;
                } else if (versions[e] == seen[e]) {
                    continue;
                }
                SyncElement(f, e, versions[e], positions[e], rotations[e], scales[e], largest);
            }
        } else {
            // A kept cell's radius may have changed with its scale: each such element is updated
            // in full.
            f.seenScales = b->scaleChanges();
            for (size_t e = 0; e < n; ++e) {
                if (!(elements[e].cellX == elements[e].cellX) && versions[e] == seen[e]) continue;
                SyncElement(f, e, versions[e], positions[e], rotations[e], scales[e], largest);
            }
        }
        grid.NoteLooseHalfExtent(largest);
    }
    world.ClearChangedPoseBuffers();
}

// An element whose single small sphere left its cell: what UpdateProxy would do for it, from the
// element's state and the sphere's box entry alone (its radius holds while no scale changed), so
// that the few that change cell do not each wait on their record, radius and scale. False, with
// nothing changed, when the element keeps no cell or the box is not finite.
bool PhysicsWorld::MoveSphereToCell(FollowedElement& element, Vector3 position)
{
    if (!(element.cellX == element.cellX)) return false; // NoCell
    const uint32_t p = uint32_t(element.first);
    ProxyBox& entry = boxes[p];
    const float radius = entry.extent;
    const Vector3 reach{radius, radius, radius};
    const Aabb b{position - reach, position + reach};
    if (!std::isfinite(b.min.x + b.max.x + b.min.y + b.max.y + b.min.z + b.max.z)) return false;
    entry.center = position;
    const int32_t x = GridBroadphase::CellOf(position.x), z = GridBroadphase::CellOf(position.z);
    const float cx = float(x), cz = float(z);
    if (cx == element.cellX && cz == element.cellZ) return true; // at the grid's clamp: still there
    pendingRebins.push_back({p, {x, z, x, z}});
    element.cellX = cx;
    element.cellZ = cz;
    return true;
}

void PhysicsWorld::SyncElement(FollowedBuffer& f, size_t e, uint32_t version, Vector3 position,
                               const Quaternion& rotation, const Vector3& scale, float& largest)
{
    const int32_t* next = nextSameTransform.data();
    FollowedElement& element = f.elements[e];
    for (int32_t p = element.first; p >= 0; p = next[size_t(p)]) {
        if (MoveSphereWithinCell(records[size_t(p)], localRadii[size_t(p)], boxes[size_t(p)], position, scale,
                                 largest))
            continue;
        UpdateProxy(uint32_t(p), position, rotation, scale);
        // UpdateProxy may grow the lists it re-bins into, never these arrays.
    }
    const int32_t p = element.first;
    if (p >= 0 && next[size_t(p)] < 0 && records[size_t(p)].shapeBits == (ShapeSphere | ShapeCentreBinned)) {
        // Binned in its centre's cell (see ShapeCentreBinned).
        element.cellX = float(GridBroadphase::CellOf(boxes[size_t(p)].center.x));
        element.cellZ = float(GridBroadphase::CellOf(boxes[size_t(p)].center.z));
    } else {
        element.cellX = element.cellZ = NoCell;
    }
    f.seen[e] = version;
}

void PhysicsWorld::Relink(FollowedBuffer& f, const PoseBuffer& b, size_t from)
{
    const size_t n = b.size();
    f.seenLayout = b.layout();
    if (from > n) from = 0;
    if (f.elements.capacity() < b.capacity()) {
        f.elements.reserve(b.capacity());
        f.seen.reserve(b.capacity());
    }
    f.elements.resize(n);
    f.seen.resize(n);
    for (size_t e = from; e < n; ++e) {
        // Read once now, with nothing kept and one version behind, so the next walk updates it.
        f.elements[e] = {FirstProxyOf(*b.owner(e)), NoCell, NoCell};
        f.seen[e] = b.version(e) - 1;
    }
}

void PhysicsWorld::FollowHeadChanged(const Transform& t)
{
    const PoseBuffer* b = t.poseBuffer();
    if (!b || b->slot() >= followed.size()) return;
    FollowedBuffer& f = followed[b->slot()];
    // A record behind the buffer's layout is re-read at the next sync anyway.
    if (f.serial != b->serial() || f.seenLayout != b->layout() || t.poseIndex() >= f.elements.size()) return;
    // Nothing kept, and one version behind: an element that kept a cell kept no version, and
    // the next walk that meets it updates it in full.
    f.elements[t.poseIndex()] = {FirstProxyOf(t), NoCell, NoCell};
    f.seen[t.poseIndex()] = t.version() - 1;
}

int32_t PhysicsWorld::FirstProxyOf(const Transform& t) const
{
    const uint32_t slot = t.handle().index;
    return slot < firstProxyOfTransform.size() ? firstProxyOfTransform[slot] : -1;
}

// Re-binning misses the cache on every entry and bucket it touches: batched, so that the grid
// fetches them well ahead of each move.
void PhysicsWorld::Rebin()
{
    rebinned += grid.MoveAll(pendingRebins.data(), pendingRebins.size());
    pendingRebins.clear();
}

// The body part's case, inline in the sync: a small sphere centred on its transform that stays
// in the cell it is binned in. Writes the entry and returns true (the caller notes `largest`,
// the largest radius it saw, with the grid before the next search), or leaves everything to
// UpdateProxy (same results) and returns false.
inline bool PhysicsWorld::MoveSphereWithinCell(const ProxyRecord& r, float localRadius, ProxyBox& box,
                                               Vector3 position, const Vector3& scale, float& largest)
{
    if (r.shapeBits != (ShapeSphere | ShapeCentreBinned)) return false;
    const float ax = std::fabs(scale.x), ay = std::fabs(scale.y), az = std::fabs(scale.z);
    const float m = ax > ay ? (ax > az ? ax : az) : (ay > az ? ay : az);
    const float radius = localRadius * m;
    if (!(radius <= GridBroadphase::LooseHalfExtent)) return false;
    largest = radius > largest ? radius : largest;
    // In the cell it is binned in (its centre's) exactly when CellOf would give that cell: the
    // scaled coordinate lies in [cell, cell + 1) (a NaN fails; at the grid's clamp, where
    // cell + 1 rounds to cell, it fails too and UpdateProxy decides).
    const float cx = float(GridBroadphase::CellOf(box.center.x)), cz = float(GridBroadphase::CellOf(box.center.z));
    const float fx = position.x * GridBroadphase::InvCellSize, fz = position.z * GridBroadphase::InvCellSize;
    if (!(fx >= cx && fx < cx + 1.0f && fz >= cz && fz < cz + 1.0f)) return false;
    // x and z are finite now; a finite centre and a radius this small give a finite box.
    if (!std::isfinite(position.y)) return false;
    box = {position, radius};
    return true;
}

void PhysicsWorld::UpdateProxy(uint32_t p, const Vector3& position, const Quaternion& rotation,
                               const Vector3& scale)
{
    ProxyRecord& r = records[p];
    Aabb b;
    const uint8_t bits = r.shapeBits;
    // The cell a centre-binned sphere is binned in is its centre's: read before it moves.
    const Vector3 binnedAt = boxes[p].center;
    bool smallSphere = false;
    Vector3 center;
    float radius = 0.0f;
    if (bits & ShapeSphere) {
        // The common case inline: what SphereCollider::BuildShape computes.
        const float ax = std::fabs(scale.x), ay = std::fabs(scale.y), az = std::fabs(scale.z);
        const float m = ax > ay ? (ax > az ? ax : az) : (ay > az ? ay : az);
        radius = localRadii[p] * m;
        center =
            bits & ShapeLocalOffset ? position + rotation * Vector3::Scale(localCenters[p], scale) : position;
        const Vector3 reach{radius, radius, radius};
        b = {center - reach, center + reach};
        smallSphere = radius <= GridBroadphase::LooseHalfExtent;
        if (smallSphere) grid.NoteLooseHalfExtent(radius);
    } else {
        WorldShape& s = shapes[p];
        colliders[p]->BuildShape(position, rotation, scale, s);
        b = BoundsOf(s);
        grid.NoteExtentOf(b);
    }
    if (!std::isfinite(b.min.x + b.max.x + b.min.y + b.max.y + b.min.z + b.max.z)) {
        smallSphere = false;
        // Runtime problem (a NaN pose): the proxy finds nothing and is found by nothing until
        // its transform is finite again.
        if (!warnedNonFinite) {
            warnedNonFinite = true;
            Log::ErrorFormat(
                "Physics: collider on \"{0}\" has a non-finite pose; it is ignored until it moves",
                objects[p]->name());
        }
        // An inverted box: binned nowhere, so no reader meets it (a box at the origin would be
        // met there, and a NaN shape passes every overlap test).
        SetNowhere(p);
        b = exactBounds[p];
    } else if (bits & ShapeSphere) {
        boxes[p] = {center, radius};
    } else {
        SetExactBox(p, b);
    }
    if (smallSphere) {
        // A small sphere's box is centred on its exact centre: bin it by that, with no box math,
        // and without reading the grid while it stays in the cell it is known to be binned in.
        const int32_t x = GridBroadphase::CellOf(center.x), z = GridBroadphase::CellOf(center.z);
        const CellRange range{x, z, x, z};
        if (bits & ShapeCentreBinned) {
            if (GridBroadphase::CellOf(binnedAt.x) == x && GridBroadphase::CellOf(binnedAt.z) == z) return;
            pendingRebins.push_back({p, range}); // the grid holds it in its old centre's cell
        } else if (grid.NeedsMove(p, range)) {
            pendingRebins.push_back({p, range});
        }
        r.shapeBits = uint8_t(bits | ShapeCentreBinned);
        return;
    }
    r.shapeBits = uint8_t(bits & ~ShapeCentreBinned);
    const CellRange range = GridBroadphase::BinRange(b);
    if (grid.NeedsMove(p, range)) pendingRebins.push_back({p, range});
}

void PhysicsWorld::NextEpoch()
{
    if (++epoch == 0) {
        for (ProxyRecord& r : records) r.epoch = 0;
        epoch = 1;
    }
}

// The proxies of one body (a head and its triggers) search the grid once, over the union of
// their boxes, when that covers no more cells than their own searches would; each candidate is
// then tested against each of them, as its own search would have. A body spread wide searches
// per proxy. Each search misses the cache on its buckets and on the records of its candidates:
// the next search's buckets are fetched while this one runs, and every candidate's record
// (gathered from the buckets first) before the first is tested.
void PhysicsWorld::FindPairs()
{
    constexpr int MaxJointSearch = 8; // proxies of one body searching together
    tracker.BeginStep(deliveryChanges);
    ProxyRecord* const record = records.data();
    const ProxyBox* const box = boxes.data();
    searches.clear();
    for (const Rigidbody* b : bodies) {
        int64_t ownCells = 0;
        Aabb unionBox{};
        int members = 0;
        for (int32_t p = b->firstProxy; p >= 0; p = nextInBody[size_t(p)]) {
            const Aabb bp = BoxOf(uint32_t(p));
            const CellRange own = grid.SearchRange(bp);
            if (own.empty()) continue;
            ownCells += own.cellCount();
            unionBox = members > 0
                           ? Aabb{Vector3::Min(unionBox.min, bp.min), Vector3::Max(unionBox.max, bp.max)}
                           : bp;
            ++members;
        }
        if (members == 0) continue;
        const CellRange joint = grid.SearchRange(unionBox);
        if (members <= MaxJointSearch && joint.cellCount() <= ownCells) {
            searches.push_back({joint, b->firstProxy, true});
            continue;
        }
        for (int32_t p = b->firstProxy; p >= 0; p = nextInBody[size_t(p)]) {
            const CellRange own = grid.SearchRange(BoxOf(uint32_t(p)));
            if (!own.empty()) searches.push_back({own, p, false});
        }
    }

    // The box test comes first: it turns most candidates away (the outcome is the same).
    const auto test = [&](uint32_t i, uint32_t j, const Rigidbody* body) {
        const ProxyRecord& ri = record[i];
        const ProxyRecord& rj = record[j];
        const uint8_t fj = rj.flags;
        // Two proxies with bodies meet twice; the lower id keeps the pair.
        if ((fj & FlagHasBody) && (j < i || bodyOf[j] == body)) return;
        const bool trigger = ((ri.flags | fj) & FlagTrigger) != 0;
        if (!trigger && !((ri.flags | fj) & FlagDynamic)) return;
        if (!layerMatrix.Collides(ri.layer, rj.layer)) return;
        ContactPair pair;
        const uint32_t si = ri.serial, sj = rj.serial;
        const bool iFirst = si < sj;
        pair.a = iFirst ? i : j;
        pair.b = iFirst ? j : i;
        pair.key = iFirst ? (uint64_t(si) << 32) | sj : (uint64_t(sj) << 32) | si;
        pair.trigger = trigger;
        pair.sideA = iFirst ? ri.side : rj.side;
        pair.sideB = iFirst ? rj.side : ri.side;
        ContactGeometry* geometry = trigger ? nullptr : &pair.geometry;
        if (ri.shapeBits & rj.shapeBits & ShapeSphere) {
            const ProxyBox& da = box[pair.a];
            const ProxyBox& db = box[pair.b];
            if (!SpheresOverlap(da.center, da.extent, db.center, db.extent, geometry)) return;
        } else {
            WorldShape sa, sb;
            if (!ShapesOverlap(ShapeOf(pair.a, sa), ShapeOf(pair.b, sb), geometry)) return;
        }
        tracker.Add(pair);
    };

    // A pipeline of three searches: the buckets of search n + 2 are fetched, the candidates of
    // search n + 1 gathered from its buckets (fetched one search ago) and their box entries
    // fetched, while search n filters the candidates it gathered one search ago by their
    // entries, then tests the kept ones: their records are fetched after the filter, and the
    // next search's gathering runs before they are read.
    const size_t count = searches.size();
    const auto gather = [&](size_t n, std::vector<uint32_t>& ids) {
        ids.clear();
        grid.ForEach(searches[n].range, [&](uint32_t j) {
            ids.push_back(j);
            return true;
        });
        for (uint32_t j : ids)
            __builtin_prefetch(&box[j]);
    };
    if (count > 0) gather(0, nearIds);
    if (count > 1) grid.PrefetchCells(searches[1].range);
    for (size_t n = 0; n < count; ++n) {
        const Search& search = searches[n];
        if (n + 2 < count) grid.PrefetchCells(searches[n + 2].range);
        // This search's candidates are in nearIds; the next one's go to nextNearIds.
        const uint32_t first = uint32_t(search.proxy);
        const Rigidbody* body = bodyOf[first];
        NextEpoch();
        const uint32_t searchEpoch = epoch;
        uint32_t member[MaxJointSearch];
        int members = 0;
        if (search.wholeBody) {
            for (int32_t p = search.proxy; p >= 0; p = nextInBody[size_t(p)]) {
                record[p].epoch = searchEpoch;
                if (GridBroadphase::Binnable(BoxOf(uint32_t(p)))) member[members++] = uint32_t(p);
            }
        } else {
            record[first].epoch = searchEpoch;
            member[members++] = first;
        }
        // Most candidates miss the members' boxes (the search covers whole cells around them):
        // one branch-free test against the box around all members turns those away without
        // writing to their records; the rest are tested against each member, also branch-free,
        // and looked at further only when one passed. A repeat (a proxy met in several cells)
        // is dropped by the epoch only once it passed, as only then does meeting it again matter.
        Aabb memberBox[MaxJointSearch];
        AabbLanes memberLanes[MaxJointSearch];
        Aabb around{};
        if (members > 0) around = BoxOf(member[0]);
        for (int k = 0; k < members; ++k) {
            memberBox[k] = BoxOf(member[k]);
            memberLanes[k] = AabbLanes::Of(memberBox[k]);
            around = {Vector3::Min(around.min, memberBox[k].min), Vector3::Max(around.max, memberBox[k].max)};
        }
        // First pass: keep, in order and in place, the candidates near the members, with no
        // branch on the outcome (which is unpredictable and would stall on every miss).
        // (An entry is the exact box of a sphere, a cube around any other shape.)
        uint32_t* const ids = nearIds.data();
        const size_t kept = members > 0 ? KeepNear(ids, nearIds.size(), around) : 0;
        for (size_t c = 0; c < kept; ++c)
            __builtin_prefetch(&record[ids[c]]);
        if (n + 1 < count) gather(n + 1, nextNearIds);
        for (size_t c = 0; c < kept; ++c) {
            const uint32_t j = ids[c];
            ProxyRecord& rj = record[j];
            if (rj.epoch == searchEpoch) continue;
            rj.epoch = searchEpoch;
            // The candidate's bounds once, as its entry's box() builds them, then each member.
            const Float4 entry = LoadCentreExtent(&box[j]);
            const float extent = entry[3];
            const Float4 lo = entry - extent, hi = entry + extent;
            unsigned hits = 0;
            for (int k = 0; k < members; ++k)
                hits |= unsigned(memberLanes[k].Overlaps(lo, hi)) << k;
            // A shape other than a sphere passed against the cube around its box: its exact box
            // decides, as it always has.
            if (hits != 0 && !(rj.shapeBits & ShapeSphere)) {
                const Aabb& exact = exactBounds[j];
                for (int k = 0; k < members; ++k)
                    if (!memberBox[k].Overlaps(exact)) hits &= ~(1u << k);
            }
            for (int k = 0; hits != 0; ++k, hits >>= 1)
                if (hits & 1u) test(member[k], j, body);
        }
        nearIds.swap(nextNearIds);
    }
}

PhysicsWorld::Stats PhysicsWorld::stats() const
{
    Stats s;
    s.proxies = liveProxies;
    s.bodies = bodies.size();
    s.gridEntries = grid.entryCount();
    s.largeProxies = grid.largeCount();
    s.gridBuckets = grid.buckets();
    s.gridBucketsInUse = grid.bucketsInUse();
    s.touchingPairs = tracker.Touching().size();
    s.rebinned = rebinned;
    return s;
}

} // namespace vx
