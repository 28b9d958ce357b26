#pragma once
// PhysicsWorld: the runtime's physics system. It holds one proxy per enrolled collider (a box
// entry and a record of what pair finding reads, then the shape and owner in arrays beside it),
// keeps them in a grid broadphase, follows moved transforms, and runs the physics step in the
// runtime's fixed step (after FixedUpdate).
//
// One step, in order: queued kinematic moves are applied to their transforms; non-kinematic
// bodies are integrated; what moved is synced (moved transforms, then changed pose buffers); pairs that can
// produce a callback are found; they are diffed against the last step's; the events are delivered.
//
// Only pairs that can produce a callback are ever tested: every such pair has a rigid body on
// at least one side, so only proxies with a body look for partners, and two proxies without a
// body (a snake's body spheres and the orbs) never meet. Colliders of one body never pair.

#include "engine/math/vector3.h"
#include "engine/physics/contacts.h"
#include "engine/physics/grid_broadphase.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/runtime.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace vx {

class Collider;
class Rigidbody;

class PhysicsWorld final : public FrameSystem
{
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld() override;

    void OnFixedStep() override;
    /// Re-reads the layer of the object's colliders into their proxies.
    void OnLayerChanged(GameObject& object) override;
    /// Re-reads which stay callbacks the colliders on or under the object's body listen for.
    void OnHooksChanged(GameObject& object) override;
    /// A collider queued for destruction hears nothing more: the dispatch's own entry says so.
    void OnDestroyQueued(Component& component) override;

    /// One physics step of deltaTime seconds (see above). Calling it from a contact callback
    /// is a programmer error: asserted and ignored.
    void Simulate(float deltaTime);
    /// Brings the proxies up to what moved since the last sync: the world's list of moved
    /// transforms, then the pose buffers whose arrays changed.
    void SyncTransforms();
    void SyncIfAutomatic()
    {
        if (autoSyncTransforms) SyncTransforms();
    }

    bool autoSyncTransforms = false;
    bool queriesHitTriggers = true;
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    LayerCollisionMatrix layerMatrix;

    // Queries (see queries.h for the contract).
    int Overlap(const WorldShape& shape, int layerMask, QueryTriggerInteraction qti, Collider** results,
                int capacity);
    bool Check(const WorldShape& shape, int layerMask, QueryTriggerInteraction qti);
    bool RaycastClosest(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                        QueryTriggerInteraction qti, RaycastHit& hit);
    int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                   QueryTriggerInteraction qti, RaycastHit* results, int capacity);

    // Proxies, as the contact dispatch and the tests see them.
    bool Alive(uint32_t proxy, uint32_t serial) const
    {
        return proxy < records.size() && records[proxy].serial == serial && serial != 0;
    }
    /// Alive, and its collider not queued for destruction: an event may still be delivered.
    bool Deliverable(uint32_t proxy, uint32_t serial) const
    {
        return proxy < delivery.size() && delivery[proxy].serial == serial && serial != 0;
    }
    Collider* ColliderOf(uint32_t proxy) const { return colliders[proxy]; }
    /// Starts fetching what the contact dispatch reads of a proxy's entries; a hint only.
    [[gnu::always_inline]] void PrefetchProxy(uint32_t proxy) const
    {
        __builtin_prefetch(&colliders[proxy]);
        __builtin_prefetch(&delivery[proxy]);
    }
    [[gnu::always_inline]] void PrefetchCollider(uint32_t proxy) const { __builtin_prefetch(&colliders[proxy]); }
    Rigidbody* BodyOf(uint32_t proxy) const { return bodyOf[proxy]; }
    /// The collider's object, and its body's object when that is another one (else null): the
    /// objects that hear its contacts, kept here so that the dispatch reaches them in one load.
    GameObject& ObjectOf(uint32_t proxy) const { return *objects[proxy]; }
    GameObject* BodyObjectOf(uint32_t proxy) const { return bodyObjects[proxy]; }

    /// Who may hear a proxy's contacts, in one byte (its "side bits"): the stay hooks that its
    /// object listens for in their own places, its body object's shifted down into bits no hook
    /// uses, and the enter/exit hooks (PhaseTriggerContact, PhaseCollisionContact) that either
    /// object listens for. Pair finding copies them, with SideUndeliverable, into every pair
    /// it finds, so that the dispatch reads the pair alone while DeliveryChanges() has not
    /// moved since.
    uint8_t SideBits(uint32_t proxy) const { return delivery[proxy].hears; }
    static constexpr uint8_t SideUndeliverable = 128; // in a pair's copy only: see Deliverable()
    /// The hooks (ComponentPhase bits) that a side's objects have listeners for.
    static uint8_t HooksHeard(uint8_t side)
    {
        return uint8_t(((side | (side << BodyListenerShift)) & StayHooks) | (side & ContactHooks));
    }
    /// The stay hooks of the proxy's own object only, and of its body's object only: a side
    /// whose object does not listen is passed over without reading the object.
    static uint8_t OwnStayHooks(uint8_t side) { return side & StayHooks; }
    static uint8_t BodyStayHooks(uint8_t side) { return uint8_t((side << BodyListenerShift) & StayHooks); }
    /// Moves whenever any proxy's delivery entry changes (its deliverability or who listens):
    /// while it has not moved since a step's pairs were found, their copies are current.
    uint64_t DeliveryChanges() const { return deliveryChanges; }
    Aabb ProxyBounds(uint32_t proxy) const { return BoxOf(proxy); }
    const ContactTracker& contacts() const { return tracker; }

    struct Stats
    {
        size_t proxies = 0;
        size_t bodies = 0;
        size_t gridEntries = 0;   // bucket entries (a loose proxy counts once, others per cell)
        size_t largeProxies = 0;  // proxies in the large list
        size_t gridBuckets = 0;   // buckets in the grid's table
        size_t gridBucketsInUse = 0; // buckets of it holding at least one id
        size_t touchingPairs = 0; // pairs touching as of the last step
        size_t rebinned = 0;      // proxies re-binned by the last sync or step
    };
    Stats stats() const;

    // Enrolment, called by colliders and bodies.
    void AddCollider(Collider& collider);
    /// `teardown`: the runtime's objects are being freed, so the transform may be gone.
    void RemoveCollider(Collider& collider, bool teardown);
    /// Recomputes a collider's shape from its transform now (a size, centre or flag changed).
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body, bool teardown);
    void QueueMove(Rigidbody& body);
    void KinematicChanged(Rigidbody& body);

