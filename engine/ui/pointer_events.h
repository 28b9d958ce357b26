#pragma once
// Pointer events and the interfaces components implement to receive them. A pointer is the
// mouse (id -1) or one finger (its fingerId). EventSystem delivers events only to enabled
// components of active objects; see event_system.h for who receives what and when.

#include "engine/math/vector2.h"

namespace vx {

class GameObject;

struct PointerEventData
{
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    Vector2 position;      // pixels, origin bottom-left
    Vector2 delta;         // since the previous frame
    Vector2 pressPosition; // where it went down
    int clickCount = 0;
    bool dragging = false;
    /// Handlers of OnInitializePotentialDrag may clear it to get OnDrag from the first move.
    bool useDragThreshold = true;
    GameObject* pointerEnter = nullptr; // topmost object under the pointer
    GameObject* pointerPress = nullptr; // object that took the press
    GameObject* pointerDrag = nullptr;  // object that takes the drag
};

class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler
{
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler
{
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
};
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};
class ISelectHandler
{
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler
{
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

} // namespace vx
