#pragma once
// SpriteShape: how this front end draws a sprite the game names, since no art is shipped:
// each id maps to a procedural shape by the words in it. The table, first match wins:
//   ""                                      plain rectangle (an image with no sprite)
//   ring, joystick_background               ring with a faint fill
//   knob, handle, circle, dot, ball, orb    filled circle
//   arrow, pointer, indicator               arrow pointing up the element's +y
//   crown                                   crown
//   bolt                                    lightning bolt (the speed item)
//   item_turn                               arc with an arrowhead (the fast-turn item)
//   magnet                                  horseshoe magnet (the magnet item)
//   lock                                    padlock
//   speakeroff, speaker_off                 speaker with a cross (sound off)
//   speaker                                 speaker with sound waves (sound on)
//   white, square, pixel, bar, fill, line   plain rectangle
//   anything else (panels, buttons, ...)    rounded rectangle
// "skin/<skinId>" sprites are not shapes: the UI pass draws them from the skin (skin_icons.h).

#include <string_view>

namespace vexlo::render {

enum class SpriteShape {
    Rect = 0, RoundedRect = 1, Circle = 2, Ring = 3, Glyph = 4, Arrow = 5, Crown = 6, Bolt = 7, Turn = 8, Magnet = 9,
    Padlock = 10, SpeakerOn = 11, SpeakerOff = 12
};

/// The shape drawn for a sprite id (case-insensitive).
SpriteShape ShapeForSprite(std::string_view sprite);

} // namespace vexlo::render
