/*
 * Owns the objects of a running world and drives their components from attachment to release.
 * Attaching a component gives it a slot, a handle and a place in the phase lists; WakeComponent,
 * EnableComponent and QueueStart then carry it towards Start, and RunPhase visits it once it is
 * started and enabled. Destruction has two steps: Destroy marks and queues, then FlushDestroyed
 * runs the callbacks and frees. Entries in the object list, and in a phase list during a pass, are
 * nulled instead of erased, so indexes stay valid until a later compaction.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

namespace vx {
namespace {
// Shared by objects and components of every world in the process, so no two of them get the same
// id.
uint64_t nextInstanceId = 1;
}

World::World() = default;

World::~World()
{
    // Tear down without callbacks: the runtime is going away.
    for (GameObject* g : objects) {
        // Destroyed objects leave null entries until the list is compacted.
        if (!g) continue;
        // Links are cut in all objects before the first delete: deletion follows the list, so a
        // parent can be freed while its children still exist.
        g->transform().parentTransform = nullptr;
        g->transform().children.clear();
    }
    for (GameObject* g : objects) delete g;
    // A buffer that outlives its world (a test's) must not reach back into it.
    for (PoseBuffer* b : poseBuffers)
        if (b) {
            b->ownerWorld = nullptr;
            b->listedChanged = false;
        }
}

GameObject& World::CreateObject(std::string name, Transform* parent)
{
    auto* object = new GameObject(*this, std::move(name));
    object->instanceId = nextInstanceId++;
    object->sceneId = currentScene;
    objects.push_back(object);
    ++liveObjects;
    auto transform = std::make_unique<Transform>();
    object->transformComponent = transform.get();
    object->AttachComponent(std::move(transform), 0);
    // Lets DestroyNow clear the object's entry without a search; compaction must rewrite it.
    object->worldIndex = objects.size() - 1;
    if (batchDepth > 0) {
        object->pendingWake = true;
        pendingActivation.push_back(object);
    }
    if (parent) {
        object->transform().SetParent(parent, false);
        // The parent's scene wins over the current one, so a child carries the same scene as the
        // tree it joins.
        object->sceneId = parent->gameObject().sceneId;
    }
    return *object;
}

// Enrols the component first and wakes it last, so its handle already resolves and its lists
// already hold it when Awake runs. On an inactive object the wake waits for activation, on a
// pending one for EndBatch.
void World::OnComponentAttached(Component& c, uint8_t phases)
{
    c.instanceId = nextInstanceId++;
    c.phases = phases;
    const uint32_t index = slots.Acquire();
    slots[index] = &c;
    // The generation tells this use of the slot from earlier ones, so an old handle to a reused
    // slot no longer resolves.
    c.selfHandle = {index, slots.IdOf(index).generation};
    if (phases & PhaseUpdate) updateList.push_back(&c);
    if (phases & PhaseFixedUpdate) fixedList.push_back(&c);
    if (phases & PhaseLateUpdate) lateList.push_back(&c);

    GameObject& g = c.gameObject();
    if (IsPending(g) || !g.activeInHierarchy()) return;
    WakeComponent(c);
    // Awake may have deactivated the object, so its state is read again before OnEnable.
    if (g.activeInHierarchy()) EnableComponent(c);
}

Component* World::Resolve(ComponentHandle h) const
{
    return slots.Names({h.index, h.generation}) ? slots[h.index] : nullptr;
}

bool World::IsPending(const GameObject& object) const { return object.pendingWake; }

void World::BeginBatch() { ++batchDepth; }

void World::EndBatch()
{
    assert(batchDepth > 0);
    // Only the outermost close goes on: at depth 2 the first call leaves 1 and returns.
    if (--batchDepth > 0) return;
    std::vector<GameObject*> pending;
    // Taken out of the member first, so a batch opened by a callback below fills a fresh list and
    // not the one being walked.
    pending.swap(pendingActivation);
    // All flags are cleared before the first Awake, so a callback can already activate or extend
    // an object further down the list. The awoken and enabledNotified flags keep such an object
    // from being notified twice.
    for (GameObject* g : pending) g->pendingWake = false;
    // Creation order is parents before children, so a parent wakes first.
    for (GameObject* g : pending) {
        if (g->destroyQueued || !g->activeInHierarchy()) continue;
        // Walked by index because Awake and OnEnable may add components and move the array.
        for (size_t i = 0; i < g->components.size(); ++i) {
            Component& c = *g->components[i];
            if (!g->activeInHierarchy()) break;
            WakeComponent(c);
            if (g->activeInHierarchy()) EnableComponent(c);
        }
    }
}

void World::WakeComponent(Component& c)
{
    if (c.awoken || c.destroyed) return;
    // Set before the call, so an Awake that leads back here does not run a second time.
    c.awoken = true;
    c.Awake();
}

// Sends OnEnable once per enabled period; enabledNotified pairs it with the OnDisable sent by
// DisableComponent. Start is queued even if OnEnable switched the component off again, since
// RunStarts checks the state when it gets there.
void World::EnableComponent(Component& c)
{
    if (c.enabledNotified || c.destroyed || !c.IsEnabledFlag()) return;
    c.enabledNotified = true;
    c.OnEnable();
    QueueStart(c);
}

void World::DisableComponent(Component& c)
{
    if (!c.enabledNotified) return;
    c.enabledNotified = false;
    c.OnDisable();
}

void World::QueueStart(Component& c)
{
    // One place in the queue at a time, and none once Start has run, so enabling again later does
    // not repeat Start.
    if (c.started || c.startQueued) return;
    c.startQueued = true;
    startQueue.push_back(&c);
}

void World::OnActivationChanged(GameObject& g, bool nowActive)
{
    // Called for each object whose activeInHierarchy flipped, parents first; during a batch
    // pending objects wake when the batch closes.
    if (IsPending(g)) return;
    if (nowActive) {
        for (size_t i = 0; i < g.components.size(); ++i) {
            if (!g.activeInHierarchy()) return;
            Component& c = *g.components[i];
            WakeComponent(c);
            if (g.activeInHierarchy()) EnableComponent(c);
        }
    } else {
        for (size_t i = 0; i < g.components.size(); ++i) DisableComponent(*g.components[i]);
        // Observers hear of it after every OnDisable of this object has run.
        if (onObjectDeactivated) onObjectDeactivated(g);
    }
}

void World::NotifyEnabledChanged(Behaviour& b, bool enabled)
{
    GameObject& g = b.gameObject();
    // Nothing is lost by returning: the later activation or batch close reads the enabled flag in
    // EnableComponent.
    if (!g.activeInHierarchy() || IsPending(g)) return;
    if (enabled) {
        WakeComponent(b);
        EnableComponent(b);
    } else {
        DisableComponent(b);
    }
}

void World::RunStarts()
{
    // Starts may create or enable components; loop until none is waiting. The two lists trade
    // places and keep their capacity, so queuing starts in play allocates nothing; a flush
    // started from inside a Start (nested) takes a list of its own.
    std::vector<Component*> nestedBatch;
    std::vector<Component*>& batch = startFlushDepth == 0 ? startBatch : nestedBatch;
    ++startFlushDepth;
    while (!startQueue.empty()) {
        batch.swap(startQueue);
        for (Component* c : batch) {
            // Cleared before the skip below, so a component that is inactive now can be queued
            // again when it is next enabled.
            c->startQueued = false;
            if (c->destroyed || c->started || !c->isActiveAndEnabled()) continue;
            c->started = true;
            c->Start();
        }
        // Needed before the next swap, which turns this list into the queue; leftovers would be
        // queued again.
        batch.clear();
    }
    --startFlushDepth;
}

void World::RunPhase(std::vector<Component*>& list, uint8_t phase)
{
    // A count and not a flag, because a callback may start another pass; only the outermost one
    // may compact.
    ++iterating;
    const size_t count = list.size(); // components added during the pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Null means unregistered during a pass. A component enabled since the last start flush is
        // passed over until its Start has run.
        if (!c || !c->started || !c->enabledNotified) continue;
        switch (phase) {
        case PhaseUpdate: c->Update(); break;
        case PhaseFixedUpdate: c->FixedUpdate(); break;
        case PhaseLateUpdate: c->LateUpdate(); break;
        default: break;
        }
    }
    --iterating;
    if (iterating == 0 && needsCompaction) {
        // All three lists are cleaned, because Unregister may have nulled entries in lists other
        // than the one being run.
        for (auto* l : {&updateList, &fixedList, &lateList})
            l->erase(std::remove(l->begin(), l->end(), nullptr), l->end());
        needsCompaction = false;
    }
}

void World::RunFixedUpdate() { RunPhase(fixedList, PhaseFixedUpdate); }
void World::RunUpdate() { RunPhase(updateList, PhaseUpdate); }
void World::RunLateUpdate() { RunPhase(lateList, PhaseLateUpdate); }

void World::Unregister(Component& c)
{
    auto drop = [&](std::vector<Component*>& list) {
        auto it = std::find(list.begin(), list.end(), &c);
        if (it == list.end()) return;
        // Erasing here would shift later entries under a running pass and make it skip one.
        if (iterating) {
            *it = nullptr;
            needsCompaction = true;
        } else {
            list.erase(it);
        }
    };
    if (c.phases & PhaseUpdate) drop(updateList);
    if (c.phases & PhaseFixedUpdate) drop(fixedList);
    if (c.phases & PhaseLateUpdate) drop(lateList);
    if (c.startQueued) {
        auto it = std::find(startQueue.begin(), startQueue.end(), &c);
        if (it != startQueue.end()) startQueue.erase(it);
        c.startQueued = false;
    }
    // A slot beyond the table was never watched. Count and flag are reset because the slot's next
    // owner would otherwise inherit them.
    if (const uint32_t s = c.selfHandle.index; s < moveWatchers.size()) {
        if (moveListed[s]) {
            auto it = std::find(movedTransforms.begin(), movedTransforms.end(), &c);
            if (it != movedTransforms.end()) movedTransforms.erase(it);
            moveListed[s] = 0;
        }
        moveWatchers[s] = 0;
    }
    slots[c.selfHandle.index] = nullptr;
    slots.Retire(c.selfHandle.index);
    slots.Free(c.selfHandle.index);
}

// Marks the whole subtree but queues only its root, as DestroyNow collects the subtree again. A
// child destroyed before its parent is queued ahead of it and is freed and detached first; one
// destroyed after it is already marked and returns at once.
void World::Destroy(GameObject& object)
{
    if (object.destroyQueued) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* g : subtree) g->destroyQueued = true;
    destroyQueue.push_back(&object);
    // Objects first, so an observer sees the whole subtree marked; a component destroyed on
    // its own earlier was told then.
    for (GameObject* g : subtree)
        for (auto& c : g->components) {
            if (c->destroyQueued) continue;
            c->destroyQueued = true;
            if (onDestroyQueued) onDestroyQueued(*c);
        }
}

void World::Destroy(Component& component)
{
    // An object cannot go on without its transform, so destroying the transform destroys the
    // object.
    if (dynamic_cast<Transform*>(&component)) {
        Destroy(component.gameObject());
        return;
    }
    if (component.destroyQueued) return;
    component.destroyQueued = true;
    componentDestroyQueue.push_back(&component);
    if (onDestroyQueued) onDestroyQueued(component);
}

void World::DestroyImmediate(GameObject& object)
{
    if (!object.destroyQueued) Destroy(object);
    // An object marked through an ancestor is not in the queue itself. DestroyNow detaches it, so
    // the ancestor's own destroy no longer collects it.
    auto it = std::find(destroyQueue.begin(), destroyQueue.end(), &object);
    if (it != destroyQueue.end()) destroyQueue.erase(it);
    DestroyNow(object);
}

// Lists a parent before its descendants, an order DestroyNow relies on when it frees in reverse.
void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out)
{
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->gameObject(), out);
}

// Works in passes over the whole subtree: every OnDisable, then the deactivation observers, then
// every OnDestroy, and only then the deletes. A callback can therefore still reach the other
// objects of the subtree.
void World::DestroyNow(GameObject& object)
{
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* g : subtree)
        for (auto& c : g->components) DisableComponent(*c);
    if (onObjectDeactivated)
        for (GameObject* g : subtree) onObjectDeactivated(*g);
    for (GameObject* g : subtree)
        for (auto& c : g->components) {
            // A component that never woke gets no OnDestroy.
            if (c->awoken && !c->destroyed) c->OnDestroy();
            c->destroyed = true;
            // Told before Unregister, while the component's handle still resolves.
            if (onComponentDestroyed) onComponentDestroyed(*c);
            Unregister(*c);
        }
    object.transform().DetachFromParent();
    // Children first so no transform outlives its parent's bookkeeping.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        objects[g->worldIndex] = nullptr;
        // Destroyed while its batch is still open, so EndBatch must not find it.
        if (g->pendingWake) {
            auto pend = std::find(pendingActivation.begin(), pendingActivation.end(), g);
            if (pend != pendingActivation.end()) pendingActivation.erase(pend);
        }
        g->transform().children.clear();
        g->transform().parentTransform = nullptr;
        --liveObjects;
        delete g;
    }
}

// Handles components before objects, and loops because callbacks may queue more of either. A
// component queued by the object loop's callbacks waits for the next flush.
void World::FlushDestroyed()
{
    while (!componentDestroyQueue.empty()) {
        std::vector<Component*> queue;
        queue.swap(componentDestroyQueue);
        for (Component* c : queue) {
            GameObject& g = c->gameObject();
            if (g.destroyQueued) continue; // the object's destroy handles it
            DisableComponent(*c);
            if (c->awoken && !c->destroyed) c->OnDestroy();
            c->destroyed = true;
            if (onComponentDestroyed) onComponentDestroyed(*c);
            Unregister(*c);
            auto it = std::find_if(g.components.begin(), g.components.end(),
                                   [c](const auto& p) { return p.get() == c; });
            // Releases the component, so it comes after everything that still reads it.
            if (it != g.components.end()) g.components.erase(it);
        }
    }
    while (!destroyQueue.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue);
        for (GameObject* g : queue) DestroyNow(*g);
    }
    // Compacts when more than half the entries are null: of 100 entries, 49 live ones trigger it
    // and 50 do not. The order is kept, so lookups still run in creation order.
    if (objects.size() > 64 && liveObjects < objects.size() / 2) {
        objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
        for (size_t i = 0; i < objects.size(); ++i) objects[i]->worldIndex = i;
    }
}

void World::DontDestroyOnLoad(GameObject& object)
{
    // The mark goes on the root, since UnloadScene tests only roots.
    Transform* root = &object.transform();
    while (root->parent()) root = root->parent();
    root->gameObject().keepAcrossLoads = true;
}

void World::UnloadScene(int sceneHandle)
{
    // Collected first, because the callbacks of DestroyImmediate may change the object list.
    // Children go with their root whatever scene id they carry.
    std::vector<GameObject*> roots;
    for (GameObject* g : objects)
        if (g && !g->keepAcrossLoads && g->sceneId == sceneHandle && !g->transform().parent()) roots.push_back(g);
    for (GameObject* g : roots) DestroyImmediate(*g);
}

GameObject* World::FindWithTag(const std::string& tag) const
{
    for (GameObject* g : objects)
        if (g && !g->destroyQueued && g->activeInHierarchy() && g->objectTag == tag) return g;
    return nullptr;
}

void World::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const
{
    // Appends to what the caller's list already holds.
    for (GameObject* g : objects)
        if (g && !g->destroyQueued && g->activeInHierarchy() && g->objectTag == tag) out.push_back(g);
}

GameObject* World::Find(const std::string& name) const
{
    for (GameObject* g : objects)
        if (g && !g->destroyQueued && g->activeInHierarchy() && g->objectName == name) return g;
    return nullptr;
}

void World::AddPoseBuffer(PoseBuffer& buffer)
{
    // The first free slot is reused, so a new buffer may get an old index; the serial then tells
    // the two apart.
    auto slot = std::find(poseBuffers.begin(), poseBuffers.end(), nullptr);
    if (slot == poseBuffers.end()) slot = poseBuffers.insert(slot, nullptr);
    *slot = &buffer;
    buffer.ownerWorld = this;
    buffer.worldSlot = uint32_t(slot - poseBuffers.begin());
    buffer.worldSerial = nextPoseBufferSerial++;
}

void World::ClearChangedPoseBuffers()
{
    // Clearing the flags along with the list lets each buffer be listed again at its next change.
    for (PoseBuffer* b : changedPoseBuffers) b->listedChanged = false;
    changedPoseBuffers.clear();
}

void World::RemovePoseBuffer(PoseBuffer& buffer)
{
    if (buffer.ownerWorld != this || buffer.worldSlot >= poseBuffers.size()) return;
    poseBuffers[buffer.worldSlot] = nullptr;
    if (buffer.listedChanged) {
        // The flag promises that the buffer is in the list, which is why the search result is
        // erased unchecked.
        changedPoseBuffers.erase(std::find(changedPoseBuffers.begin(), changedPoseBuffers.end(), &buffer));
        buffer.listedChanged = false;
    }
    buffer.ownerWorld = nullptr;
}

void World::WatchMoves(const Transform& t)
{
    const uint32_t slot = t.handle().index;
    if (slot >= moveWatchers.size()) {
        // Room for every slot the table has, so watching in play rarely grows these.
        const size_t size = std::max<size_t>(slot + 1, slots.Size());
        moveWatchers.resize(size, 0);
        moveListed.resize(size, 0);
    }
    ++moveWatchers[slot];
}

void World::UnwatchMoves(const Transform& t)
{
    const uint32_t slot = t.handle().index;
    // Stops at zero. A transform already listed stays listed until the reader clears the list.
    if (slot < moveWatchers.size() && moveWatchers[slot] > 0) --moveWatchers[slot];
}

void World::ClearMovedTransforms()
{
    // NoteMoved skips transforms whose flag is set, so a flag left behind would hide all later
    // moves.
    for (Transform* t : movedTransforms) moveListed[t->handle().index] = 0;
    movedTransforms.clear();
}

} // namespace vx
