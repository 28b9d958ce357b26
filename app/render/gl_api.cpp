/*
 * Gives the shared GL pointers their storage, null until loaded, and holds the draw counters.
 */
#include "app/render/gl_api.h"

namespace vexlo::render {

#define VEXLO_GL_DEFINE(type, name) type name = nullptr;
VEXLO_GL_FUNCTIONS(VEXLO_GL_DEFINE)
#undef VEXLO_GL_DEFINE

DrawStats& FrameDrawStats()
{
    static DrawStats stats;
    return stats;
}

} // namespace vexlo::render
