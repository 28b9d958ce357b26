#include "engine/physics/contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

#include <algorithm>
#include <cassert>

namespace vx {
namespace {


// Calls `hook` on every listening component of `object` (active, enabled when a Behaviour, not
// destroyed) while `alive()` holds. Index loop: a callback may add components (they hear the
// next event); destroys are deferred, so nothing shrinks under it.
// `only` (a ComponentPhase bit, or 0 for every component) skips the classes that do not
// override the hook being delivered.
template <class Alive, class Hook> void Notify(GameObject& object, uint8_t only, Alive&& alive, Hook&& hook)
{
    if (only && !(object.ComponentHooks() & only)) return;
    const auto& comps = object.Components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (only && !(c.OverriddenHooks() & only)) continue;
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
    current.clear();
    sorted.clear();
    order.clear();
    orderScratch.clear();
    previous.clear();
    events.clear();
}

void ContactTracker::Finish(const PhysicsWorld& world)
{
    // Sorted through a list of (key, index): a third of the bytes a pair has to move.
    order.resize(current.size());
    for (size_t k = 0; k < current.size(); ++k) order[k] = {current[k].key, uint32_t(k)};
    SortByKey(order, orderScratch);
    sorted.resize(current.size());
    for (size_t k = 0; k < order.size(); ++k) sorted[k] = current[order[k].index];
    current.swap(sorted);
    // Two passes over the merge of last step's pairs with this step's: the first counts the
    // exits and enters, so the second writes every event once, straight into its place
    // (exits, then enters, then stays).
    size_t exits = 0, entered = 0, stayed = 0;
    const auto merge = [&](auto&& onExit, auto&& onEnter, auto&& onStay) {
        // A proxy that left the world ends its contacts silently.
        const auto exit = [&](const ContactPair& p) {
            if (world.Alive(p.a, p.serialA()) && world.Alive(p.b, p.serialB())) onExit(p);
        };
        size_t i = 0, j = 0;
        while (i < previous.size() || j < current.size()) {
            if (j == current.size() || (i < previous.size() && previous[i].key < current[j].key)) {
                exit(previous[i++]);
            } else if (i == previous.size() || current[j].key < previous[i].key) {
                onEnter(current[j++]);
            } else {
                // Same key: the trigger flag may have flipped, which ends one kind and starts the other.
                if (previous[i].trigger != current[j].trigger) {
                    exit(previous[i]);
                    onEnter(current[j]);
                } else {
                    onStay(current[j]);
                }
                ++i;
                ++j;
            }
        }
    };
    merge([&](const ContactPair&) { ++exits; }, [&](const ContactPair&) { ++entered; },
          [&](const ContactPair&) { ++stayed; });
    events.resize(exits + entered + stayed);
    ContactEvent* exitAt = events.data();
    ContactEvent* enterAt = exitAt + exits;
    ContactEvent* stayAt = enterAt + entered;
    merge([&](const ContactPair& p) { *exitAt++ = {p, ContactEventKind::Exit}; },
          [&](const ContactPair& p) { *enterAt++ = {p, ContactEventKind::Enter}; },
          [&](const ContactPair& p) { *stayAt++ = {p, ContactEventKind::Stay}; });
    previous.swap(current);
}

void ContactTracker::Dispatch(const PhysicsWorld& world) const
{
    // Whether an event is heard, and whether both sides may still hear it, comes from the
    // world's delivery entries (physics is told of a destroy when it is queued), fetched some
    // events ahead; a collider itself is read only on a side that hears the event, fetched
    // nearer, once its entry has arrived.
    constexpr size_t EntryAhead = 24, ColliderAhead = 12;
    const size_t count = events.size();
    for (size_t k = 0; k < count; ++k) {
        if (k + EntryAhead < count) {
            world.PrefetchProxy(events[k + EntryAhead].pair.a);
            world.PrefetchProxy(events[k + EntryAhead].pair.b);
        }
        if (k + ColliderAhead < count) {
            const ContactEvent& ahead = events[k + ColliderAhead];
            const bool everyone = ahead.kind != ContactEventKind::Stay;
            const uint8_t hook = ahead.pair.trigger ? PhaseTriggerStay : PhaseCollisionStay;
            if (everyone || (world.StayListeners(ahead.pair.a) & hook))
                __builtin_prefetch(world.ColliderOf(ahead.pair.a));
            if (everyone || (world.StayListeners(ahead.pair.b) & hook))
                __builtin_prefetch(world.ColliderOf(ahead.pair.b));
        }
        const ContactEvent& e = events[k];
        const ContactPair& p = e.pair;
        const uint8_t stayHook = p.trigger ? PhaseTriggerStay : PhaseCollisionStay;
        if (e.kind == ContactEventKind::Stay &&
            !((world.StayListeners(p.a) | world.StayListeners(p.b)) & stayHook))
            continue;
        // Checked before every call: a callback may have ended either collider. Only a callback
        // can, so the answer is kept until the next one has run.
        bool checked = false, living = false;
        auto alive = [&] {
            if (!checked) {
                living = world.Deliverable(p.a, p.serialA()) && world.Deliverable(p.b, p.serialB());
                checked = true;
            }
            return living;
        };
        for (int side = 0; side < 2 && alive(); ++side) {
            const uint32_t self = side == 0 ? p.a : p.b;
            const uint32_t other = side == 0 ? p.b : p.a;
            // Stays go only to classes that override them: most touching pairs (a head's
            // triggers over a body) have no stay listener on either side.
            if (e.kind == ContactEventKind::Stay && !(world.StayListeners(self) & stayHook)) continue;
            Collider& me = *world.ColliderOf(self);
            Collider& them = *world.ColliderOf(other);
            GameObject& own = world.ObjectOf(self);
            GameObject* bodyObject = world.BodyObjectOf(self);
            const uint8_t only =
                e.kind != ContactEventKind::Stay ? 0 : (p.trigger ? PhaseTriggerStay : PhaseCollisionStay);
            if (p.trigger) {
                auto hook = [&](Component& c) {
                    checked = false;
                    switch (e.kind) {
                    case ContactEventKind::Enter:
                        c.OnTriggerEnter(me, them);
                        break;
                    case ContactEventKind::Stay:
                        c.OnTriggerStay(me, them);
                        break;
                    case ContactEventKind::Exit:
                        c.OnTriggerExit(me, them);
                        break;
                    }
                };
                if (!only || (world.OwnStayListeners(self) & only)) Notify(own, only, alive, hook);
                if (bodyObject && (!only || (world.BodyStayListeners(self) & only)))
                    Notify(*bodyObject, only, alive, hook);
            } else {
                Collision collision;
                collision.thisCollider = &me;
                collision.collider = &them;
                collision.rigidbody = world.BodyOf(other);
                collision.contactCount = e.kind == ContactEventKind::Exit ? 0 : 1;
                const float sign = side == 0 ? 1.0f : -1.0f;
                collision.contact = {p.geometry.point, p.geometry.normal * sign, p.geometry.separation, &me,
                                     &them};
                auto hook = [&](Component& c) {
                    checked = false;
                    switch (e.kind) {
                    case ContactEventKind::Enter:
                        c.OnCollisionEnter(collision);
                        break;
                    case ContactEventKind::Stay:
                        c.OnCollisionStay(collision);
                        break;
                    case ContactEventKind::Exit:
                        c.OnCollisionExit(collision);
                        break;
                    }
                };
                if (!only || (world.OwnStayListeners(self) & only)) Notify(own, only, alive, hook);
                if (bodyObject && (!only || (world.BodyStayListeners(self) & only)))
                    Notify(*bodyObject, only, alive, hook);
            }
        }
    }
}

} // namespace vx
