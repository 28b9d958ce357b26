#pragma once
// Slider: a value in [minValue, maxValue] shown by a fill and a handle, set by pressing or
// dragging along it. onValueChanged is raised only when the value really changes.

#include "engine/event/event.h"
#include "engine/ui/selectable.h"

namespace vx {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler
{
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    /// Stretched from the start to the value along the direction (anchors are rewritten).
    RectTransform* fillRect = nullptr;
    /// Anchored at the value along the direction.
    RectTransform* handleRect = nullptr;
    Event<float> onValueChanged;

    float value() const { return current; }
    /// Clamped (and rounded with wholeNumbers); raises onValueChanged on a change.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnDrag(const PointerEventData& e) override;
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Apply(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);
    float current = 0;
};

} // namespace vx
