/*
 * Prints a vector through a fixed buffer, unaffected by the precision set on the stream.
 */
#include "engine/math/vector2.h"

#include <cstdio>
#include <ostream>

namespace vx {

std::ostream& operator<<(std::ostream& out, Vector2 v)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return out << text;
}

} // namespace vx
