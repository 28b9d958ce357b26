#include "engine/physics/contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace vx {
namespace {


// Calls `hook` on every listening component of `object` (active, enabled when a Behaviour, not
// destroyed) while `alive()` holds. Index loop: a callback may add components (they hear the
// next event); destroys are deferred, so nothing shrinks under it.
// `only` (ComponentPhase bits) names the hook being delivered: classes that do not override it
// would do nothing if called, so they are skipped, and an object with none is not walked.
template <class Alive, class Hook> void Notify(GameObject& object, uint8_t only, Alive&& alive, Hook&& hook)
{
    if (!(object.ComponentHooks() & only)) return;
    const auto& comps = object.Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (!(c.OverriddenHooks() & only)) continue;
        if (!alive()) return;
        if (!c.IsDestroyed() && c.isActiveAndEnabled()) hook(c);
    }
}

} // namespace

// A step's keys are unique (a pair is found once), so any correct sort gives the same order.
// Many pairs: a least-significant-digit radix sort over the key bytes that differ between
// them (serials seldom use more than two bytes of each half), far cheaper than comparing.
void ContactTracker::SortByKey(std::vector<KeyIndex>& list, std::vector<KeyIndex>& scratch)
{
    const size_t n = list.size();
    if (n < 128) {
        std::sort(list.begin(), list.end(), [](const KeyIndex& x, const KeyIndex& y) { return x.key < y.key; });
        return;
    }
    uint64_t varying = 0;
    const uint64_t first = list[0].key;
    for (const KeyIndex& e : list) varying |= e.key ^ first;
    scratch.resize(n);
    KeyIndex* from = list.data();
    KeyIndex* to = scratch.data();
    for (unsigned shift = 0; shift < 64; shift += 8) {
        if (((varying >> shift) & 0xFFu) == 0) continue;
        uint32_t start[257] = {};
        for (size_t k = 0; k < n; ++k) ++start[((from[k].key >> shift) & 0xFFu) + 1];
        for (int d = 0; d < 256; ++d) start[d + 1] += start[d];
        for (size_t k = 0; k < n; ++k) to[start[(from[k].key >> shift) & 0xFFu]++] = from[k];
        KeyIndex* t = from;
        from = to;
        to = t;
    }
    if (from != list.data()) list.swap(scratch);
}

ContactPoint Collision::GetContact(int index) const
{
    assert(index >= 0 && index < contactCount && "contact index out of range");
    (void)index; // one point per contact
    return contact;
}

