#pragma once
// The scene builder's UI helpers: a safe-area canvas, boxes, labels, buttons, windows, the
// one-pulse animation and the show/hide component, laid out against the 1080 x 1920 reference.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "game/scenes/game_scene_values.h"

#include <string>

namespace vx {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
class World;
enum class TextAnchor;
} // namespace vx

namespace vexlo {
class ScaleUpDown;
class ShowGUIFor;
} // namespace vexlo

namespace vexlo::ui_building {

inline const vx::Vector2 kTopLeft(0, 1), kTop(0.5f, 1), kTopRight(1, 1), kCenter(0.5f, 0.5f), kBottom(0.5f, 0);

/// A root canvas with a stretched panel fitted to the safe area; returns the panel.
vx::Transform& CanvasWithSafePanel(vx::World& world, const char* name, int order, vx::GameObject*& canvasOut);
/// An image placed at `anchor` that takes no pointers.
vx::Image& Box(vx::Transform& parent, const char* name, vx::Vector2 anchor, vx::Vector2 size, vx::Vector2 position,
               const vx::Color& color, const char* sprite = "");
/// A display-only bar (a slider that takes no pointers) in the progress colours; its object
/// is named `name`.
vx::Slider& ProgressSlider(vx::Transform& parent, const char* name, vx::Vector2 anchor, vx::Vector2 size,
                           vx::Vector2 position, const GameSceneValues& v);
/// A text filling its parent.
vx::Text& Label(vx::Transform& parent, const char* name, const std::string& text, int fontSize,
                vx::TextAnchor alignment, const vx::Color& color);
/// A text in its own placed box.
vx::Text& PlacedLabel(vx::Transform& parent, const char* name, const std::string& text, int fontSize,
                      vx::TextAnchor alignment, const vx::Color& color, vx::Vector2 anchor, vx::Vector2 size,
                      vx::Vector2 position);
/// A captioned button; its object is named `name` (scripts and the bot press it by name).
vx::Button& MakeButton(vx::Transform& parent, const char* name, const char* caption, vx::Vector2 anchor,
                       vx::Vector2 size, vx::Vector2 position, const GameSceneValues& v);
/// The caption MakeButton put on `button`.
vx::Text* ButtonCaption(vx::Button& button);
/// A centred window over a dimmed screen that takes the pointers; returns the window.
vx::Image& Window(vx::Transform& panel, vx::Vector2 size, const GameSceneValues& v);
/// One pulse on show.
ScaleUpDown& Pulse(vx::GameObject& g);
ShowGUIFor& AddShowGUIFor(vx::GameObject& canvas, vx::Transform* panel, vx::Text* countdown, ScaleUpDown* pulse);

} // namespace vexlo::ui_building
