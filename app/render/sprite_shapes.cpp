/*
 * Chooses a procedural shape for a sprite id by lower-casing the id and testing word lists in a
 * fixed order, where the first hit decides.
 */
#include "app/render/sprite_shapes.h"

#include <cctype>
#include <initializer_list>
#include <string>

namespace vexlo::render {

namespace {

bool HasAny(const std::string& id, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (id.find(w) != std::string::npos) return true;
    return false;
}

} // namespace

SpriteShape ShapeForSprite(std::string_view sprite)
{
    if (sprite.empty()) return SpriteShape::Rect;
    std::string id(sprite);
    for (char& c : id)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    // Tested before the plain "speaker" list, which would also match these ids.
    if (HasAny(id, {"speakeroff", "speaker_off"})) return SpriteShape::SpeakerOff;
    if (HasAny(id, {"speaker"})) return SpriteShape::SpeakerOn;
    if (HasAny(id, {"ring", "joystick_background"})) return SpriteShape::Ring;
    // Words match anywhere in the id, so order settles overlaps: "circle_arrow" becomes a circle,
    // not an arrow.
    if (HasAny(id, {"knob", "handle", "circle", "dot", "ball", "orb"})) return SpriteShape::Circle;
    if (HasAny(id, {"arrow", "pointer", "indicator"})) return SpriteShape::Arrow;
    if (HasAny(id, {"crown"})) return SpriteShape::Crown;
    if (HasAny(id, {"bolt"})) return SpriteShape::Bolt;
    if (HasAny(id, {"item_turn"})) return SpriteShape::Turn;
    if (HasAny(id, {"magnet"})) return SpriteShape::Magnet;
    if (HasAny(id, {"lock"})) return SpriteShape::Padlock;
    if (HasAny(id, {"white", "square", "pixel", "bar", "fill", "line"})) return SpriteShape::Rect;
    return SpriteShape::RoundedRect;
}

} // namespace vexlo::render
