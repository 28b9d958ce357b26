/*
 * Looks up the graphic's own RectTransform and, through it, its root canvas; only the first lookup
 * asserts when the component is absent.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

#include <cassert>

namespace vx {

RectTransform* Graphic::rectTransform() const
{
    RectTransform* rt = GetComponent<RectTransform>();
    assert(rt && "a UI graphic needs a RectTransform on its object");
    return rt;
}

Canvas* Graphic::canvas() const
{
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt ? rt->rootCanvas() : nullptr;
}

} // namespace vx
