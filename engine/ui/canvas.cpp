/*
 * Enabled canvases sit in the event system's registry, which RootCanvasesInDrawOrder filters to
 * roots and sorts bottom first. Scale and root lookups walk the parent chain on each call, so
 * reparenting needs no update here.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"

#include <algorithm>

namespace vx {

float Canvas::scaleFactor() const
{
    // The cast only reaches the non-const rootCanvas(), which changes nothing.
    const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
    const CanvasScaler* scaler = root->GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScaleFactor() : 1.0f;
}

bool Canvas::isRootCanvas() const
{
    // The walk starts at the parent, so the canvas does not count itself; a disabled ancestor
    // canvas still counts.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas()
{
    Canvas* found = this;
    // There is no early exit: the last match is the outermost canvas.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out)
{
    out.clear();
    if (!Runtime::HasCurrent()) return;
    EventSystem* es = Runtime::Current().FindSystem<EventSystem>();
    if (!es) return;
    for (Canvas* c : es->Canvases())
        if (c->isRootCanvas()) out.push_back(c);
    // Instance ids are unique, so the order is total and a plain sort (which, unlike a
    // stable one, needs no buffer) gives it.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

void Canvas::Awake()
{
    EventSystem::Current();
}
void Canvas::OnEnable()
{
    EventSystem::Current().RegisterCanvas(*this);
}
void Canvas::OnDisable()
{
    // FindSystem can return null where Current() would create the system, so disabling a canvas
    // does not bring one to life.
    if (EventSystem* es = Runtime::Current().FindSystem<EventSystem>()) es->UnregisterCanvas(*this);
}

} // namespace vx
