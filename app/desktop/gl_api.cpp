#include "app/desktop/gl_api.h"

#include <SDL.h>

namespace vexlo::desktop {

#define VEXLO_GL_DEFINE(type, name) type name = nullptr;
VEXLO_GL_FUNCTIONS(VEXLO_GL_DEFINE)
#undef VEXLO_GL_DEFINE

bool LoadGl(std::string& error)
{
#define VEXLO_GL_LOAD(type, name)                                                                            \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));                                             \
    if (!name) {                                                                                             \
        error = "missing GL entry point " #name;                                                             \
        return false;                                                                                        \
    }
    VEXLO_GL_FUNCTIONS(VEXLO_GL_LOAD)
#undef VEXLO_GL_LOAD
    return true;
}

DrawStats& FrameDrawStats()
{
    static DrawStats stats;
    return stats;
}

} // namespace vexlo::desktop
