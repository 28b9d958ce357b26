#pragma once
// Builders for UI objects, for scene builders and tests.

#include <string>

namespace vx {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;

namespace UI {

/// A root object with Canvas, CanvasScaler (1080x1920 portrait reference, match 0.5) and a
/// RectTransform covering the screen.
GameObject& CreateCanvas(World& world, std::string name, int sortingOrder = 0);
/// A child with a RectTransform (100x100 at the parent's centre).
GameObject& CreateElement(std::string name, Transform& parent);
/// A child filling its parent with an Image.
Image& CreateImage(std::string name, Transform& parent);
/// A child filling its parent with a Text.
Text& CreateText(std::string name, Transform& parent, std::string text = "");

} // namespace UI
} // namespace vx
