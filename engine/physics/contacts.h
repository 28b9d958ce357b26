#pragma once
// Contacts: what the OnTrigger* / OnCollision* hooks receive, and the per-step bookkeeping
// that turns "these pairs touch now" into enter, stay and exit events.
//
// Delivery contract (each row is tested in tests/engine/physics/contacts_test.cpp):
//
// | situation                                         | what is delivered                          |
// |---------------------------------------------------|--------------------------------------------|
// | a trigger overlaps any collider, and one of the   | OnTriggerEnter on the first step, Stay on   |
// |   two has a Rigidbody                             | each later step, Exit on the first step     |
// |                                                   | they no longer overlap                      |
// | two solid colliders overlap and one has a         | OnCollisionEnter / Stay / Exit likewise     |
// |   non-kinematic Rigidbody                         |                                             |
// | neither has a body, both are kinematic, the same  | nothing (the pair is never even tested)     |
// |   body owns both, or the layer matrix ignores the |                                             |
// |   layer pair                                      |                                             |
// | a pair stops being found (moved apart, layer or   | Exit at the next step                       |
// |   trigger flag changed, layer pair ignored)       |                                             |
// | a collider in contact is disabled, its object     | nothing: the contact ends silently, on both |
// |   deactivated or recycled, or Destroy() is called | sides, at once; events of this step still   |
// |   on it (from that call on, not from the end of   | queued for it are dropped; enabled again    |
// |   the frame)                                      | while still overlapping, it gets a fresh    |
// |                                                   | Enter (a new enrolment is a new contact)    |
// | order within one step                             | every Exit, then every Enter, then every    |
// |                                                   | Stay; within each, pairs by the colliders'  |
// |                                                   | enrolment serials (lower first), and the    |
// |                                                   | lower serial's side hears it first          |
// | what a callback is told                           | both colliders: its own side's and the      |
// |                                                   | other one                                   |
// | who hears it                                      | the components of the collider's object,    |
// |                                                   | then those of its body's object if that is  |
// |                                                   | another one; only components whose object   |
// |                                                   | is active, Behaviours only when enabled,    |
// |                                                   | never destroyed ones                        |
//
// Events are found during the physics step and delivered after it, so a callback may disable,
// recycle or destroy anything, including the other object of the contact (World::DestroyImmediate
// frees memory under the delivery loop and is not allowed there; use Destroy).

#include "engine/math/vector3.h"
#include "engine/physics/narrow_phase.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vx {

class Collider;
class Rigidbody;
class GameObject;
class Transform;
class PhysicsWorld;

/// One point of a solid contact, seen from `thisCollider`: the normal points from the other
/// collider toward this one.
struct ContactPoint
{
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

/// What OnCollision* receives: both colliders of the contact (on exit too, when there is no
/// contact point). Valid during the call only.
struct Collision
{
    Collider* thisCollider = nullptr; // the listener's own collider
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr; // its body, if any
    int contactCount = 0;           // 1 for enter and stay, 0 for exit
    ContactPoint contact;

