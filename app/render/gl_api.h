/*
 * Makes one macro list the single source of the renderer's GL functions, and offers a shared pair
 * of counters for what a submit draws. Each including file gets extern pointers from the list, and
 * gl_api.cpp expands the same list to define them as null. A front end's LoadGl has to succeed
 * with a context current before a pass makes its first GL call, since a call through a null
 * pointer crashes. Destructors such as those of MeshPass and InstancedQuads may run without that
 * step, so they test glDeleteBuffers first. After loading, the passes call the pointers like
 * ordinary functions and add to the counters as they draw.
 */
#pragma once
// The GL entry points the renderer uses, as function pointers each front end sets: the desktop
// loads them through SDL (no GL library is linked, and the same pointers serve an ES 3.0 and a
// desktop GL 3.3 core context: every call below has the same signature in both); the page
// points them at WebGL2's functions.

#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

// X(type, name): every entry point, set by the front end's LoadGl.
#define VEXLO_GL_FUNCTIONS(X)                                                                                \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                                               \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                                                 \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                                                     \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                                           \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                                                                   \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                                           \
    X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                                                       \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                                                     \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                                               \
    X(PFNGLCLEARPROC, glClear)                                                                               \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                                                     \
    X(PFNGLCLEARDEPTHFPROC, glClearDepthf)                                                                   \
    X(PFNGLCOLORMASKPROC, glColorMask)                                                                       \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                                               \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                                               \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                                                 \
    X(PFNGLCULLFACEPROC, glCullFace)                                                                         \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                                               \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                                               \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                                                 \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                                             \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                                                     \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                                                       \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                                                       \
    X(PFNGLDISABLEPROC, glDisable)                                                                           \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, glDrawArraysInstanced)                                                   \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)                                               \
    X(PFNGLDRAWELEMENTSPROC, glDrawElements)                                                                 \
    X(PFNGLDRAWRANGEELEMENTSPROC, glDrawRangeElements)                                                       \
    X(PFNGLENABLEPROC, glEnable)                                                                             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                                           \
    X(PFNGLFINISHPROC, glFinish)                                                                             \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                                                       \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                                                     \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                                                                   \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                                           \
    X(PFNGLGETERRORPROC, glGetError)                                                                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                                       \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                                                 \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                                         \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                                                   \
    X(PFNGLGETSTRINGPROC, glGetString)                                                                       \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                                                     \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                                                   \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                                                   \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                                                                     \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                                                     \
    X(PFNGLSCISSORPROC, glScissor)                                                                           \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                                                 \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                                                     \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                                               \
    X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D)                                                               \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                                                       \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                                                       \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                                                       \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                                                       \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                                                       \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                                                         \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                                                     \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)                                                   \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                                                   \
    X(PFNGLVIEWPORTPROC, glViewport)

namespace vexlo::render {

// Turns a list entry into a declaration without storage: X(PFNGLCLEARPROC, glClear) becomes
// "extern PFNGLCLEARPROC glClear;". The extern matters because many files include this header, and
// a plain definition here would clash at link time. The semicolon is part of the macro, which is
// why the expansion below carries none. The pointer types come from gl3.h, included with its
// prototypes switched off, so that the GL names are left to these pointers. They live in
// vexlo::render, so code inside that namespace calls glClear(...) unqualified.
#define VEXLO_GL_DECLARE(type, name) extern type name;
// A new entry point needs one X line in the list, and both this declaration and the definition in
// gl_api.cpp follow from it. The type must be the one gl3.h gives for that very function: it fixes
// the arguments and the calling convention used at every call, and a pointer loaded under the
// wrong type would compile and then misbehave when called.
VEXLO_GL_FUNCTIONS(VEXLO_GL_DECLARE)
#undef VEXLO_GL_DECLARE

/// Loads every entry point from the current context (defined by each front end's GL loader).
/// False, with the first missing name in `error`, when the context lacks one; the pointers are
/// then unusable.
bool LoadGl(std::string& error);

/// Draw calls and instances of the frame being submitted; each pass adds its own, the renderer
/// resets them at the start of a submit. Only the thread that submits touches them.
struct DrawStats
{
    // Counts calls to the driver, not objects. MeshPass::DrawRuns adds one for each run it draws
    // and skips runs with a count of zero or less, so runs of 5, 0 and 3 records add 2 here and 8
    // to the instances. InstancedQuads::Draw leaves both counters alone, so code that draws
    // through it has to do the counting itself.
    int drawCalls = 0;
    // Counts records drawn, whether or not GL instancing drew them. A run of 200 sphere impostors
    // goes out as one plain indexed draw of 1200 indices, yet it adds 200 here, just as 200
    // instanced cubes would.
    int instances = 0;
};
// Hands out a reference to the one shared object, so callers change the totals in place, as in
// FrameDrawStats().drawCalls++. Keeping the result in a plain value would count into a copy and
// lose the additions. The passes only ever add, so the outline, opaque and translucent runs of one
// submit sum up, and without the reset a frame would also carry the totals of the frames before
// it. The fields are plain integers without a lock, which is why they belong to a single thread.
DrawStats& FrameDrawStats();

} // namespace vexlo::render
