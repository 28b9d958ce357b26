#pragma once
// Selectable: the shared behaviour of buttons, sliders and input fields — the interactable
// switch and the colour states tinting a target graphic.
//
// State each frame (and at once on every pointer event), first match wins:
//   not interactable (own flag, canvas groups, or disabled)   -> disabled tint
//   pointer held down on it and currently inside it          -> pressed tint
//   a pointer inside it                                       -> highlighted tint
//   otherwise                                                 -> normal tint

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace vx {

class Graphic;

struct ColorBlock
{
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Graphic* targetGraphic = nullptr; // null: the graphic on this object
    ColorBlock colors;

    /// The own flag, the enclosing canvas groups and being active and enabled.
    bool IsInteractable() const;
    State currentState() const;
    Graphic* target() const;
    bool isPointerInside() const { return pointerInside; }
    bool isPointerDown() const { return pointerDown; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { RefreshTint(); }

protected:
    void RefreshTint();

private:
    bool pointerInside = false;
    bool pointerDown = false;
};

} // namespace vx
