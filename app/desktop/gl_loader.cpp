// The desktop's GL loader: every entry point by name from SDL, for ES and desktop GL alike.
#include "app/render/gl_api.h"

#include <SDL.h>

namespace vexlo::render {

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

} // namespace vexlo::render