GameObject& Collision::gameObject() const
{
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

Transform& Collision::transform() const
{
    return gameObject().transform();
}

void ContactTracker::Clear()
{
    found.clear();
    current.clear();
    foundOrder.clear();
    currentOrder.clear();
    orderScratch.clear();
    exits.clear();
    enters.clear();
    stays.clear();
}

void ContactTracker::Finish(const PhysicsWorld& world)
{
    // Only the (key, index) list is sorted and merged: the pairs stay where they were found,
    // and an event names its pair by index.
    SortByKey(foundOrder, orderScratch);
    exits.clear();
    enters.clear();
    stays.clear();
    const KeyIndex* was = currentOrder.data();
    const KeyIndex* now = foundOrder.data();
    const size_t wasCount = currentOrder.size(), nowCount = foundOrder.size();
    const TouchingPair* wasPair = current.pairs.data();
    // A proxy that left the world ends its contacts silently. While no delivery entry has
    // changed since the previous step's pairs were found, none has left (that changes its entry).
    const bool noneLeft = world.DeliveryChanges() == current.changes;
    const auto exit = [&](const KeyIndex& e) {
        const TouchingPair& p = wasPair[e.index];
        if (noneLeft || (world.Alive(p.a, p.serialA()) && world.Alive(p.b, p.serialB()))) exits.push_back(e.index);
    };
    size_t i = 0, j = 0;
    while (i < wasCount && j < nowCount) {
        if (was[i].key < now[j].key) {
            exit(was[i++]);
        } else if (now[j].key < was[i].key) {
            enters.push_back(now[j++].index);
        } else {
            // Same key: the trigger flag may have flipped, which ends one kind and starts the other.
            if (was[i].trigger != now[j].trigger) {
                exit(was[i]);
                enters.push_back(now[j].index);
            } else {
                stays.push_back(now[j].index);
            }
            ++i;
            ++j;
        }
    }
    while (i < wasCount) exit(was[i++]);
    while (j < nowCount) enters.push_back(now[j++].index);
    current.swap(found);
    currentOrder.swap(foundOrder);
}

namespace {

// Starts fetching every cache line of [p, p + bytes); a hint only.
[[gnu::always_inline]] inline void PrefetchBytes(const void* p, size_t bytes)
{
    const uintptr_t first = reinterpret_cast<uintptr_t>(p) & ~uintptr_t(63);
    const uintptr_t last = reinterpret_cast<uintptr_t>(p) + bytes - 1;
    for (uintptr_t line = first; line <= last; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// What the dispatch knows of an event's two sides: their side bits (who listens, and whether
// events may still reach them) from the pair's copy while no delivery entry has changed since
// the pair was found, so that a side that hears nothing costs no read beyond the pair; once a
// callback changed one, from the world's live entries.
class Sides
{
public:
    Sides(const PhysicsWorld& world, uint64_t copiedAt) : world(world), copiedAt(copiedAt) { Refresh(); }

    /// To be called after every callback: only a callback changes a delivery entry.
    void Refresh() { holds = world.DeliveryChanges() == copiedAt; }
    bool CopiesHold() const { return holds; }
    /// Both sides' bits, each with SideUndeliverable once events may no longer reach it.
    struct Bits
    {
        uint8_t a = 0, b = 0;
        uint8_t of(int side) const { return side == 0 ? a : b; }
    };
    Bits Of(const TouchingPair& p) const
    {
        if (holds) return {p.sideA, p.sideB};
        return {Live(p.a, p.serialA()), Live(p.b, p.serialB())};
    }
    static bool Hears(uint8_t side, uint8_t hook) { return (PhysicsWorld::HooksHeard(side) & hook) != 0; }
    static bool Deliverable(Bits s) { return !((s.a | s.b) & PhysicsWorld::SideUndeliverable); }

private:
    uint8_t Live(uint32_t proxy, uint32_t serial) const
    {
        return uint8_t(world.SideBits(proxy) | (world.Deliverable(proxy, serial) ? 0 : PhysicsWorld::SideUndeliverable));
    }

    const PhysicsWorld& world;
    uint64_t copiedAt;
    bool holds = false;
};

// The objects that may hear an enter or exit, fetched level by level in the events ahead of
// it: the object, then its component list, then its components. Each level needs the one
// before it, so without this a listener's first event waits on each miss in turn. Only a side
// that listens for the hook and may still hear it is fetched for (a callback may have ended a
// collider since), and a proxy just fetched for is skipped: a listener's events come in runs.
// Stays are not fetched for: their listeners heard their enters moments before, and in the
// stress workload the fetches only added instructions.
class ListenerFetch
{
public:
    ListenerFetch(const PhysicsWorld& world, const Sides& sides) : world(world), sides(sides) {}

    template <int Level> void Fetch(const TouchingPair& p, uint8_t only)
    {
        const Sides::Bits bits = sides.Of(p);
        Side<Level>(p.a, bits.a, only);
        Side<Level>(p.b, bits.b, only);
    }

private:
    template <int Level> void Side(uint32_t proxy, uint8_t bits, uint8_t only)
    {
        if (proxy == last[Level]) return;
        if (!Sides::Hears(bits, only) || (bits & PhysicsWorld::SideUndeliverable)) return;
        last[Level] = proxy;
        Object<Level>(world.ObjectOf(proxy), only);
        if (GameObject* body = world.BodyObjectOf(proxy)) Object<Level>(*body, only);
    }
    template <int Level> static void Object(const GameObject& g, uint8_t only)
    {
        if constexpr (Level == 0) {
            PrefetchBytes(&g, sizeof(GameObject));
        } else {
            if (!(g.ComponentHooks() & only)) return;
            const auto& comps = g.Components();
            if constexpr (Level == 1) {
                PrefetchBytes(comps.data(), comps.size() * sizeof(comps[0]));
            } else {
                for (const auto& c : comps)
                    if (c) PrefetchBytes(c.get(), sizeof(Behaviour));
            }
        }
    }

    const PhysicsWorld& world;
    const Sides& sides;
    uint32_t last[3] = {~0u, ~0u, ~0u};
};

// Delivers one kind's events (`order` indexes `pairs`) in order. Whether an event is heard,
// and whether both sides may still hear it, comes from the pair's copy of its sides' bits
// (or the world's delivery entries once a callback changed one: see Sides); a collider is read
// only for an event that is heard, fetched some events ahead, and its object only on a side
// that hears it, fetched nearer.
template <ContactEventKind Kind>
void Deliver(const PhysicsWorld& world, const std::vector<TouchingPair>& pairs,
             const std::vector<ContactGeometry>& geometries, uint64_t copiedAt, const std::vector<uint32_t>& order,
             bool noneHeardByCopies = false)
{
    constexpr bool IsStay = Kind == ContactEventKind::Stay;
    constexpr size_t PairAhead = 32, EntryAhead = 24, ObjectAhead = 16, ColliderAhead = 12, ListAhead = 8,
                     ComponentAhead = 4;
    const size_t count = order.size();
    const uint32_t* const index = order.data();
    const TouchingPair* const pair = pairs.data();
    Sides sides(world, copiedAt);
    const auto hookOf = [](const TouchingPair& p) -> uint8_t {
        if (IsStay) return p.trigger() ? PhaseTriggerStay : PhaseCollisionStay;
        return p.trigger() ? PhaseTriggerContact : PhaseCollisionContact;
    };
    size_t first = 0;
    if constexpr (IsStay) {
        // Most steps' stays have no listener at all (the game's heads hear enters and exits
        // only). Then no stay callback runs, so none can add one: the whole loop would skip.
        // Leading stays nobody hears are passed over the same way.
        if (noneHeardByCopies && sides.CopiesHold()) return;
        const auto heard = [&](const TouchingPair& p) {
            const Sides::Bits bits = sides.Of(p);
            return Sides::Hears(uint8_t(bits.a | bits.b), hookOf(p));
        };
        while (first < count && !heard(pair[index[first]])) ++first;
        if (first == count) return;
    }
    [[maybe_unused]] ListenerFetch listeners(world, sides); // enters and exits only
    for (size_t k = first; k < count; ++k) {
        if (k + PairAhead < count) __builtin_prefetch(&pair[index[k + PairAhead]]);
        if (k + EntryAhead < count) {
            const TouchingPair& ahead = pair[index[k + EntryAhead]];
            if (!sides.CopiesHold()) {
                world.PrefetchProxy(ahead.a);
                world.PrefetchProxy(ahead.b);
            } else if (Sides::Hears(uint8_t(ahead.sideA | ahead.sideB), hookOf(ahead))) {
                world.PrefetchCollider(ahead.a);
                world.PrefetchCollider(ahead.b);
            }
        }
        if (k + ColliderAhead < count) {
            const TouchingPair& ahead = pair[index[k + ColliderAhead]];
            const uint8_t hook = hookOf(ahead);
            const Sides::Bits bits = sides.Of(ahead);
            if (Sides::Hears(bits.a, hook)) __builtin_prefetch(world.ColliderOf(ahead.a));
            if (Sides::Hears(bits.b, hook)) __builtin_prefetch(world.ColliderOf(ahead.b));
        }
        if constexpr (!IsStay) {
            const auto fetch = [&](auto level, size_t distance) {
                if (k + distance >= count) return;
                const TouchingPair& ahead = pair[index[k + distance]];
                listeners.Fetch<decltype(level)::value>(ahead, hookOf(ahead));
            };
            fetch(std::integral_constant<int, 0>(), ObjectAhead);
            fetch(std::integral_constant<int, 1>(), ListAhead);
            fetch(std::integral_constant<int, 2>(), ComponentAhead);
        }
        const TouchingPair& p = pair[index[k]];
        const bool trigger = p.trigger();
        // Each hook goes only to classes that override it: most touching pairs (a head's
        // triggers over a body) have no stay listener on either side, and a body part hears
        // nothing at all.
        const uint8_t only = hookOf(p);
        Sides::Bits bits = sides.Of(p);
        if (!Sides::Hears(uint8_t(bits.a | bits.b), only)) continue;
        // Checked before every call: a callback may have ended either collider or given either
        // side a listener. Only a callback can, so the bits are kept until the next one has run.
        bool checked = true;
        auto alive = [&] {
            if (!checked) {
                bits = sides.Of(p);
                checked = true;
            }
            return Sides::Deliverable(bits);
        };
        for (int side = 0; side < 2 && alive(); ++side) {
            const uint32_t self = side == 0 ? p.a : p.b;
            const uint32_t other = side == 0 ? p.b : p.a;
            if (!Sides::Hears(bits.of(side), only)) continue;
            Collider& me = *world.ColliderOf(self);
            Collider& them = *world.ColliderOf(other);
            GameObject& own = world.ObjectOf(self);
            GameObject* bodyObject = world.BodyObjectOf(self);
            // The side's bits are read again before the body's object (alive()): a callback on
            // its own object may have given the body's object a listener.
            const auto notifyBoth = [&](auto&& hook) {
                if (!IsStay || (PhysicsWorld::OwnStayHooks(bits.of(side)) & only)) Notify(own, only, alive, hook);
                if (bodyObject && alive() && (!IsStay || (PhysicsWorld::BodyStayHooks(bits.of(side)) & only)))
                    Notify(*bodyObject, only, alive, hook);
            };
            if (trigger) {
                notifyBoth([&](Component& c) {
                    checked = false;
                    if constexpr (Kind == ContactEventKind::Enter) c.OnTriggerEnter(me, them);
                    else if constexpr (Kind == ContactEventKind::Stay) c.OnTriggerStay(me, them);
                    else c.OnTriggerExit(me, them);
                    sides.Refresh();
                });
            } else {
                const ContactGeometry& g = geometries[p.geometry];
                Collision collision;
                collision.thisCollider = &me;
                collision.collider = &them;
                collision.rigidbody = world.BodyOf(other);
                collision.contactCount = Kind == ContactEventKind::Exit ? 0 : 1;
                const float sign = side == 0 ? 1.0f : -1.0f;
                collision.contact = {g.point, g.normal * sign, g.separation, &me, &them};
                notifyBoth([&](Component& c) {
                    checked = false;
                    if constexpr (Kind == ContactEventKind::Enter) c.OnCollisionEnter(collision);
                    else if constexpr (Kind == ContactEventKind::Stay) c.OnCollisionStay(collision);
                    else c.OnCollisionExit(collision);
                    sides.Refresh();
                });
            }
        }
    }
}

} // namespace

void ContactTracker::Dispatch(const PhysicsWorld& world) const
{
    // Exits name the previous step's pairs, which `found` holds until the next step begins.
    Deliver<ContactEventKind::Exit>(world, found.pairs, found.geometries, found.changes, exits);
    Deliver<ContactEventKind::Enter>(world, current.pairs, current.geometries, current.changes, enters);
    // No pair with a side that listens for stays, by the pairs' copies: while they hold as the
    // stays begin, the stays' loop has nothing to read.
    const bool noStayListener = !(PhysicsWorld::HooksHeard(current.sides) & (PhaseTriggerStay | PhaseCollisionStay));
    Deliver<ContactEventKind::Stay>(world, current.pairs, current.geometries, current.changes, stays,
                                    noStayListener);
}

} // namespace vx
