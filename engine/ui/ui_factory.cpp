/*
 * Builds UI objects by adding components to plain scene objects. Images and texts go through
 * CreateElement, which creates the object in the parent's own world and copies the parent's layer,
 * so elements built under a fresh canvas start on layer 5.
 */
#include "engine/ui/ui_factory.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vx::UI {

GameObject& CreateCanvas(World& world, std::string name, int sortingOrder)
{
    GameObject& g = world.CreateObject(std::move(name));
    g.AddComponent<RectTransform>();
    g.AddComponent<CanvasScaler>();
    g.AddComponent<Canvas>().sortingOrder = sortingOrder;
    g.SetLayer(5); // the conventional UI layer
    return g;
}

GameObject& CreateElement(std::string name, Transform& parent)
{
    GameObject& g = parent.gameObject().world().CreateObject(std::move(name), &parent);
    g.AddComponent<RectTransform>();
    g.SetLayer(parent.gameObject().layer());
    return g;
}

Image& CreateImage(std::string name, Transform& parent)
{
    GameObject& g = CreateElement(std::move(name), parent);
    // CreateElement has just added the RectTransform, so the lookup is used without a null check.
    g.GetComponent<RectTransform>()->Stretch();
    return g.AddComponent<Image>();
}

Text& CreateText(std::string name, Transform& parent, std::string text)
{
    GameObject& g = CreateElement(std::move(name), parent);
    g.GetComponent<RectTransform>()->Stretch();
    Text& t = g.AddComponent<Text>();
    t.text = std::move(text);
    return t;
}

} // namespace vx::UI
