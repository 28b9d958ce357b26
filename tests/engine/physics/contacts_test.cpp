// The delivery table of contacts.h, step by step, with components that record their callbacks.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include "physics_fixture.h"

namespace {

using namespace physics_test;
using vx::Vector3;

class Contacts : public PhysicsTest
{
};

TEST_F(Contacts, TriggerEntersStaysAndExitsAsTheBodyMoves)
{
    Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    vx::GameObject& head = Ball("head", {5, 0, 0}, 0.5f, false, Body::Kinematic);

    Step();
    EXPECT_EQ(Take(), Log{});
    head.transform().SetPosition({0.8f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(head)", "head.TriggerEnter(orb)"}));
    Step();
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerStay(head)", "head.TriggerStay(orb)", "orb.TriggerStay(head)",
                           "head.TriggerStay(orb)"}));
    head.transform().SetPosition({1.0f, 0, 0}); // exactly touching is not overlapping
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerExit(head)", "head.TriggerExit(orb)"}));
    Step();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(Contacts, OnlyPairsWithTheRightBodiesReport)
{
    struct Case
    {
        const char* name;
        bool triggerA;
        Body bodyA;
        bool triggerB;
        Body bodyB;
        const char* expect; // hook heard by a, or "" for nothing
    };
    const Case cases[] = {
        {"static trigger, static solid", true, Body::None, false, Body::None, ""},
        {"static trigger, static trigger", true, Body::None, true, Body::None, ""},
        {"static trigger, kinematic solid", true, Body::None, false, Body::Kinematic, "TriggerEnter"},
        {"kinematic trigger, static solid", true, Body::Kinematic, false, Body::None, "TriggerEnter"},
        {"kinematic trigger, kinematic trigger", true, Body::Kinematic, true, Body::Kinematic,
         "TriggerEnter"},
        {"static solid, kinematic solid", false, Body::None, false, Body::Kinematic, ""},
        {"kinematic solid, kinematic solid", false, Body::Kinematic, false, Body::Kinematic, ""},
        {"static solid, dynamic solid", false, Body::None, false, Body::Dynamic, "CollisionEnter"},
        {"kinematic solid, dynamic solid", false, Body::Kinematic, false, Body::Dynamic, "CollisionEnter"},
        {"dynamic trigger, static solid", true, Body::Dynamic, false, Body::None, "TriggerEnter"},
    };
    for (const Case& c : cases) {
        vx::GameObject& a = Ball("a", {0, 0, 0}, 0.5f, c.triggerA, c.bodyA);
        vx::GameObject& b = Ball("b", {0.5f, 0, 0}, 0.5f, c.triggerB, c.bodyB);
        Step();
        const Log heard = Take();
        a.SetActive(false);
        b.SetActive(false);
        if (*c.expect == 0) {
            EXPECT_EQ(heard, Log{}) << c.name;
        } else {
            EXPECT_EQ(heard,
                      (Log{std::string("a.") + c.expect + "(b)", std::string("b.") + c.expect + "(a)"}))
                << c.name;
        }
    }
}

TEST_F(Contacts, CollidersOfOneBodyNeverPairAndTheBodysObjectHearsTooOnce)
{
    // A head: a body on the root, a solid sphere on it and a trigger on a child.
    vx::GameObject& head = Object("head", {0, 0, 0});
    AddBody(head, Body::Kinematic);
    Sphere(head, 0.5f);
    head.AddComponent<ContactLog>(journal, "head");
    vx::GameObject& mouth = Object("mouth", {0.3f, 0, 0}, &head.transform());
    Sphere(mouth, 0.5f, true);
    mouth.AddComponent<ContactLog>(journal, "mouth");
    Ball("orb", {1.1f, 0, 0}, 0.5f, true, Body::None); // only the mouth reaches it

    Step();
    EXPECT_EQ(Take(), (Log{"mouth.TriggerEnter(orb)", "head.TriggerEnter(orb)", "orb.TriggerEnter(mouth)"}));
    EXPECT_EQ(mouth.GetComponent<vx::Collider>()->attachedRigidbody(), head.GetComponent<vx::Rigidbody>());
}

// Stays nobody listens to are skipped unread; a listener attached later, on the collider's own
// object or on its body's, hears the next stay.
TEST_F(Contacts, AStayListenerAttachedLaterHearsTheNextStay)
{
    for (const bool onBodyObject : {false, true}) {
        vx::GameObject& head = Object("head", {0, 0, 0});
        AddBody(head, Body::Kinematic);
        vx::GameObject& mouth = Object("mouth", {0.3f, 0, 0}, &head.transform());
        Sphere(mouth, 0.5f, true);
        vx::GameObject& orb = Object("orb", {1.1f, 0, 0});
        Sphere(orb, 0.5f, true);
        Step();
        Step();
        EXPECT_EQ(Take(), Log{}) << onBodyObject;

        (onBodyObject ? head : mouth).AddComponent<ContactLog>(journal, "late");
        Step();
        EXPECT_EQ(Take(), Log{"late.TriggerStay(orb)"}) << onBodyObject;
        world.DestroyImmediate(head);
        world.DestroyImmediate(orb);
    }
}

TEST_F(Contacts, EveryColliderOfABodyFindsItsOwnPartnersWhetherTheBodyIsCompactOrSpreadOut)
{
    // A body's colliders may search the grid together or one by one, depending on how far
    // apart they are; either way each one meets exactly what it overlaps.
    for (float reach : {0.9f, 3.5f, 60.0f, 400.0f}) {
        SCOPED_TRACE(reach);
        Log log;
        vx::Runtime scene; // a world of its own for each case
        vx::World& w = scene.world();
        auto ball = [&](const std::string& name, vx::Vector3 at, vx::Transform* parent) -> vx::GameObject& {
            vx::GameObject& g = w.CreateObject(name, parent);
            g.transform().SetPosition(at);
            auto& c = g.AddComponent<vx::SphereCollider>();
            c.SetRadius(0.5f);
            c.SetIsTrigger(true);
            g.AddComponent<ContactLog>(log, name);
            return g;
        };
        vx::GameObject& head = ball("head", {0, 0, 0}, nullptr);
        head.AddComponent<vx::Rigidbody>().SetIsKinematic(true);
        ball("probe", {reach, 0, 0}, &head.transform());
        ball("nearHead", {-0.8f, 0, 0}, nullptr);
        ball("nearProbe", {reach + 0.8f, 0, 0}, nullptr);
        ball("between", {reach * 0.5f, 5.0f, 0}, nullptr); // inside the union box, touching neither

        vx::Physics::Simulate(0.02f);
        std::sort(log.begin(), log.end());
        EXPECT_EQ(log, (Log{"head.TriggerEnter(nearHead)", "head.TriggerEnter(nearProbe)",
                            "nearHead.TriggerEnter(head)", "nearProbe.TriggerEnter(probe)",
                            "probe.TriggerEnter(nearProbe)"}));
    }
}

TEST_F(Contacts, DisabledBehavioursAndInactiveObjectsHearNothing)
{
    vx::GameObject& orb = Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    Ball("head", {0.5f, 0, 0}, 0.5f, false, Body::Kinematic);
    orb.GetComponent<ContactLog>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), Log{"head.TriggerEnter(orb)"});
}

