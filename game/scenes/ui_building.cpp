/*
 * Small factories from which the scene builders put together their screens. A screen normally
 * starts with a canvas and its safe-area panel, gets a window or boxes inside that panel, then
 * labels and buttons inside those, and finally the show/hide component on the canvas. Images and
 * labels made here ignore pointers unless a helper or caller turns that on, so decoration does not
 * block the controls.
 */
#include "game/scenes/ui_building.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/gui/show_gui_for.h"
#include "game/util/safe_area_zarnik.h"
#include "game/util/scale_up_down.h"

namespace vexlo::ui_building {

using vx::GameObject;
using vx::Vector2;

// Gives back two objects: the returned panel is the parent for visible content, while `canvasOut`
// receives the root, where screen-wide components such as ShowGUIFor belong.
vx::Transform& CanvasWithSafePanel(vx::World& world, const char* name, int order, GameObject*& canvasOut)
{
    GameObject& canvas = vx::UI::CreateCanvas(world, name, order);
    GameObject& panel = vx::UI::CreateElement("SafeArea", canvas.transform());
    auto* rect = panel.GetComponent<vx::RectTransform>();
    rect->Stretch();
    auto& safe = panel.AddComponent<SafeAreaZarnik>();
    safe.Panel = rect;
    // Windows are resized and rotated at any time on desktops: follow the screen every frame
    // (a compare of four numbers when nothing changed).
    safe.refreshEveryUpdate = true;
    canvasOut = &canvas;
    return panel.transform();
}

vx::Image& Box(vx::Transform& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 position,
               const vx::Color& color, const char* sprite)
{
    GameObject& g = vx::UI::CreateElement(name, parent);
    g.GetComponent<vx::RectTransform>()->Place(anchor, size, position);
    auto& image = g.AddComponent<vx::Image>();
    image.color = color;
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

// Three nested objects make the bar: the background, a stretched area over it, and the fill image
// that the slider resizes. The returned slider sits on the background object.
vx::Slider& ProgressSlider(vx::Transform& parent, const char* name, Vector2 anchor, Vector2 size, Vector2 position,
                           const GameSceneValues& v)
{
    vx::Image& back = Box(parent, name, anchor, size, position, v.progressBackColor, "bar");
    GameObject& fillArea = vx::UI::CreateElement("FillArea", back.transform());
    fillArea.GetComponent<vx::RectTransform>()->Stretch();
    vx::Image& fill = vx::UI::CreateImage("Fill", fillArea.transform());
    fill.color = v.progressFillColor;
    fill.sprite = "bar_fill";
    fill.raycastTarget = false;
    auto& slider = back.gameObject().AddComponent<vx::Slider>();
    slider.fillRect = fill.gameObject().GetComponent<vx::RectTransform>();
    slider.interactable = false;
    return slider;
}

vx::Text& Label(vx::Transform& parent, const char* name, const std::string& text, int fontSize,
                vx::TextAnchor alignment, const vx::Color& color)
{
    vx::Text& t = vx::UI::CreateText(name, parent, text);
    t.fontSize = fontSize;
    t.alignment = alignment;
    t.color = color;
    t.raycastTarget = false;
    // Text wider than its parent runs past the edge on one line; callers that need wrapping set it
    // afterwards.
    t.horizontalOverflow = vx::HorizontalWrapMode::Overflow;
    return t;
}

// Creates two objects: the outer one carries `name` and the placement, and a child called "Text"
// holds the returned text. Looking up `name` therefore finds the box, not the text component.
vx::Text& PlacedLabel(vx::Transform& parent, const char* name, const std::string& text, int fontSize,
                      vx::TextAnchor alignment, const vx::Color& color, Vector2 anchor, Vector2 size,
                      Vector2 position)
{
    GameObject& g = vx::UI::CreateElement(name, parent);
    g.GetComponent<vx::RectTransform>()->Place(anchor, size, position);
    return Label(g.transform(), "Text", text, fontSize, alignment, color);
}

vx::Button& MakeButton(vx::Transform& parent, const char* name, const char* caption, Vector2 anchor,
                       Vector2 size, Vector2 position, const GameSceneValues& v)
{
    vx::Image& image = Box(parent, name, anchor, size, position, v.buttonColor, "button");
    image.raycastTarget = true;
    auto& button = image.gameObject().AddComponent<vx::Button>();
    // The caption has to remain the button's first child, because ButtonCaption fetches it by
    // index 0.
    Label(image.transform(), "Caption", caption, 44, vx::TextAnchor::MiddleCenter, v.rowTextColor);
    return button;
}

// Only for buttons whose first child is the caption, as MakeButton leaves them. An icon inserted
// ahead of it would be picked instead.
vx::Text* ButtonCaption(vx::Button& button)
{
    return button.gameObject().transform().GetChild(0).gameObject().GetComponent<vx::Text>();
}

// Shade and window are siblings, with the shade created first so that the window lies over it.
// Scaling the returned window therefore leaves the shade at full size.
vx::Image& Window(vx::Transform& panel, Vector2 size, const GameSceneValues& v)
{
    vx::Image& shade = vx::UI::CreateImage("Shade", panel);
    shade.color = v.shadeColor;
    // The shade takes the pointers: nothing under a modal window reacts.
    shade.raycastTarget = true;
    return Box(panel, "Window", kCenter, size, Vector2::zero(), v.windowColor, "panel");
}

// The peak is 6% above normal size in width and height: a 940-wide window reaches 996.4, still
// inside the 1080 reference width. It starts disabled and waits for whoever shows the window to
// run it.
ScaleUpDown& Pulse(GameObject& g)
{
    auto& pulse = g.AddComponent<ScaleUpDown>();
    pulse.minScale = vx::Vector3(1, 1, 1);
    pulse.maxScale = vx::Vector3(1.06f, 1.06f, 1);
    pulse.smoothing = 12;
    pulse.threshold = 0.02f;
    pulse.isCountEnabled = true;
    pulse.deactivationCount = 1;
    pulse.startDisabled = true;
    return pulse;
}

// `panel`, `countdown` and `pulse` may each be null when a screen lacks that part; only `panel` is
// dereferenced here, hence its check. `canvas` should be the root object that carries the Canvas
// component.
ShowGUIFor& AddShowGUIFor(GameObject& canvas, vx::Transform* panel, vx::Text* countdown, ScaleUpDown* pulse)
{
    auto& show = canvas.AddComponent<ShowGUIFor>();
    show.canvas = canvas.GetComponent<vx::Canvas>();
    show.panel = panel ? panel->gameObject().GetComponent<vx::RectTransform>() : nullptr;
    show.countDownNumberLabel = countdown;
    show.scaleUpDown = pulse;
    return show;
}

} // namespace vexlo::ui_building
