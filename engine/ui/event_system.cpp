/*
 * Turns touches or the mouse into events on handler components. Each frame OnFrameStart matches
 * every active pointer to a Pointer record, and Process runs one hit test whose result feeds the
 * press, hover, drag and release steps in that order. Records hold their targets as handles
 * between steps, and Fill turns these into the raw pointers handlers see. The selected object is
 * shared by all pointers. The canvas registry kept here is what Canvas reads to find the roots.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>

namespace vx {
namespace {

// Compared with the time between two presses on the same target, in unscaled time, so slow motion
// or a paused time scale does not affect it.
constexpr double kMultiClickSeconds = 0.3;

// Calls fn on every enabled component of `object` implementing T; true when there was one.
template <class T, class Fn> bool Execute(GameObject* object, Fn&& fn)
{
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return false;
    // Targets are gathered before the first call, so a handler that adds components does not
    // disturb the loop over Components().
    std::vector<T*> targets;
    for (const auto& c : object->Components())
        if (T* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled() && !c->IsDestroyed())
            targets.push_back(t);
    for (T* t : targets)
        fn(*t);
    return !targets.empty();
}

// Applies the same component checks as Execute, so a disabled handler is passed over and the
// search goes on to the parent.
template <class T> bool Handles(const GameObject& object)
{
    for (const auto& c : object.Components())
        if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyed()) return true;
    return false;
}

// The first object from `object` up the hierarchy with a handler of T.
template <class T> GameObject* HandlerOf(GameObject* object)
{
    for (GameObject* g = object; g;
         g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (Handles<T>(*g)) return g;
    return nullptr;
}

// An object is remembered by its transform's handle; null gives an empty handle, which Resolve
// turns back into null.
ComponentHandle Ref(GameObject* g)
{
    return g ? g->transform().handle() : ComponentHandle{};
}

// Lists the object first and then its ancestors up to the root; null gives an empty list.
void Chain(GameObject* g, std::vector<GameObject*>& out)
{
    out.clear();
    for (; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        out.push_back(g);
}

bool Hits(const UIElement& e, Vector2 point)
{
    // The cheap flag tests come before the geometric one. A graphic that fails them lets the
    // pointer through to whatever lies beneath it.
    if (!e.graphic->raycastTarget || !e.state.blocksRaycasts) return false;
    const RectTransform* rt = e.graphic->GetComponent<RectTransform>();
    return rt && rt->ContainsScreenPoint(point);
}

} // namespace

EventSystem::EventSystem(Runtime& runtime) : rt(runtime)
{
    // Brings up the input system with this one, since OnFrameStart reads Input.
    runtime.System<InputSystem>();
}

EventSystem& EventSystem::Current()
{
    return Runtime::Current().System<EventSystem>();
}

void EventSystem::RegisterCanvas(Canvas& canvas)
{
    // Registering twice keeps a single entry, so a canvas is not listed twice among the roots.
    if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void EventSystem::UnregisterCanvas(Canvas& canvas)
{
    canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

// Keeps destroyed canvases out of the registry, which holds raw pointers. Removing one that
// OnDisable already took out does nothing.
void EventSystem::OnComponentDestroyed(Component& c)
{
    if (Canvas* canvas = dynamic_cast<Canvas*>(&c)) UnregisterCanvas(*canvas);
}

// Gives null for an empty handle, one that no longer resolves, or an object already marked
// destroyed. Callers use it again after handlers have run, because those may destroy targets.
GameObject* EventSystem::Resolve(ComponentHandle h) const
{
    if (!h) return nullptr;
    Transform* t = rt.world().Resolve<Transform>(h);
    return t && !t->gameObject().IsDestroyed() ? &t->gameObject() : nullptr;
}

GameObject* EventSystem::Raycast(Vector2 point) const
{
    std::vector<UIElement>& elements = elementScratch;
    elements.clear();
    CollectUIElements(elements);
    // Elements come bottom first, so the first hit from the back is the topmost.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Hits(*it, point)) return &it->graphic->gameObject();
    return nullptr;
}

void EventSystem::RaycastAll(Vector2 point, std::vector<GameObject*>& out) const
{
    out.clear();
    std::vector<UIElement>& elements = elementScratch;
    elements.clear();
    CollectUIElements(elements);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (Hits(*it, point)) out.push_back(&it->graphic->gameObject());
}

bool EventSystem::IsPointerOverGameObject()
{
    return IsPointerOverGameObject(PointerEventData::kMousePointerId);
}

bool EventSystem::IsPointerOverGameObject(int pointerId)
{
    if (!Runtime::HasCurrent()) return false;
    EventSystem* es = Runtime::Current().FindSystem<EventSystem>();
    if (!es) return false;
    // The mouse is tested at its current position whether or not a button is held; a finger must
    // be in this frame's touch list.
    if (pointerId == PointerEventData::kMousePointerId) return es->Raycast(Input::mousePosition()) != nullptr;
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).fingerId == pointerId)
            return es->Raycast(Input::GetTouch(i).position) != nullptr;
    return false;
}

bool EventSystem::ClickButtonByName(std::string_view name)
{
    if (!Runtime::HasCurrent()) return false;
    Button* found = nullptr;
    VisitUITree([&](const UIVisit& v) {
        if (v.object->name() != name) return;
        Button* b = v.object->GetComponent<Button>();
        if (b && b->isActiveAndEnabled() && b->IsInteractable()) found = b; // later = on top
    });
    if (!found) return false;
    // Pressed after the visit has ended, so onClick may change the tree without disturbing the
    // walk.
    found->Press();
    return true;
}

GameObject* EventSystem::currentSelectedGameObject() const
{
    return Resolve(selected);
}

void EventSystem::SetSelectedGameObject(GameObject* object)
{
    GameObject* old = Resolve(selected);
    // Selecting the same object again sends no events.
    if (old == object) return;
    // Stored before the events go out, so a handler that asks for the selection already sees the
    // new one.
    selected = Ref(object);
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// Finds the record for this id or adds one. Adding may move the vector's storage, so a returned
// reference holds only until the next call.
EventSystem::Pointer& EventSystem::PointerFor(int id, Vector2 position)
{
    for (Pointer& p : pointers)
        if (p.data.pointerId == id) return p;
    Pointer fresh;
    fresh.data.pointerId = id;
    // Starting at the current position makes the first delta zero rather than a jump from the
    // origin.
    fresh.data.position = position;
    pointers.push_back(fresh);
    return pointers.back();
}

// Refreshes the raw pointers from the handles. It must run before events are sent, or handlers
// could get an object destroyed since the last step.
void EventSystem::Fill(Pointer& p)
{
    p.data.pointerEnter = Resolve(p.enter);
    p.data.pointerPress = Resolve(p.press);
    p.data.pointerDrag = Resolve(p.drag);
}

void EventSystem::OnFrameStart()
{
    // Whatever is still unseen after the loops below has ended or vanished.
    for (Pointer& p : pointers)
        p.seen = false;
    // The second test keeps the mouse from acting as a pointer of its own when a finger last moved
    // it, even with no touch left.
    const bool touches = Input::touchCount() > 0 || Input::mouseDrivenByTouch();
    if (touches) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch t = Input::GetTouch(i);
            Pointer& p = PointerFor(t.fingerId, t.position);
            const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            Process(p, t.position, t.phase == TouchPhase::Began, ended, false);
            // An ended touch stays unseen and is erased below. Process has already cleared its
            // down flag, so it gets no second up event.
            p.seen = !ended;
        }
    } else {
        const Vector2 mouse = Input::mousePosition();
        Pointer& p = PointerFor(PointerEventData::kMousePointerId, mouse);
        Process(p, mouse, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true);
        p.seen = true;
    }
    // Fingers that vanished without a release (a reset) let go without a click; the mouse
    // keeps its hover while fingers are in use.
    for (Pointer& p : pointers) {
        if (p.seen || p.data.pointerId == PointerEventData::kMousePointerId) continue;
        if (p.down) {
            Fill(p);
            Execute<IPointerUpHandler>(p.data.pointerPress,
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            if (p.data.dragging)
                Execute<IEndDragHandler>(p.data.pointerDrag,
                                         [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
        }
        Hover(p, nullptr);
    }
    pointers.erase(std::remove_if(pointers.begin(), pointers.end(),
                                  [](const Pointer& p) {
                                      // The mouse record survives, carrying its hover, last click
                                      // and position into later frames.
                                      return !p.seen && p.data.pointerId != PointerEventData::kMousePointerId;
                                  }),
                   pointers.end());
}

// Runs one pointer's steps for the frame. hovers is true for the mouse, which enters and exits
// objects without being pressed; a touch does so only while down.
void EventSystem::Process(Pointer& p, Vector2 position, bool pressed, bool released, bool hovers)
{
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // One hit test serves all the steps, so press, hover and release agree on the object even if a
    // handler changes the tree in between.
    GameObject* hit = Raycast(position);
    if (pressed) Press(p, hit);
    if (hovers || p.down) Hover(p, hit);
    Drag(p);
    // A release without a recorded press sends nothing.
    if (released && p.down) Release(p, hit);
    // A lifted finger is over nothing, so its exits are sent last, after up and click.
    if (released && !hovers) Hover(p, nullptr);
}

void EventSystem::Press(Pointer& p, GameObject* hit)
{
    p.data.pressPosition = p.data.position;
    p.data.dragging = false;
    // Reset on each press, before the potential-drag event in which the drag target may clear it.
    p.data.useDragThreshold = true;
    p.down = true;

    GameObject* selectedObject = Resolve(selected);
    // A press on empty space finds no handler and so also deselects. Pressing a child of the
    // selected object keeps the selection when the search upward ends at that object.
    if (selectedObject && HandlerOf<ISelectHandler>(hit) != selectedObject) SetSelectedGameObject(nullptr);
    // A finger has no hover before it lands, so enter is sent here ahead of down. The Hover call
    // in Process then finds the same object and does nothing.
    if (p.data.pointerId != PointerEventData::kMousePointerId) Hover(p, hit);

    GameObject* target = HandlerOf<IPointerDownHandler>(hit);
    // An object with only a click handler still becomes the press target, which Release needs to
    // send its click.
    if (!target) target = HandlerOf<IPointerClickHandler>(hit);
    const double now = rt.time().unscaledTime;
    // Presses on one target at 1.0, 1.25 and 1.5 seconds count 1, 2 and 3, since each press
    // restarts the interval. A gap of 0.3 or more, or another target, starts again at 1.
    if (target && Resolve(p.lastClicked) == target && now - p.lastClickTime < kMultiClickSeconds)
        ++p.data.clickCount;
    else
        p.data.clickCount = 1;
    p.lastClickTime = now;
    p.lastClicked = Ref(target);
    p.press = Ref(target);
    // Searched separately from the press target, so a button inside a draggable parent can have
    // the parent as its drag target.
    p.drag = Ref(HandlerOf<IDragHandler>(hit));
    Fill(p);
    Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    // Resolved again because the down handlers may have destroyed the drag target.
    if (GameObject* drag = Resolve(p.drag))
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
}

void EventSystem::Drag(Pointer& p)
{
    if (!p.down) return;
    GameObject* drag = Resolve(p.drag);
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!drag || p.data.delta == Vector2::zero()) return;
    Fill(p);
    if (!p.data.dragging) {
        const float moved = (p.data.position - p.data.pressPosition).magnitude();
        // At threshold 10, moving from (0, 0) to (6, 8) is exactly 10 pixels and starts the drag;
        // anything shorter waits. The distance is from the press position, so slow movement adds
        // up over frames.
        if (p.data.useDragThreshold && moved < pixelDragThreshold) return;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        p.data.dragging = true;
    }
    // The drag takes over from a different press target. Clearing its handle after the up event
    // stops a second up and the click in Release.
    if (GameObject* press = Resolve(p.press); press && press != drag) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
        p.press = {};
        p.data.pointerPress = nullptr;
    }
    Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(Pointer& p, GameObject* hit)
{
    // A press target destroyed while held resolves to null here and gets neither up nor click.
    Fill(p);
    GameObject* press = p.data.pointerPress;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // The handler search runs after the up event, so a target that disabled its click handlers
    // there is not clicked. A press target that is also the drag target still gets its click after
    // a drag.
    if (press && HandlerOf<IPointerClickHandler>(hit) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    if (p.data.dragging)
        Execute<IEndDragHandler>(p.data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
    // Cleared only after all events, so the handlers above still see the press target and the
    // dragging flag.
    p.down = false;
    p.data.dragging = false;
    p.press = {};
    p.drag = {};
    // With the handles empty, this nulls pointerPress and pointerDrag in the event data too.
    Fill(p);
}

// Moves the pointer from the old object to the new one, with exits before enters. Going from A to
// its sibling B under one panel sends exit to A and enter to B, and nothing to the panel. A null
// hit exits the whole old chain.
void EventSystem::Hover(Pointer& p, GameObject* hit)
{
    GameObject* old = Resolve(p.enter);
    if (old == hit) return;
    std::vector<GameObject*> oldChain, newChain;
    Chain(old, oldChain);
    Chain(hit, newChain);
    // Updated before the events, so exit handlers already see the new object as pointerEnter.
    p.enter = Ref(hit);
    Fill(p);
    // Objects in both chains (the common ancestors) stay entered.
    for (GameObject* g : oldChain)
        if (std::find(newChain.begin(), newChain.end(), g) == newChain.end())
            Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    for (GameObject* g : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), g) == oldChain.end())
            Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

} // namespace vx
