/*
 * Contact hooks append one text line each to a journal, so a test can compare the exact sequence
 * of callbacks with an expected list. The fixture owns that journal and hands it by reference to
 * each log that Ball adds, which puts callbacks of different objects into one common order. A test
 * builds its objects, calls Step to simulate, then calls Take to fetch what was written since the
 * last Take.
 */
#pragma once
// A runtime with helpers to build colliders and a component that records contact callbacks.
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

/// Writes "<id>.<Hook>(<other object's name>)" for every contact callback it hears.
class ContactLog : public vx::Behaviour
{
public:
    ContactLog(std::vector<std::string>& journal, std::string id) : journal(journal), id(std::move(id)) {}
    void OnTriggerEnter(vx::Collider& mine, vx::Collider& other) override
    {
        // Set before Note, so an onEnter callback can already read it.
        lastMine = &mine;
        Note("TriggerEnter", other, onEnter);
    }
    void OnTriggerStay(vx::Collider& mine, vx::Collider& other) override
    {
        lastMine = &mine;
        Note("TriggerStay", other, nullptr);
    }
    void OnTriggerExit(vx::Collider& mine, vx::Collider& other) override
    {
        lastMine = &mine;
        Note("TriggerExit", other, nullptr);
    }
    void OnCollisionEnter(const vx::Collision& c) override
    {
        last = c;
        Note("CollisionEnter", *c.collider, onEnter);
    }
    // Stay and exit leave `last` alone: it keeps the contact of the latest CollisionEnter.
    void OnCollisionStay(const vx::Collision& c) override { Note("CollisionStay", *c.collider, nullptr); }
    void OnCollisionExit(const vx::Collision& c) override { Note("CollisionExit", *c.collider, nullptr); }

    // Optional; runs on trigger and collision enters alike, with the other collider.
    std::function<void(vx::Collider&)> onEnter;
    vx::Collision last;
    /// The listener's own collider in the last trigger message.
    vx::Collider* lastMine = nullptr;

private:
    void Note(const char* hook, vx::Collider& other, const std::function<void(vx::Collider&)>& then)
    {
        // Written before the callback runs, so anything the callback sets off is logged after its
        // cause.
        journal.push_back(id + "." + hook + "(" + other.name() + ")");
        if (then) then(other);
    }
    std::vector<std::string>& journal;
    std::string id;
};

enum class Body { None, Kinematic, Dynamic };

class PhysicsTest : public testing::Test
{
protected:
    using Log = std::vector<std::string>;

    vx::GameObject& Object(const std::string& name, vx::Vector3 position, vx::Transform* parent = nullptr)
    {
        vx::GameObject& g = world.CreateObject(name, parent);
        g.transform().SetPosition(position);
        return g;
    }
    vx::SphereCollider& Sphere(vx::GameObject& g, float radius, bool trigger = false)
    {
        auto& s = g.AddComponent<vx::SphereCollider>();
        s.SetRadius(radius);
        s.SetIsTrigger(trigger);
        return s;
    }
    vx::Rigidbody& AddBody(vx::GameObject& g, Body kind)
    {
        auto& rb = g.AddComponent<vx::Rigidbody>();
        // Without gravity, a dynamic body is not pulled away from where the test put it.
        rb.useGravity = false;
        // Anything but Kinematic gives a dynamic body, even None, so callers must filter out None
        // as Ball does.
        rb.SetIsKinematic(kind == Body::Kinematic);
        return rb;
    }
    /// A named sphere with a contact log, a body of the given kind and a trigger flag.
    vx::GameObject& Ball(const std::string& name, vx::Vector3 position, float radius, bool trigger, Body body)
    {
        vx::GameObject& g = Object(name, position);
        Sphere(g, radius, trigger);
        if (body != Body::None) AddBody(g, body);
        g.AddComponent<ContactLog>(journal, name);
        return g;
    }
    void Step() { vx::Physics::Simulate(0.02f); }
    Log Take()
    {
        Log out;
        // Swapping with an empty list also clears the journal.
        out.swap(journal);
        return out;
    }

    // Declared before the runtime, so it is destroyed after it and outlives the logs that refer to
    // it.
    Log journal;
    vx::Runtime runtime;
    // Must follow `runtime`, since members are initialised in declaration order.
    vx::World& world = runtime.world();
};

} // namespace physics_test
