#pragma once
// Graphic: something a UI element draws (an image or a text), and what pointers hit.
// The drawn colour is `color` times `tint`; selectables own `tint` (their colour states),
// the game owns `color`.

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace vx {

class Canvas;
class RectTransform;

enum class UIDrawKind { Image, Text };

class Graphic : public Behaviour
{
public:
    Graphic() { kinds = KindGraphic; }
    Color color = Color::white();
    /// Pointers hit this graphic (inside its rectangle) and stop there.
    bool raycastTarget = true;
    Color tint = Color::white();

    virtual UIDrawKind drawKind() const = 0;
    /// The RectTransform on this object; null (with an assert) when the object has none.
    RectTransform* rectTransform() const;
    /// The root canvas it belongs to, or null.
    Canvas* canvas() const;
    Color drawnColor() const { return color * tint; }
};

} // namespace vx
