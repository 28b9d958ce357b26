/*
 * Prints a rectangle through a fixed buffer, so the stream's precision setting has no effect and
 * overlong text is cut.
 */
#include "engine/math/rect.h"

#include <cstdio>
#include <ostream>

namespace vx {

std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    char text[128];
    std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.width), static_cast<double>(r.height));
    return out << text;
}

} // namespace vx
