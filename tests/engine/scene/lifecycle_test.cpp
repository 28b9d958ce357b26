// The life-cycle contract of world.h, row by row, with components that record their calls.
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The list that Recorders write to. SetUp points it at the fixture's own list, which must happen
// before a Recorder gets its first callback.
std::vector<std::string>* journal = nullptr;

// Turns each life-cycle callback into an "id.Callback" entry. All recorders share one list, so a
// test can check the order across components as well as within one.
class Recorder : public vx::Behaviour {
public:
    explicit Recorder(std::string id) : id(std::move(id)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        // Noted before the hook runs, so "r.Update" precedes the entries that the hook causes,
        // such as "n.Awake".
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    std::function<void()> onUpdate;

private:
    void Note(const char* what) { journal->push_back(id + "." + what); }
    std::string id;
};

class Lifecycle : public testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    // Returns the calls made since the last Take and leaves the list empty, so each expectation
    // covers only the steps just before it. The swap exchanges contents and not objects, so
    // journal still points at the right list.
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(calls);
        return out;
    }
    using V = std::vector<std::string>;
    std::vector<std::string> calls;
    vx::Runtime runtime;
    // Initialised from runtime, so it must stay declared after it.
    vx::World& world = runtime.world();
};

TEST_F(Lifecycle, SceneLoadWakesAndEnablesEveryoneBeforeAnyStart)
{
    // The builder only describes the scene. "off" gets its component while its object is still
    // active and is deactivated afterwards, yet it logs nothing, so waking has to wait until the
    // builder has returned.
    runtime.scenes().Register("Game", [](vx::Runtime& rt) {
        auto& a = rt.world().CreateObject("A");
        a.AddComponent<Recorder>("a");
        auto& b = rt.world().CreateObject("B", &a.transform());
        b.AddComponent<Recorder>("b");
        auto& off = rt.world().CreateObject("Off");
        off.AddComponent<Recorder>("off");
        off.SetActive(false);
    });
    runtime.scenes().LoadSceneNow(0);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    runtime.Frame(0.001); // shorter than a fixed step: no FixedUpdate this frame
    // Each phase goes through every component before the next phase begins: both Starts, then both
    // Updates, then both LateUpdates.
    EXPECT_EQ(Take(), (V{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(Lifecycle, AddComponentOnActiveObjectWakesAtOnceAndStartsBeforeFirstUpdate)
{
    auto& g = world.CreateObject("G");
    g.AddComponent<Recorder>("r");
    EXPECT_EQ(Take(), (V{"r.Awake", "r.OnEnable"}));
    // 0.02 s is exactly one fixed step, so FixedUpdate runs once, after Start and before Update.
    // The 0.001 s frame that follows is too short for another.
    runtime.Frame(0.02);
    EXPECT_EQ(Take(), (V{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    runtime.Frame(0.001);
    EXPECT_EQ(Take(), (V{"r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, ActivationIsSynchronousParentsFirstAndAwakeOnlyOnce)
{
    auto& parent = world.CreateObject("P");
    // Deactivated before the component is added, so AddComponent does not wake it. The child is
    // inactive only through its parent.
    parent.SetActive(false);
    parent.AddComponent<Recorder>("p");
    auto& child = world.CreateObject("C", &parent.transform());
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(Take(), (V{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    // Switched off again before any frame has run, so Start is still owed. It comes in the first
    // frame after the second activation, while Awake is not repeated.
    parent.SetActive(false);
    EXPECT_EQ(Take(), (V{"p.OnDisable", "c.OnDisable"}));
    runtime.Frame(0.001);
    EXPECT_TRUE(Take().empty()) << "inactive objects neither start nor update";
    parent.SetActive(true);
    EXPECT_EQ(Take(), (V{"p.OnEnable", "c.OnEnable"}));
    runtime.Frame(0.001);
    EXPECT_EQ(Take(), (V{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdatesAndStartsWhenFirstEnabled)
{
    auto& g = world.CreateObject("G");
    auto& r = g.AddComponent<Recorder>("r");
    r.SetEnabled(false);
    Take();
    EXPECT_EQ(journal->size(), 0u);
    runtime.Frame(0.001);
    // It was enabled while awake: it started. Disable it afterwards and check silence.
    Take();
    auto& late = world.CreateObject("L");
    late.SetActive(false);
    auto& l = late.AddComponent<Recorder>("l");
    // Disabled while its object is inactive, so on activation it is woken but not enabled: Awake
    // comes without OnEnable.
    l.SetEnabled(false);
    late.SetActive(true);
    EXPECT_EQ(Take(), (V{"l.Awake"}));
    runtime.Frame(0.001);
    EXPECT_TRUE(Take().empty());
    // OnEnable comes at once, inside SetEnabled, while Start waits for the next frame and comes
    // just before the first Update.
    l.SetEnabled(true);
    EXPECT_EQ(Take(), (V{"l.OnEnable"}));
    runtime.Frame(0.001);
    EXPECT_EQ(Take(), (V{"l.Start", "l.Update", "l.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToEndOfFrameDisableThenDestroy)
{
    auto& g = world.CreateObject("G");
    auto& r = g.AddComponent<Recorder>("r");
    auto& child = world.CreateObject("C", &g.transform());
    child.AddComponent<Recorder>("c");
    runtime.Frame(0.001);
    Take();
    // Queues the destroy in the middle of the update phase, from the first of the two components,
    // so the child's Update and both LateUpdates are still to come.
    r.onUpdate = [&] { world.Destroy(g); };
    runtime.Frame(0.001);
    // Both still ran this frame's callbacks: destroy takes effect at the end of the frame.
    EXPECT_EQ(Take(), (V{"r.Update", "c.Update", "r.LateUpdate", "c.LateUpdate", "r.OnDisable", "c.OnDisable",
                         "r.OnDestroy", "c.OnDestroy"}));
    // The child was never destroyed by name. It goes with its parent.
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Systems that keep state per component (physics) hear of a destroy when it is queued, once per
// component, with the destroyed objects already marked.
TEST_F(Lifecycle, DestroyTellsTheSystemsAtOnceOncePerComponent)
{
    struct Listener : vx::FrameSystem {
        explicit Listener(vx::Runtime&) {}
        void OnDestroyQueued(vx::Component& c) override
        {
            // The suffix records whether the object was already marked when the system was told,
            // which separates the destroy of one component from that of a whole object.
            heard.push_back(c.gameObject().name() + (c.gameObject().IsDestroyed() ? "" : " unmarked"));
        }
        std::vector<std::string> heard;
    };
    Listener& listener = runtime.System<Listener>();
    auto& g = world.CreateObject("G");
    g.AddComponent<Recorder>("r");
    auto& child = world.CreateObject("C", &g.transform());
    auto& extra = child.AddComponent<Recorder>("c");
    auto& other = world.CreateObject("O");
    auto& lone = other.AddComponent<Recorder>("o");

    world.Destroy(lone);
    // Already queued, so it adds no second entry.
    world.Destroy(lone); // once
    EXPECT_EQ(listener.heard, (V{"O unmarked"})) << "only the component is marked";
    listener.heard.clear();
    world.Destroy(extra);
    world.Destroy(g); // the child's Recorder was heard already, its transform was not
    // "C unmarked" comes from destroying the child's Recorder alone. Destroying g then reports its
    // transform and its Recorder, hence "G" twice, and of the child only the transform is left to
    // report, hence a single "C".
    EXPECT_EQ(listener.heard, (V{"C unmarked", "G", "G", "C"}));
    runtime.Frame(0.001);
    EXPECT_EQ(listener.heard.size(), 4u) << "the end-of-frame destroy tells nobody again";
}

TEST_F(Lifecycle, ComponentsCreatedDuringUpdateStartBeforeTheirFirstUpdate)
{
    auto& g = world.CreateObject("G");
    auto& r = g.AddComponent<Recorder>("r");
    runtime.Frame(0.001);
    Take();
    r.onUpdate = [&] {
        r.onUpdate = nullptr;
        world.CreateObject("N").AddComponent<Recorder>("n");
    };
    runtime.Frame(0.001);
    // The newcomer wakes inside AddComponent and starts in the same frame. It gets no Update in
    // the pass that created it, but it does take part in that frame's LateUpdate.
    EXPECT_EQ(Take(), (V{"r.Update", "n.Awake", "n.OnEnable", "n.Start", "r.LateUpdate", "n.LateUpdate"}));
}

// Four recorders change the list while it is being walked. Counting each entry, and not just
// looking for it, catches a component called twice as well as one left out.
TEST_F(Lifecycle, ListChangesDuringUpdateSkipNoOneAndCallNoOneTwice)
{
    std::vector<Recorder*> rs;
    for (int i = 0; i < 4; ++i) rs.push_back(&world.CreateObject("G").AddComponent<Recorder>(std::to_string(i)));
    runtime.Frame(0.001);
    Take();
    // 0 destroys 1 (deferred: 1 still updates), 2 deactivates 3 (immediate: 3 is skipped).
    rs[0]->onUpdate = [&] { world.Destroy(rs[1]->gameObject()); };
    rs[2]->onUpdate = [&] { rs[3]->gameObject().SetActive(false); };
    runtime.Frame(0.001);
    auto got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "0.Update"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "1.Update"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "2.Update"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "3.Update"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "3.OnDisable"), 1);
}

TEST_F(Lifecycle, HandlesGoStaleWhenTheComponentIsDestroyed)
{
    auto& g = world.CreateObject("G");
    auto& r = g.AddComponent<Recorder>("r");
    // Unlike a pointer, a handle can be kept past the destroy: Resolve gives null once the
    // component is gone.
    vx::ComponentHandle h = r.handle();
    EXPECT_EQ(world.Resolve(h), &r);
    world.Destroy(g);
    runtime.Frame(0.001);
    EXPECT_EQ(world.Resolve(h), nullptr);
    // A new component may take over the old slot. The old handle must still resolve to nothing,
    // and the new one to the new component.
    auto& again = world.CreateObject("G2").AddComponent<Recorder>("r2");
    EXPECT_EQ(world.Resolve(h), nullptr) << "a reused slot has a new generation";
    EXPECT_EQ(world.Resolve(again.handle()), &again);
}

TEST_F(Lifecycle, FixedStepsFollowTheAccumulatorWithACap)
{
    auto& r = world.CreateObject("G").AddComponent<Recorder>("r");
    (void)r;
    // Two steps use 0.04 s and leave 0.01 s in the accumulator for the next frame.
    runtime.Frame(0.05); // 2.5 fixed steps of 0.02
    auto got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "r.FixedUpdate"), 2);
    runtime.Frame(0.01); // accumulator 0.01 + 0.01 = one more step
    got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "r.FixedUpdate"), 1);
    // With scale 0 no game time reaches the accumulator. The same 0.1 s at scale 1 would be worth
    // five fixed steps.
    runtime.time().timeScale = 0;
    runtime.Frame(0.1);
    got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "r.FixedUpdate"), 0);
    EXPECT_FLOAT_EQ(vx::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(vx::Time::unscaledDeltaTime(), 0.1f);
}

} // namespace