    ContactPoint GetContact(int index) const;
    GameObject& gameObject() const;
    Transform& transform() const;
};

enum class ContactEventKind : uint8_t { Enter, Stay, Exit };

/// Two proxies found touching in one step, as pair finding reports them to the tracker; `a` is
/// the one with the lower enrolment serial and the geometry's normal points from b toward a.
struct ContactPair
{
    uint64_t key = 0; // serial of a in the high half, serial of b in the low half
    uint32_t a = 0, b = 0;
    bool trigger = false;
    // Both sides' side bits as pair finding read them (PhysicsWorld::SideBits, with
    // PhysicsWorld::SideUndeliverable): current while the world's DeliveryChanges() holds.
    uint8_t sideA = 0, sideB = 0;
    ContactGeometry geometry; // solid pairs only
    uint32_t serialA() const { return uint32_t(key >> 32); }
    uint32_t serialB() const { return uint32_t(key); }
};

/// A touching pair as the tracker keeps it: a third of a ContactPair's bytes, since a step's
/// pairs are nearly all triggers, which have no geometry; a solid pair's is kept aside.
struct TouchingPair
{
    static constexpr uint32_t NoGeometry = ~0u;
    uint64_t key = 0; // as ContactPair::key
    uint32_t a = 0, b = 0;
    uint32_t geometry = NoGeometry; // index into the step's geometries; none for a trigger pair
    uint8_t sideA = 0, sideB = 0;   // as ContactPair's
    bool trigger() const { return geometry == NoGeometry; }
    uint32_t serialA() const { return uint32_t(key >> 32); }
    uint32_t serialB() const { return uint32_t(key); }
};
static_assert(sizeof(TouchingPair) == 24, "a touching pair stays compact");

/// Keeps last step's touching pairs and diffs each step's against them. Buffers are reused, so
/// a steady step allocates nothing.
class ContactTracker
{
public:
    /// Starts a step's list of touching pairs; `deliveryChanges` is the world's
    /// DeliveryChanges() while they are found, which their side bits are a copy of.
    void BeginStep(uint64_t deliveryChanges)
    {
        found.clear();
        found.changes = deliveryChanges;
        foundOrder.clear();
    }
    /// Records a pair found touching in this step; each pair is added once per step.
    void Add(const ContactPair& pair)
    {
        const uint32_t index = uint32_t(found.pairs.size());
        uint32_t geometry = TouchingPair::NoGeometry;
        if (!pair.trigger) {
            geometry = uint32_t(found.geometries.size());
            found.geometries.push_back(pair.geometry);
        }
        found.pairs.push_back({pair.key, pair.a, pair.b, geometry, pair.sideA, pair.sideB});
        found.sides |= uint8_t(pair.sideA | pair.sideB);
        foundOrder.push_back({pair.key, index, pair.trigger});
    }

    /// Sorts this step's pairs by key and merges them with the previous step's into events in
    /// delivery order (see the table above). Exits of pairs whose proxy left the world are
    /// dropped: `world` tells which proxies still live.
    void Finish(const PhysicsWorld& world);

    /// Delivers the events of the last Finish; re-checks before every call that both
    /// colliders are still enrolled and not queued for destruction.
    void Dispatch(const PhysicsWorld& world) const;

    /// Pairs touching as of the last step, in the order they were found (not sorted).
    const std::vector<TouchingPair>& Touching() const { return current.pairs; }
    void Clear();

private:
    // `found` fills during a step; Finish swaps it with `current`, so that from then until the
    // next BeginStep it holds the previous step's pairs, which the exits name.
    struct PairList
    {
        std::vector<TouchingPair> pairs;
        std::vector<ContactGeometry> geometries;
        uint64_t changes = 0; // the world's DeliveryChanges() when the pairs were found
        uint8_t sides = 0;    // every pair's side bits, or-ed
        void clear()
        {
            sides = 0;
            pairs.clear();
            geometries.clear();
        }
        void swap(PairList& other)
        {
            pairs.swap(other.pairs);
            geometries.swap(other.geometries);
            std::swap(changes, other.changes);
            std::swap(sides, other.sides);
        }
    };
    PairList found, current;
    // A step's keys in order: what the merge walks, without reading the pairs.
    struct KeyIndex
    {
        uint64_t key;
        uint32_t index; // into the step's pairs
        uint32_t trigger;
    };
    std::vector<KeyIndex> foundOrder, currentOrder, orderScratch;
    static void SortByKey(std::vector<KeyIndex>& list, std::vector<KeyIndex>& scratch);
    // The events, by kind in delivery order: exits index the previous step's pairs (`found`
    // after Finish), enters and stays this step's (`current`).
    std::vector<uint32_t> exits, enters, stays;
};

} // namespace vx
