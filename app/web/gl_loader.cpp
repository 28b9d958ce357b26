// The page's GL loader: WebGL2's functions are linked in, so the entry points are their
// addresses. Their prototypes come first; gl_api.h then adds only the pointer types.
#include <GLES3/gl3.h>
#undef GL_GLES_PROTOTYPES

#include "app/render/gl_api.h"

namespace vexlo::render {

bool LoadGl(std::string&)
{
#define VEXLO_GL_LOAD(type, name) name = &::name;
    VEXLO_GL_FUNCTIONS(VEXLO_GL_LOAD)
#undef VEXLO_GL_LOAD
    return true;
}

} // namespace vexlo::render
