/*
 * Owns the world, the scene manager and the ordered list of systems, and drives them one frame at
 * a time. World callbacks are forwarded to the systems in list order. A frame settles the clock
 * first, then alternates world passes with system hooks, running pending starts before each fixed,
 * normal and late update; queued destruction and scene changes wait for its end.
 */
#include "engine/scene/runtime.h"

#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace vx {
namespace {
Runtime* current = nullptr;
}

// Each runtime remembers the one it replaces and its destructor restores it, so nested runtimes
// must end in reverse order of creation.
Runtime::Runtime() : previous(current)
{
    current = this;
    worldPtr = std::make_unique<World>();
    sceneManager = std::make_unique<SceneManager>(*this);
    worldPtr->onObjectDeactivated = [this](GameObject& g) {
        for (auto& e : systems) e.system->OnObjectDeactivated(g);
    };
    worldPtr->onComponentDestroyed = [this](Component& c) {
        for (auto& e : systems) e.system->OnComponentDestroyed(c);
    };
    worldPtr->onDestroyQueued = [this](Component& c) {
        for (auto& e : systems) e.system->OnDestroyQueued(c);
    };
    worldPtr->onLayerChanged = [this](GameObject& g) {
        for (auto& e : systems)
            e.system->OnLayerChanged(g);
    };
    worldPtr->onHooksChanged = [this](GameObject& g) {
        for (auto& e : systems) e.system->OnHooksChanged(g);
    };
}

Runtime::~Runtime()
{
    // Objects go first so their components may still reach the systems while being freed.
    worldPtr.reset();
    systems.clear();
    sceneManager.reset();
    current = previous;
}

Runtime& Runtime::Current()
{
    assert(current && "no runtime exists");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

void Runtime::AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system)
{
    int order = system->Order();
    // Equal orders keep the order they were added in: adding 10 to 0, 10, 20 lands just before 20.
    auto pos = std::find_if(systems.begin(), systems.end(),
                            [order](const SystemEntry& e) { return e.system->Order() > order; });
    systems.insert(pos, SystemEntry{type, std::move(system)});
}

void Runtime::Frame(double realDeltaSeconds)
{
    TimeState& t = timeState;
    World& w = *worldPtr;

    // 1. time
    ++t.frameCount;
    double real = std::max(0.0, realDeltaSeconds);
    t.realtimeSinceStartup += real;
    // Limits how far one long stall advances the game; realtimeSinceStartup has already counted
    // all of it.
    double unscaled = std::min(real, double(t.maximumDeltaTime));
    t.unscaledDeltaTime = float(unscaled);
    t.deltaTime = float(unscaled * t.timeScale);
    // Frozen frames neither move anything through the average nor drag it toward zero, so play
    // resumes at the pace it was paused at.
    if (t.deltaTime > 0 || t.frameCount == 1)
        t.smoothedDelta = t.frameCount == 1 ? t.deltaTime : t.smoothedDelta + (t.deltaTime - t.smoothedDelta) * 0.2f;
    // The average moves a fifth of the way to each new delta: from 0.010, a frame of 0.020 gives
    // 0.012. A frozen frame reports 0 but keeps the average.
    t.smoothDeltaTime = t.deltaTime > 0 ? t.smoothedDelta : 0;
    t.time += double(t.deltaTime);
    t.unscaledTime += unscaled;

    // Index loops: a system created during a hook joins from the next hook on.
    auto each = [this](auto hook) {
        for (size_t i = 0; i < systems.size(); ++i) hook(*systems[i].system);
    };

    // 2. input and UI events
    each([](FrameSystem& s) { s.OnFrameStart(); });
    // 3.
    w.RunStarts();
    // 4. fixed steps
    const float frameDelta = t.deltaTime;
    t.fixedAccumulator += double(t.deltaTime);
    int steps = 0;
    const double fixedStep = double(t.fixedDeltaTime);
    // With a step of 0.02, an accumulated 0.05 runs two steps and carries 0.01 over. The small
    // tolerance lets a sum that rounding left just short still count as a full step.
    while (fixedStep > 0 && t.fixedAccumulator + 1e-9 >= fixedStep && steps < t.maximumFixedStepsPerFrame) {
        t.inFixedStep = true;
        // Hooks inside a step read the fixed step as deltaTime; the frame's own value is put back
        // afterwards.
        t.deltaTime = t.fixedDeltaTime;
        w.RunStarts();
        w.RunFixedUpdate();
        each([](FrameSystem& s) { s.OnFixedStep(); });
        t.fixedTime += fixedStep;
        t.fixedAccumulator -= fixedStep;
        t.inFixedStep = false;
        t.deltaTime = frameDelta;
        ++steps;
    }
    // At the cap, the backlog is cut to one step at most, so slow frames cannot pile up ever more
    // work: 0.1 left over with a step of 0.02 becomes 0.02.
    if (steps == t.maximumFixedStepsPerFrame) t.fixedAccumulator = std::min(t.fixedAccumulator, fixedStep);
    // 5.-8.
    w.RunStarts();
    w.RunUpdate();
    each([](FrameSystem& s) { s.OnAfterUpdate(); });
    w.RunStarts();
    w.RunLateUpdate();
    each([](FrameSystem& s) { s.OnAfterLateUpdate(); });
    // 9. end of frame
    w.FlushDestroyed();
    sceneManager->ProcessPending();
    each([](FrameSystem& s) { s.OnEndOfFrame(); });
}

void Runtime::RunFrames(int n, double dt)
{
    for (int i = 0; i < n; ++i) Frame(dt);
}

World& CurrentWorld() { return Runtime::Current().world(); }
void Destroy(GameObject& object) { CurrentWorld().Destroy(object); }
void Destroy(Component& component) { CurrentWorld().Destroy(component); }
void DontDestroyOnLoad(GameObject& object) { CurrentWorld().DontDestroyOnLoad(object); }

} // namespace vx