TEST_F(Contacts, LayerMatrixDecidesWhichPairsAreTested)
{
    vx::GameObject& orb = Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    vx::GameObject& head = Ball("head", {0.5f, 0, 0}, 0.5f, false, Body::Kinematic);
    orb.SetLayer(9);
    head.SetLayer(10);
    vx::Physics::IgnoreLayerCollision(9, 10);
    EXPECT_TRUE(vx::Physics::GetIgnoreLayerCollision(10, 9));
    Step();
    EXPECT_EQ(Take(), Log{});

    vx::Physics::IgnoreLayerCollision(10, 9, false);
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(head)", "head.TriggerEnter(orb)"}));

    // A pair that stops being tested while touching gets its exit; so does a layer change.
    vx::Physics::IgnoreLayerCollision(9, 10);
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerExit(head)", "head.TriggerExit(orb)"}));
    head.SetLayer(0);
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(head)", "head.TriggerEnter(orb)"}));
    head.SetLayer(10);
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerExit(head)", "head.TriggerExit(orb)"}));
}

TEST_F(Contacts, DisablingOrDeactivatingEndsTheContactSilentlyAndReenablingEntersAgain)
{
    vx::GameObject& orb = Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    Ball("head", {0.5f, 0, 0}, 0.5f, false, Body::Kinematic);
    Step();
    Take();

    auto* collider = orb.GetComponent<vx::SphereCollider>();
    collider->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), Log{});
    collider->SetEnabled(true);
    Step();
    // Enrolled again, the orb now has the later serial, so the head hears it first.
    EXPECT_EQ(Take(), (Log{"head.TriggerEnter(orb)", "orb.TriggerEnter(head)"}));

    orb.SetActive(false);
    Step();
    EXPECT_EQ(Take(), Log{});
    orb.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerEnter(orb)", "orb.TriggerEnter(head)"}));
}

