#pragma once
// EventSystem: turns this frame's pointers into UI events, right after input is processed
// and before any Update, so game code sees this frame's clicks.
//
// Pointers: while any finger is down (or the mouse was last moved by a finger) every touch
// is a pointer with its fingerId; otherwise the mouse is pointer -1 (left button).
// Hit test: the topmost raycast-target graphic under the pointer (see ui_tree.h for the
// order), skipping subtrees whose canvas groups do not block raycasts.
// Per pointer and frame, in this order:
//   press   -> enter (touch) ; down to the first handler up the hierarchy (that object is
//              the press target; without one, the first click handler); potential-drag init
//   move    -> exit / enter as the object under the pointer changes (mouse always; touch
//              while down)
//   drag    -> begin-drag once moved beyond pixelDragThreshold (or at once when the drag
//              target cleared useDragThreshold), then drag on every move; when the drag
//              target is not the press target, the press target gets up and loses the click
//   release -> up to the press target; click when the click handler under the pointer is
//              the press target; end-drag; exit (touch)
// Selection: a press on anything that is not the selected object's select handler
// deselects it; selectables select themselves when pressed.

#include "engine/scene/runtime.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_tree.h"

#include <string_view>
#include <vector>

namespace vx {

class Canvas;

class EventSystem : public FrameSystem
{
public:
    explicit EventSystem(Runtime& runtime);
    int Order() const override { return -50; }
    void OnFrameStart() override;
    void OnComponentDestroyed(Component& c) override;

    /// The current runtime's event system (created with the input system when missing).
    static EventSystem& Current();

    /// Topmost raycast-target object at a screen pixel, or null.
    GameObject* Raycast(Vector2 screenPoint) const;
    /// Every hit, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<GameObject*>& out) const;

    /// The mouse is over a raycast-target graphic (on phones the mouse follows the first
    /// finger). False without a runtime.
    static bool IsPointerOverGameObject();
    /// The finger with this id (or the mouse for -1) is down over a raycast-target graphic.
    static bool IsPointerOverGameObject(int pointerId);
    /// Clicks the topmost active, interactable Button whose object has this name, as a tap
    /// would (onClick runs now). False when there is none.
    static bool ClickButtonByName(std::string_view name);

    GameObject* currentSelectedGameObject() const;
    /// Sends deselect to the old and select to the new object (null clears).
    void SetSelectedGameObject(GameObject* object);

    float pixelDragThreshold = 10;

    // Canvas registry (Canvas calls these when enabled / disabled).
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    const std::vector<Canvas*>& Canvases() const { return canvases; }

private:
    struct Pointer
    {
        PointerEventData data;
        ComponentHandle enter, press, drag;
        bool down = false;
        bool seen = false;
        double lastClickTime = -1e9;
        ComponentHandle lastClicked;
    };
    Pointer& PointerFor(int id, Vector2 position);
    void Process(Pointer& p, Vector2 position, bool pressed, bool released, bool hovers);
    void Press(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit);
    void Drag(Pointer& p);
    void Hover(Pointer& p, GameObject* hit);
    void Fill(Pointer& p);
    GameObject* Resolve(ComponentHandle h) const;

    Runtime& rt;
    std::vector<Canvas*> canvases; // enable order
    std::vector<Pointer> pointers;
    ComponentHandle selected;
    mutable std::vector<UIElement> elementScratch; // hit tests reuse it, so a frame allocates nothing
};

} // namespace vx
