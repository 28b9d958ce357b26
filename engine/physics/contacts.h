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

/// Two proxies touching in one step; `a` is the one with the lower enrolment serial and the
/// geometry's normal points from b toward a.
struct ContactPair
{
    uint64_t key = 0; // serial of a in the high half, serial of b in the low half
    uint32_t a = 0, b = 0;
    bool trigger = false;
    ContactGeometry geometry;
    uint32_t serialA() const { return uint32_t(key >> 32); }
    uint32_t serialB() const { return uint32_t(key); }
};

struct ContactEvent
{
    ContactPair pair;
    ContactEventKind kind = ContactEventKind::Enter;
};

/// Keeps last step's touching pairs and diffs each step's against them. Buffers are reused.
class ContactTracker
{
public:
    void BeginStep() { current.clear(); }
    void Add(const ContactPair& pair) { current.push_back(pair); }

    /// Sorts this step's pairs by key and merges them with the previous step's into events in
    /// delivery order (see the table above). Exits of pairs whose proxy left the world are
    /// dropped: `world` tells which proxies still live.
    void Finish(const PhysicsWorld& world);

    /// Delivers the events of the last Finish; re-checks before every call that both
    /// colliders are still enrolled and not queued for destruction.
    void Dispatch(const PhysicsWorld& world) const;

    const std::vector<ContactEvent>& Events() const { return events; }
    /// Pairs touching as of the last step.
    const std::vector<ContactPair>& Touching() const { return previous; }
    void Clear();

private:
    std::vector<ContactPair> current, previous, sorted;
    struct KeyIndex
    {
        uint64_t key;
        uint32_t index;
    };
    std::vector<KeyIndex> order, orderScratch;
    static void SortByKey(std::vector<KeyIndex>& list, std::vector<KeyIndex>& scratch);
    std::vector<ContactEvent> events;
};

} // namespace vx