TEST_F(Contacts, ARecycledObjectStartsItsNextLifeWithNoStaleContact)
{
    vx::GameObject& orb = Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    Ball("head", {0.5f, 0, 0}, 0.5f, false, Body::Kinematic);
    Step();
    Take();

    // Recycled in place between two steps: a new life, so a new Enter rather than a Stay.
    orb.SetActive(false);
    orb.SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerEnter(orb)", "orb.TriggerEnter(head)"}));

    // Recycled elsewhere: no exit of the old life reaches either side.
    orb.SetActive(false);
    orb.transform().SetPosition({50, 0, 0});
    orb.SetActive(true);
    Step();
    Step();
    EXPECT_EQ(Take(), Log{});
}

TEST_F(Contacts, ExitsComeBeforeEntersBeforeStaysInOneStep)
{
    Ball("zoneA", {0, 0, 0}, 1.0f, true, Body::None);
    Ball("zoneB", {3, 0, 0}, 1.0f, true, Body::None);
    Ball("wide", {1.5f, 0, 0}, 3.0f, true, Body::None);
    vx::GameObject& head = Ball("head", {0, 0, 0}, 0.25f, false, Body::Kinematic);
    Step();
    EXPECT_EQ(Take(), (Log{"zoneA.TriggerEnter(head)", "head.TriggerEnter(zoneA)", "wide.TriggerEnter(head)",
                           "head.TriggerEnter(wide)"}));

    head.transform().SetPosition({3, 0, 0}); // leaves A and enters B within one step
    Step();
    EXPECT_EQ(Take(), (Log{"zoneA.TriggerExit(head)", "head.TriggerExit(zoneA)", "zoneB.TriggerEnter(head)",
                           "head.TriggerEnter(zoneB)", "wide.TriggerStay(head)", "head.TriggerStay(wide)"}));
}

// Hundreds of pairs in one step, with serials in more than one byte on both sides of the
// pair's key: still delivered by the lower serial first, then the higher.
TEST_F(Contacts, ManyPairsInOneStepComeInSerialOrder)
{
    constexpr int Orbs = 300;
    Log expected;
    std::vector<vx::GameObject*> orbs;
    const auto orb = [&](int i) {
        const std::string name = "orb" + std::to_string(i);
        const float angle = float(i) * 0.7f, distance = float(i % 17) * 0.5f;
        vx::GameObject& g = Object(name, {distance * std::cos(angle), 0, distance * std::sin(angle)});
        Sphere(g, 0.5f, true);
        expected.push_back("head.TriggerEnter(" + name + ")");
    };
    for (int i = 0; i < Orbs; ++i) orb(i); // serials below the head's
    vx::GameObject& head = Ball("head", {0, 0, 0}, 9.0f, false, Body::Kinematic);
    for (int i = Orbs; i < 2 * Orbs; ++i) orb(i); // serials above it
    Step();
    EXPECT_EQ(Take(), expected);

    head.transform().SetPosition({100, 0, 0});
    Step();
    for (std::string& line : expected) line.replace(12, 5, "Exit");
    EXPECT_EQ(Take(), expected);
}

