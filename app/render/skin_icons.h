#pragma once
// Skin icons: the shop's "skin/<skinId>" sprites, drawn from the skin's own data as a small
// wavy snake — its body in the skin's pattern colours, its head in the head colour with the
// outline colour as a rim, and two eyes — so no icon art is shipped.

#include "engine/math/color.h"
#include "engine/math/vector2.h"

#include <string_view>
#include <vector>

namespace vexlo {
class SnakeSkinsListSO;
}

namespace vexlo::render {

/// One filled circle of an icon: centre in fractions of the image rectangle (0..1 on each
/// axis, y up), radius in fractions of its shorter side.
struct IconDisc
{
    vx::Vector2 center;
    float radius = 0;
    vx::Color color;
};

/// The prefix of the sprite ids drawn as skin icons.
constexpr std::string_view kSkinSpritePrefix = "skin/";

/// Fills `out` (cleared first) with the icon of the skin the sprite id names, back to front;
/// false (and empty) for an id that is not "skin/<an id of the list>".
bool SkinIconDiscs(std::string_view sprite, const SnakeSkinsListSO& skins, std::vector<IconDisc>& out);

/// The image colour applied to an icon's colour: a grey image colour (a locked tile) takes the
/// icon half way to grey at that brightness, keeping its hues; any other colour tints it.
vx::Color TintIcon(const vx::Color& icon, const vx::Color& image);

} // namespace vexlo::render