private:
    enum : uint8_t { FlagTrigger = 1, FlagHasBody = 2, FlagDynamic = 4 };
    // Side bits (see SideBits): the own object's stay hooks in their places, the body object's
    // shifted down into bits no hook uses, both objects' enter/exit hooks in their places.
    static constexpr uint8_t StayHooks = PhaseTriggerStay | PhaseCollisionStay;
    static constexpr uint8_t ContactHooks = PhaseTriggerContact | PhaseCollisionContact;
    static constexpr int BodyListenerShift = 3;
    static_assert(((StayHooks >> BodyListenerShift) & (StayHooks | ContactHooks)) == 0 &&
                      ((StayHooks >> BodyListenerShift) << BodyListenerShift) == StayHooks,
                  "the body's stay bits fit below the own object's");
    static_assert(((StayHooks | ContactHooks | (StayHooks >> BodyListenerShift)) & SideUndeliverable) == 0,
                  "the copy's deliverability bit is free");

    Rigidbody* ResolveBody(const Collider& collider, const Rigidbody* exclude) const;
    void SetProxyBody(uint32_t proxy, Rigidbody* body);
    void UpdateFlags(uint32_t proxy);
    void UpdateProxy(uint32_t proxy, const Vector3& position, const Quaternion& rotation,
                     const Vector3& scale);
    struct ProxyBox;
    struct ProxyRecord;
    bool MoveSphereWithinCell(const ProxyRecord& record, float localRadius, ProxyBox& box, Vector3 position,
                              const Vector3& scale, float& largest);
    void SyncPoseBuffers();
    /// The chain head of a bound transform's proxies changed, or one of them was updated outside
    /// the buffer's sync: the buffer's element state follows.
    void FollowHeadChanged(const Transform& t);
    void CacheLocalShape(uint32_t proxy);
    void Rebin();
    void ApplyMoves();
    void Integrate(float deltaTime);
    void FindPairs();
    void NextEpoch();
    bool TriggerPasses(uint32_t proxy, bool hitTriggers) const
    {
        return hitTriggers || !(records[proxy].flags & FlagTrigger);
    }
    bool LayerPasses(uint32_t proxy, int layerMask) const;
    bool HitTriggers(QueryTriggerInteraction qti) const
    {
        return qti == QueryTriggerInteraction::Collide ||
               (qti == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
    }
    template <class Fn> void WalkRay(Vector3 origin, Vector3 direction, float maxDistance, Fn&& visit);

    Runtime& runtime;

    // Per proxy (parallel arrays, indexed by proxy id; free ids have serial 0).
    // What pair finding and the queries test every candidate they meet against first: a
    // centre and a half extent, 16 bytes, so that a search's candidates cost a quarter of a
    // cache line each. For a sphere it is the exact centre and radius (its world shape, and its
    // box is built from it by the same arithmetic as the shape's own); for any other shape a cube
    // that contains its exact box (kept in exactBounds). A proxy binned nowhere (a non-finite
    // pose) has an inverted box here, which meets nothing.
    struct alignas(16) ProxyBox
    {
        Vector3 center;
        float extent = 0.0f;
        Aabb box() const
        {
            const Vector3 reach{extent, extent, extent};
            return {center - reach, center + reach};
        }
    };
    static_assert(sizeof(ProxyBox) == 16, "four proxies per cache line");
    enum : uint8_t {
        ShapeSphere = 1,      // the box entry is the world shape; exactBounds is not kept
        ShapeLocalOffset = 2, // the sphere's local centre is not zero: see localCenters
        // A small sphere binned in the cell of its box entry's centre. Every write of that centre
        // either keeps it in its cell or re-bins it there (and a non-finite one clears the bit),
        // so the cell it is binned in is read from the centre, not kept beside it.
        ShapeCentreBinned = 4
    };
    // What a candidate that passed the box entry's test reads next, down to the serial that
    // orders a pair.
    struct alignas(16) ProxyRecord
    {
        uint32_t epoch = 0;  // the last search that met this proxy
        uint32_t serial = 0; // enrolment order; 0 for a free id
        uint8_t flags = 0;
        uint8_t layer = 0; // the object's layer, cached (SetLayer reports changes)
        uint8_t shapeBits = 0;
        // The delivery entry's side bits, with SideUndeliverable while its serial is 0: pair
        // finding reads this record for both sides, and hands the copy on with the pair.
        uint8_t side = SideUndeliverable;
    };
    static_assert(sizeof(ProxyRecord) == 16, "four proxies per cache line");
    /// The proxy's exact box: built from its entry for a sphere, else exactBounds[p].
    Aabb BoxOf(uint32_t p) const
    {
        return records[p].shapeBits & ShapeSphere ? boxes[p].box() : exactBounds[p];
    }
    /// The proxy's world shape: from its entry for a sphere (built into `scratch`), else shapes[p].
    const WorldShape& ShapeOf(uint32_t p, WorldShape& scratch) const
    {
        if (!(records[p].shapeBits & ShapeSphere)) return shapes[p];
        scratch = WorldShape::Sphere(boxes[p].center, boxes[p].extent);
        return scratch;
    }
    /// Whether the proxy's exact box overlaps `box`: its entry first, then, for a shape other
    /// than a sphere that passed, its exact box.
    bool BoxMeets(uint32_t p, const Aabb& box) const
    {
        return box.Overlaps(boxes[p].box()) &&
               ((records[p].shapeBits & ShapeSphere) || box.Overlaps(exactBounds[p]));
    }
    /// Keeps, in order and in place, the first `count` ids whose box entry overlaps `box`, with
    /// no branch on the outcome; returns how many were kept.
    size_t KeepNear(uint32_t* ids, size_t count, const Aabb& box) const
    {
        const ProxyBox* const entries = boxes.data();
        const AabbLanes near = AabbLanes::Of(box);
        size_t kept = 0;
        for (size_t c = 0; c < count; ++c) {
            const uint32_t j = ids[c];
            ids[kept] = j;
            kept += size_t(near.OverlapsCentred(LoadCentreExtent(&entries[j])));
        }
        return kept;
    }
    /// The same for a ray (see RayHitsAabb).
    bool RayMeets(uint32_t p, const Vector3& origin, const Vector3& inverseDirection, float maxDistance,
                  float& entry) const;
    /// Stores a non-sphere's exact box and the cube around it that its entry holds.
    void SetExactBox(uint32_t p, const Aabb& box);
    /// Marks a proxy binned nowhere: an inverted box in its entry (and exact box).
    void SetNowhere(uint32_t p);
    void RefreshListeners(uint32_t proxy);
    /// Sets whether events may still reach the proxy (its serial, or 0), and the record's copy.
    void SetDeliverable(uint32_t proxy, uint32_t serial);
    std::vector<ProxyBox> boxes;
    std::vector<ProxyRecord> records;
    std::vector<float> localRadii; // sphere colliders' own radii, before scale
    std::vector<Aabb> exactBounds; // non-spheres' boxes (a sphere's is built from its entry)
    // What the contact dispatch asks of both proxies of every event, kept apart from the rest
    // so that a step's events read one small array (a crowded arena's fits a core's L2 cache)
    // instead of each collider: the enrolment's serial while the collider is enrolled and not
    // queued for destruction (0 otherwise), and who listens (side bits).
    struct DeliveryEntry
    {
        uint32_t serial = 0;
        uint8_t hears = 0;
    };
    std::vector<DeliveryEntry> delivery;
    uint64_t deliveryChanges = 0;
    std::vector<WorldShape> shapes;
    std::vector<Collider*> colliders;
    std::vector<uint64_t> instanceIds; // the colliders' GetInstanceID(), for ordering results
    std::vector<GameObject*> objects;
    std::vector<GameObject*> bodyObjects; // the body's object when not the collider's own, else null
    std::vector<Transform*> transforms;
    std::vector<Vector3> localCenters; // spheres' local centres, so the sync never reads the collider
    std::vector<Rigidbody*> bodyOf;
    // Proxies sharing a transform, in a list whose head is kept per transform, by the
    // transform's component slot (proxies remember their transform's slot for teardown).
    std::vector<int32_t> nextSameTransform, prevSameTransform;
    std::vector<uint32_t> transformSlotOf;
    std::vector<int32_t> firstProxyOfTransform;
    int32_t FirstProxyOf(const Transform& t) const;
    std::vector<int32_t> nextInBody;
    std::vector<int32_t> bodyProxySlot; // index in bodyProxies, or -1
    std::vector<uint32_t> freeProxies;
    std::vector<uint32_t> bodyProxies;   // proxies with a body: the ones that look for pairs
    using PendingRebin = GridBroadphase::PendingMove; // a proxy and the cells it is to be binned in
    std::vector<PendingRebin> pendingRebins; // proxies whose cells changed in this sync

    // Per pose buffer of the world (by its slot): which proxies follow which element, so a sync
    // walks the arrays in order. An element whose only proxy is a small sphere centred on its
    // transform, binned by its centre, with the radius its current scale gives (a body part),
    // keeps the cell it is binned in: while no scale changes, such an element's proxy is its box
    // entry's centre and nothing else, so the sync reads the element's state and position and
    // writes the centre, reading no version (moved or not, the centre is the position) and
    // writing no state while the part stays in its cell. The other elements keep the version
    // seen at their last update, apart, and are updated only when it moved.
    struct FollowedElement
    {
        int32_t first = -1; // the head of its transform's proxies
        // The cell its sphere is binned in, the cell of its box entry's centre (see
        // ShapeCentreBinned), kept as floats (exact) so that the sync tests a position against
        // the cell's span without rounding it to a cell first. NaN for any other element (every
        // comparison with it fails); whatever updates the proxy outside the sync's own walk sets
        // it back to NaN.
        float cellX = NoCell, cellZ = NoCell;
    };
    static constexpr float NoCell = std::numeric_limits<float>::quiet_NaN();
    struct FollowedBuffer
    {
        uint32_t serial = 0; // the buffer's serial; 0 when the slot is not followed
        uint32_t seenLayout = 0;
        uint32_t seenScales = 0; // the buffer's scaleChanges() at the last sync
        std::vector<FollowedElement> elements;
        std::vector<uint32_t> seen; // per element: its version at its last full update
    };
    std::vector<FollowedBuffer> followed;
    void Relink(FollowedBuffer& f, const PoseBuffer& buffer, size_t from);
    // Out of line, so that the sync's common case keeps its values in registers.
    /// An element whose sphere left its cell: moved and queued for re-binning; false, with
    /// nothing changed, when it keeps no cell or its box is not finite.
    [[gnu::noinline]] bool MoveSphereToCell(FollowedElement& element, Vector3 position);
    /// Updates every proxy of element e, then what its state keeps of them.
    [[gnu::noinline]] void SyncElement(FollowedBuffer& f, size_t e, uint32_t version, Vector3 position,
                                       const Quaternion& rotation, const Vector3& scale, float& largest);
    size_t liveProxies = 0;

    GridBroadphase grid;
    ContactTracker tracker;

    std::vector<Rigidbody*> bodies;
    std::vector<Rigidbody*> dynamicBodies;
    std::vector<Rigidbody*> moveQueue;

    uint32_t nextSerial = 1;
    uint32_t epoch = 0;
    size_t rebinned = 0;
    bool stepping = false;
    bool warnedNonFinite = false;

    // Reused scratch buffers.
    std::vector<Collider*> colliderScratch;
    struct Candidate
    {
        float distance;
        uint64_t id;
        uint32_t proxy;
        Vector3 normal;
    };
    std::vector<Candidate> candidates;
    std::vector<uint32_t> nearIds; // one pair search's or overlap query's candidates, gathered from the grid
    std::vector<uint32_t> nextNearIds; // the next search's, gathered while one is tested
    struct Search
    {
        CellRange range;
        int32_t proxy;  // the proxy searching, or the first of its body's chain
        bool wholeBody; // every proxy of the body's chain, over the union of their boxes
    };
    std::vector<Search> searches; // this step's pair searches
    void KeepLayer(int layerMask); // drops candidates outside the mask
};

} // namespace vx