TEST_F(Contacts, ACallbackMayDeactivateOrDestroyTheOtherObject)
{
    Ball("orb1", {0, 0, 0}, 0.5f, true, Body::None);
    vx::GameObject& orb2 = Ball("orb2", {0, 0, 0.4f}, 0.5f, true, Body::None);
    vx::GameObject& orb3 = Ball("orb3", {0, 0, -0.4f}, 0.5f, true, Body::None);
    vx::GameObject& head = Ball("head", {0.4f, 0, 0}, 0.5f, false, Body::Kinematic);
    // Eating the first orb recycles the second and destroys the third: neither is heard of again.
    head.GetComponent<ContactLog>()->onEnter = [&](vx::Collider& other) {
        if (other.name() != "orb1") return;
        orb2.SetActive(false);
        vx::Destroy(orb3);
    };
    runtime.Frame(0.02); // one fixed step, then the end-of-frame destroy
    EXPECT_EQ(Take(), (Log{"orb1.TriggerEnter(head)", "head.TriggerEnter(orb1)"}));
    EXPECT_EQ(world.Find("orb3"), nullptr);

    orb2.transform().SetPosition({40, 0, 0});
    orb2.SetActive(true);
    runtime.Frame(0.02);
    EXPECT_EQ(Take(), (Log{"orb1.TriggerStay(head)", "head.TriggerStay(orb1)"}));
}

TEST_F(Contacts, DestroyingOneselfInsideTheCallbackStopsFurtherDelivery)
{
    vx::GameObject& orb = Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    orb.AddComponent<ContactLog>(journal, "orb-second"); // a second listener on the orb
    Ball("head", {0.4f, 0, 0}, 0.5f, false, Body::Kinematic);
    orb.GetComponent<ContactLog>()->onEnter = [&](vx::Collider&) { vx::Destroy(orb); };
    runtime.Frame(0.02);
    EXPECT_EQ(Take(), Log{"orb.TriggerEnter(head)"});
}

// Destroy() ends a collider's contacts from the call on, not from the end of the frame: steps
// run before the frame ends deliver nothing to or about it, whichever way it was destroyed.
TEST_F(Contacts, AColliderQueuedForDestructionIsHeardOfNoMoreBeforeTheFrameEnds)
{
    struct Case
    {
        const char* name;
        std::function<void(vx::GameObject& holder, vx::GameObject& orb)> destroy;
    };
    const Case cases[] = {
        {"its collider",
         [](vx::GameObject&, vx::GameObject& orb) { vx::Destroy(*orb.GetComponent<vx::Collider>()); }},
        {"its object", [](vx::GameObject&, vx::GameObject& orb) { vx::Destroy(orb); }},
        {"an ancestor", [](vx::GameObject& holder, vx::GameObject&) { vx::Destroy(holder); }},
        {"its object, then deactivated and activated again",
         [](vx::GameObject&, vx::GameObject& orb) {
             vx::Destroy(orb);
             orb.SetActive(false);
             orb.SetActive(true); // enrolled again, but still queued for destruction
         }},
    };
    for (const Case& c : cases) {
        vx::GameObject& holder = Object("holder", {0, 0, 0});
        vx::GameObject& orb = Object("orb", {0, 0, 0}, &holder.transform());
        Sphere(orb, 0.5f, true);
        orb.AddComponent<ContactLog>(journal, "orb");
        vx::GameObject& head = Ball("head", {0.4f, 0, 0}, 0.5f, false, Body::Kinematic);
        Step();
        EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(head)", "head.TriggerEnter(orb)"})) << c.name;

        c.destroy(holder, orb);
        Step();
        Step();
        EXPECT_EQ(Take(), Log{}) << c.name;
        runtime.Frame(0.0); // the end of the frame frees it (no fixed step)
        Step();
        EXPECT_EQ(Take(), Log{}) << c.name;
        // The holder is gone already when it was the one destroyed.
        if (vx::GameObject* left = world.Find("holder")) vx::Destroy(*left);
        vx::Destroy(head);
        runtime.Frame(0.0);
    }
}

