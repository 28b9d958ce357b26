#ifdef __EMSCRIPTEN__
// The browser build links WebGL2 directly: its prototypes are declared first so that the
// loader can take their addresses; gl_api.h then adds only the pointer types.
#include <GLES3/gl3.h>
#undef GL_GLES_PROTOTYPES
#endif

#include "app/desktop/gl_api.h"

#ifndef __EMSCRIPTEN__
#include <SDL.h>
#endif

namespace vexlo::desktop {

#define VEXLO_GL_DEFINE(type, name) type name = nullptr;
VEXLO_GL_FUNCTIONS(VEXLO_GL_DEFINE)
#undef VEXLO_GL_DEFINE

bool LoadGl(std::string& error)
{
#ifdef __EMSCRIPTEN__
#define VEXLO_GL_ADDRESS(name) &::name
#else
#define VEXLO_GL_ADDRESS(name) reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress(#name))
#endif
#define VEXLO_GL_LOAD(type, name)                                                                            \
    name = VEXLO_GL_ADDRESS(name);                                                                           \
    if (!name) {                                                                                             \
        error = "missing GL entry point " #name;                                                             \
        return false;                                                                                        \
    }
    VEXLO_GL_FUNCTIONS(VEXLO_GL_LOAD)
#undef VEXLO_GL_LOAD
#undef VEXLO_GL_ADDRESS
    return true;
}

DrawStats& FrameDrawStats()
{
    static DrawStats stats;
    return stats;
}

} // namespace vexlo::desktop
