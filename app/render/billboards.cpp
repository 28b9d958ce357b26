/*
 * Draws a list of discs in one instanced call: the vertex shader spreads a quad along the camera's
 * right and up axes, and the fragment shader cuts it to a circle and fades it. Init has to succeed
 * before Draw is of use. Draw does not sort, so the look of overlapping alpha-blended discs
 * depends on list order.
 */
#include "app/render/billboards.h"

#include <cstddef>

namespace vexlo::render {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterRadius;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vOffset;
out vec4 vColor;
void main() {
    vec3 world = aCenterRadius.xyz + (uRight * aCorner.x + uUp * aCorner.y) * aCenterRadius.w;
    gl_Position = uViewProj * vec4(world, 1.0);
    vOffset = aCorner;
    vColor = aColor;
}
)";

// d runs from 0 at the centre to 1 at the rim. At d = 0.5 the additive branch gives a quarter of
// full strength; the other is solid up to 0.7 and at half alpha at 0.85.
const char* kFragment = R"(
in vec2 vOffset;
in vec4 vColor;
uniform int uAdditive;
out vec4 fragColor;
void main() {
    float d = length(vOffset);
    if (d >= 1.0) discard;
    if (uAdditive == 1) {
        float f = 1.0 - d;
        fragColor = vec4(vColor.rgb * vColor.a * f * f, 1.0);
    } else {
        float edge = 1.0 - smoothstep(0.7, 1.0, d);
        fragColor = vec4(vColor.rgb, vColor.a * edge);
    }
}
)";

} // namespace

bool Billboards::Init(bool es, std::string& error)
{
    if (!shader.Build("billboard", kVertex, kFragment, es, error)) return false;
    const float quad[8] = {-1, -1, 1, -1, 1, 1, -1, 1};
    // center and radius lie side by side, so offset 0 feeds both to aCenterRadius as one vec4.
    quads.Init(quad, sizeof(Billboard), {0, offsetof(Billboard, color)});
    return true;
}

void Billboards::Draw(const std::vector<Billboard>& items, const vx::Matrix4x4& viewProj,
                      const vx::Vector3& right, const vx::Vector3& up, bool additive)
{
    if (items.empty() || !quads.ready()) return;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("uViewProj"), 1, GL_FALSE, viewProj.data());
    glUniform3f(shader.Uniform("uRight"), right.x, right.y, right.z);
    glUniform3f(shader.Uniform("uUp"), up.x, up.y, up.z);
    glUniform1i(shader.Uniform("uAdditive"), additive ? 1 : 0);
    glEnable(GL_BLEND);
    // The additive shader has already multiplied by alpha, hence GL_ONE. Both modes leave the
    // framebuffer's own alpha unchanged.
    if (additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    quads.Draw(items.data(), items.size());
    // Switched back on because the mask also blocks depth clears; blending stays on and culling
    // off.
    glDepthMask(GL_TRUE);
    FrameDrawStats().drawCalls++;
    FrameDrawStats().instances += int(items.size());
}

} // namespace vexlo::render