TEST_F(Contacts, SolidContactsCarryTheOtherSideAndAPointingNormal)
{
    vx::GameObject& ground = Object("ground", {0, -0.5f, 0});
    ground.AddComponent<vx::BoxCollider>().SetSize({10, 1, 10});
    ground.AddComponent<ContactLog>(journal, "ground");
    vx::GameObject& ball = Ball("ball", {1, 0.4f, 0}, 0.5f, false, Body::Dynamic);
    Step();
    EXPECT_EQ(Take(), (Log{"ground.CollisionEnter(ball)", "ball.CollisionEnter(ground)"}));

    const vx::Collision& seenByBall = ball.GetComponent<ContactLog>()->last;
    EXPECT_EQ(seenByBall.collider, ground.GetComponent<vx::Collider>());
    EXPECT_EQ(seenByBall.thisCollider, ball.GetComponent<vx::Collider>());
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    ASSERT_EQ(seenByBall.contactCount, 1);
    const vx::ContactPoint cp = seenByBall.GetContact(0);
    EXPECT_EQ(cp.thisCollider, ball.GetComponent<vx::Collider>());
    EXPECT_EQ(cp.normal, Vector3(0, 1, 0)); // from the ground toward the ball
    EXPECT_NEAR(cp.point.y, 0.0f, 1e-5f);
    EXPECT_NEAR(cp.separation, -0.1f, 1e-5f);

    const vx::Collision& seenByGround = ground.GetComponent<ContactLog>()->last;
    EXPECT_EQ(seenByGround.rigidbody, ball.GetComponent<vx::Rigidbody>());
    EXPECT_EQ(seenByGround.GetContact(0).normal, Vector3(0, -1, 0));
}

// A flag flip keeps the pair's key: the old kind's exit (naming the last step's pair, with no
// contact point) comes before the new kind's enter, both ways.
TEST_F(Contacts, FlippingTheTriggerFlagMidContactEndsOneKindAndStartsTheOther)
{
    class ExitSeen : public vx::Behaviour
    {
    public:
        void OnCollisionExit(const vx::Collision& c) override { exit = c; }
        vx::Collision exit;
    };
    vx::GameObject& ground = Object("ground", {0, -0.5f, 0});
    ground.AddComponent<vx::BoxCollider>().SetSize({10, 1, 10});
    ground.AddComponent<ContactLog>(journal, "ground");
    vx::GameObject& ball = Ball("ball", {1, 0.4f, 0}, 0.5f, false, Body::Dynamic);
    const ExitSeen& seen = ball.AddComponent<ExitSeen>();
    auto& sphere = *ball.GetComponent<vx::SphereCollider>();
    Step();
    EXPECT_EQ(Take(), (Log{"ground.CollisionEnter(ball)", "ball.CollisionEnter(ground)"}));

    sphere.SetIsTrigger(true);
    Step();
    EXPECT_EQ(Take(), (Log{"ground.CollisionExit(ball)", "ball.CollisionExit(ground)", "ground.TriggerEnter(ball)",
                           "ball.TriggerEnter(ground)"}));
    EXPECT_EQ(seen.exit.collider, ground.GetComponent<vx::Collider>());
    EXPECT_EQ(seen.exit.contactCount, 0);

    sphere.SetIsTrigger(false);
    Step();
    EXPECT_EQ(Take(), (Log{"ground.TriggerExit(ball)", "ball.TriggerExit(ground)", "ground.CollisionEnter(ball)",
                           "ball.CollisionEnter(ground)"}));
}

TEST_F(Contacts, ABodyAddedAtRunTimeTakesOverTheCollidersAlreadyThere)
{
    Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    vx::GameObject& part = Ball("part", {0.5f, 0, 0}, 0.5f, false, Body::None);
    vx::GameObject& child = Object("child", {1.5f, 0, 0}, &part.transform()); // away from the orb
    auto& childCollider = Sphere(child, 0.2f);
    Step();
    EXPECT_EQ(Take(), Log{});

    auto& rb = AddBody(part, Body::Kinematic);
    EXPECT_EQ(part.GetComponent<vx::Collider>()->attachedRigidbody(), &rb);
    EXPECT_EQ(childCollider.attachedRigidbody(), &rb);
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(part)", "part.TriggerEnter(orb)"}));

    // Without the body the pair is no longer eligible: it ends with an exit.
    vx::Destroy(rb);
    runtime.Frame(0.0); // end of frame only: no fixed step
    EXPECT_EQ(childCollider.attachedRigidbody(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Log{"orb.TriggerExit(part)", "part.TriggerExit(orb)"}));
}

TEST_F(Contacts, KinematicMovesLandAtTheNextStepBeforeContactsAreFound)
{
    Ball("orb", {10, 0, 0}, 0.5f, true, Body::None);
    vx::GameObject& head = Ball("head", {0, 0, 0}, 0.5f, false, Body::Kinematic);
    auto* rb = head.GetComponent<vx::Rigidbody>();
    rb->MovePosition({10.5f, 0, 0});
    rb->MoveRotation(vx::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(head.transform().position(), Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(head.transform().position(), Vector3(10.5f, 0, 0));
    EXPECT_EQ(rb->rotation(), vx::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(head)", "head.TriggerEnter(orb)"}));

    // Kinematic bodies keep their velocity without moving; dynamic ones integrate it.
    rb->velocity = {1, 0, 0};
    Step();
    EXPECT_EQ(head.transform().position(), Vector3(10.5f, 0, 0));
    vx::GameObject& falling = Ball("falling", {100, 10, 0}, 0.5f, false, Body::Dynamic);
    auto* fb = falling.GetComponent<vx::Rigidbody>();
    fb->useGravity = true;
    fb->velocity = {1, 0, 0};
    Step();
    EXPECT_NEAR(fb->velocity.y, -9.81f * 0.02f, 1e-5f);
    EXPECT_NEAR(falling.transform().position().x, 100.02f, 1e-4f);
    EXPECT_LT(falling.transform().position().y, 10.0f);
}

TEST_F(Contacts, TheRuntimeStepsPhysicsAfterFixedUpdate)
{
    class Mover : public vx::Behaviour
    {
    public:
        void FixedUpdate() override { transform().SetPosition({0.5f, 0, 0}); }
    };
    Ball("orb", {0, 0, 0}, 0.5f, true, Body::None);
    vx::GameObject& head = Ball("head", {9, 0, 0}, 0.5f, false, Body::Kinematic);
    head.AddComponent<Mover>();
    runtime.Frame(0.02);
    EXPECT_EQ(Take(), (Log{"orb.TriggerEnter(head)", "head.TriggerEnter(orb)"}));
}

// Listeners that each override one hook: an object is passed over for a hook none of its
// components overrides, so each must still hear exactly its own, and one attached by a
// callback to an object that had none hears the rest of that very event.
class OneHook : public vx::Behaviour
{
public:
    OneHook(std::vector<std::string>& journal, std::string id) : journal(journal), id(std::move(id)) {}

protected:
    void Note(const char* hook) { journal.push_back(id + "." + hook); }
    std::vector<std::string>& journal;
    std::string id;
};
struct HearsTriggerEnter : OneHook
{
    using OneHook::OneHook;
    std::function<void()> then;
    void OnTriggerEnter(vx::Collider&, vx::Collider&) override
    {
        Note("TriggerEnter");
        if (then) then();
    }
};
struct HearsTriggerStay : OneHook
{
    using OneHook::OneHook;
    void OnTriggerStay(vx::Collider&, vx::Collider&) override { Note("TriggerStay"); }
};
struct HearsTriggerExit : OneHook
{
    using OneHook::OneHook;
    void OnTriggerExit(vx::Collider&, vx::Collider&) override { Note("TriggerExit"); }
};
struct HearsCollisionEnter : OneHook
{
    using OneHook::OneHook;
    void OnCollisionEnter(const vx::Collision&) override { Note("CollisionEnter"); }
};
struct HearsCollisionStay : OneHook
{
    using OneHook::OneHook;
    void OnCollisionStay(const vx::Collision&) override { Note("CollisionStay"); }
};
struct HearsCollisionExit : OneHook
{
    using OneHook::OneHook;
    void OnCollisionExit(const vx::Collision&) override { Note("CollisionExit"); }
};

TEST_F(Contacts, EachHookReachesExactlyTheClassesThatOverrideIt)
{
    const auto listenEverywhere = [&](vx::GameObject& g, const std::string& id) -> HearsTriggerEnter& {
        g.AddComponent<HearsCollisionExit>(journal, id);
        g.AddComponent<HearsCollisionStay>(journal, id);
        g.AddComponent<HearsCollisionEnter>(journal, id);
        g.AddComponent<HearsTriggerExit>(journal, id);
        g.AddComponent<HearsTriggerStay>(journal, id);
        return g.AddComponent<HearsTriggerEnter>(journal, id);
    };
    vx::GameObject& head = Object("head", {0, 0, 0});
    Sphere(head, 0.5f, true);
    AddBody(head, Body::Kinematic);
    HearsTriggerEnter& headEnter = listenEverywhere(head, "head");
    vx::GameObject& orb = Object("orb", {0.5f, 0, 0}); // nothing on it listens, yet
    Sphere(orb, 0.5f);
    vx::GameObject& ball = Object("ball", {20, 0, 0});
    Sphere(ball, 0.5f);
    AddBody(ball, Body::Dynamic);
    listenEverywhere(ball, "ball");
    vx::GameObject& wall = Object("wall", {20.5f, 0, 0});
    Sphere(wall, 0.5f);

    headEnter.then = [&] { orb.AddComponent<HearsTriggerEnter>(journal, "orb"); };
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerEnter", "orb.TriggerEnter", "ball.CollisionEnter"}));
    headEnter.then = nullptr;
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerStay", "ball.CollisionStay"}));
    orb.transform().SetPosition({-9, 0, 0});
    wall.transform().SetPosition({29, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerExit", "ball.CollisionExit"}));
}

// A long run of one listener's events, ended part way by its own callback: the events after
// it name colliders that were disabled, destroyed, or whose slot a new collider has taken, and
// none of them is delivered (the dispatch reads ahead of the callbacks).
TEST_F(Contacts, CollidersEndedByACallbackLoseTheirEventsFurtherOnInTheStep)
{
    constexpr int Orbs = 60;
    vx::GameObject& head = Ball("head", {0, 0, 0}, 3.0f, true, Body::Kinematic);
    std::vector<vx::GameObject*> orbs;
    for (int i = 0; i < Orbs; ++i) {
        const float angle = float(i) * 0.3f;
        orbs.push_back(&Ball("orb" + std::to_string(i), {2 * std::cos(angle), 0, 2 * std::sin(angle)}, 0.5f,
                             false, Body::None));
    }
    Step();
    EXPECT_EQ(Take().size(), size_t(2 * Orbs));

    bool ended = false;
    head.GetComponent<ContactLog>()->onEnter = nullptr;
    class EndOthers : public vx::Behaviour
    {
    public:
        std::function<void()> once;
        void OnTriggerStay(vx::Collider&, vx::Collider&) override
        {
            if (once) std::exchange(once, nullptr)();
        }
    };
    // Every orb after the first ends in one of three ways; a fresh orb may reuse a freed slot.
    head.AddComponent<EndOthers>().once = [&] {
        ended = true;
        for (int i = 1; i < Orbs; ++i) {
            if (i % 3 == 0) orbs[size_t(i)]->SetActive(false);
            if (i % 3 == 1) vx::Destroy(*orbs[size_t(i)]);
            if (i % 3 == 2) orbs[size_t(i)]->GetComponent<vx::Collider>()->SetEnabled(false);
        }
        for (int i = 0; i < 10; ++i) Ball("late" + std::to_string(i), {0, 0, 0}, 0.5f, false, Body::None);
    };
    Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(Take(), (Log{"head.TriggerStay(orb0)", "orb0.TriggerStay(head)"}));
    Step();
    Log next = Take();
    std::sort(next.begin(), next.end());
    EXPECT_EQ(next.size(), 22u) << "the late orbs enter, orb0 stays";
    EXPECT_EQ(next.front(), "head.TriggerEnter(late0)");
}

} // namespace

TEST_F(Contacts, EveryMessageNamesTheListenersOwnColliderAndTheOtherOne)
{
    // A body with two trigger children, as a head with a front and a back sphere: the body's
    // object hears both children's contacts and must be told which child touched.
    vx::GameObject& head = Object("head", {0, 0, 0});
    AddBody(head, Body::Kinematic);
    auto& log = head.AddComponent<ContactLog>(journal, "head");
    auto& front = Sphere(Object("front", {0, 0, 1}, &head.transform()), 0.4f, true);
    auto& back = Sphere(Object("back", {0, 0, -1}, &head.transform()), 0.4f, true);
    Ball("part", {0, 0, -1.5f}, 0.3f, false, Body::None);
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerEnter(part)", "part.TriggerEnter(back)"}));
    EXPECT_EQ(log.lastMine, &back);

    world.Find("part")->transform().SetPosition({0, 0, 1.5f});
    Step();
    EXPECT_EQ(Take(), (Log{"head.TriggerExit(part)", "part.TriggerExit(back)", "head.TriggerEnter(part)",
                           "part.TriggerEnter(front)"}));
    EXPECT_EQ(log.lastMine, &front);
}

// A stay listener attached by a callback of the same step, on an object that had none, hears
// that step's stays: an exit's or an enter's callback (when no stay was heard until then), or
// an earlier stay's.
TEST_F(Contacts, AStayListenerAttachedByACallbackHearsTheSameStepsStays)
{
    struct OnContact : vx::Behaviour
    {
        std::function<void()> onEnter, onExit;
        void OnTriggerEnter(vx::Collider&, vx::Collider&) override
        {
            if (onEnter) std::exchange(onEnter, nullptr)();
        }
        void OnTriggerExit(vx::Collider&, vx::Collider&) override
        {
            if (onExit) std::exchange(onExit, nullptr)();
        }
    };
    struct OnStay : vx::Behaviour
    {
        std::function<void()> once;
        void OnTriggerStay(vx::Collider&, vx::Collider&) override
        {
            if (once) std::exchange(once, nullptr)();
        }
    };
    enum class By { Exit, Enter, EarlierStay };
    for (const By by : {By::Exit, By::Enter, By::EarlierStay}) {
        vx::GameObject& head = Object("head", {0, 0, 0});
        Sphere(head, 0.5f, true);
        AddBody(head, Body::Kinematic);
        OnContact& contact = head.AddComponent<OnContact>();
        vx::GameObject& first = Object("first", {0.5f, 0, 0}); // stays, heard by nobody
        Sphere(first, 0.5f);
        vx::GameObject& second = Object("second", {-0.5f, 0, 0}); // stays after `first`
        Sphere(second, 0.5f);
        vx::GameObject& leaving = Object("leaving", {0, 0, 0.5f});
        Sphere(leaving, 0.5f);
        vx::GameObject& coming = Object("coming", {0, 0, 9});
        Sphere(coming, 0.5f);
        Step();
        leaving.transform().SetPosition({0, 0, -9});
        coming.transform().SetPosition({0, 0, 0.5f});
        const auto listen = [&] { second.AddComponent<HearsTriggerStay>(journal, "second"); };
        if (by == By::Exit) contact.onExit = listen;
        if (by == By::Enter) contact.onEnter = listen;
        if (by == By::EarlierStay) first.AddComponent<OnStay>().once = listen;
        Step();
        EXPECT_EQ(Take(), Log{"second.TriggerStay"}) << int(by);
        for (vx::GameObject* g : {&head, &first, &second, &leaving, &coming}) world.DestroyImmediate(*g);
    }
}
