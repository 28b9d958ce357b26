#include "app/render/mesh_pass.h"

#include "app/render/mesh_geometry.h"
#include "engine/scene/pose_buffer.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace vexlo::render {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aM0;
layout(location = 4) in vec4 aM1;
layout(location = 5) in vec4 aM2;
layout(location = 6) in vec4 aM3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aEmission;
layout(location = 9) in vec4 aParams;
uniform mat4 uViewProj;
uniform vec2 uViewport;
uniform int uMode;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec4 vColor;
out vec3 vEmission;
out vec2 vTiling;
void main() {
    mat4 model = mat4(aM0, aM1, aM2, aM3);
    vec4 world = model * vec4(aPos, 1.0);
    // Normals of a rotated and scaled mesh: divide by the squared axis scales.
    vec3 s2 = max(vec3(dot(aM0.xyz, aM0.xyz), dot(aM1.xyz, aM1.xyz), dot(aM2.xyz, aM2.xyz)), vec3(1e-12));
    vec3 n = normalize(mat3(model) * (aNormal / s2));
    vec4 clip = uViewProj * world;
    if (uMode == 1) {
        // Outline hull: push the vertex out along its screen-space normal by a width in pixels.
        vec2 dir = (uViewProj * vec4(n, 0.0)).xy;
        float len = length(dir);
        if (len > 1e-6) clip.xy += dir / len * aParams.x * 2.0 / uViewport * clip.w;
    }
    gl_Position = clip;
    vWorld = world.xyz;
    vNormal = n;
    vLocal = aPos;
    vColor = aColor;
    vEmission = aEmission.rgb;
    // A ground's texture repeats: its pattern runs this many times faster along x and z.
    vTiling = vec2(aParams.y > 0.0 ? aParams.y : 1.0, aParams.z > 0.0 ? aParams.z : 1.0);
}
)";

// Lighting shared by meshes and sphere impostors: one sun, sky / ground ambient, a small
// highlight and a rim so round things read as round from above.
const char* kShading = R"(
uniform vec3 uCamera;
const vec3 kToSun = vec3(-0.33, 0.87, -0.37);
vec3 Shade(vec3 base, vec3 n, vec3 world, vec3 emission) {
    vec3 v = normalize(uCamera - world);
    vec3 l = normalize(kToSun);
    float diffuse = max(dot(n, l), 0.0);
    vec3 ambient = mix(vec3(0.42, 0.4, 0.38), vec3(0.62, 0.66, 0.72), n.y * 0.5 + 0.5);
    float highlight = pow(clamp(dot(n, normalize(l + v)), 0.0, 1.0), 40.0) * 0.22;
    // pow() of a negative base is undefined: clamp, rounding can push dot(n, v) past 1.
    float rim = pow(clamp(1.0 - dot(n, v), 0.0, 1.0), 3.0) * 0.18;
    return base * (ambient + 0.55 * diffuse) + vec3(highlight) + base * rim + emission;
}
)";

const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec4 vColor;
in vec3 vEmission;
in vec2 vTiling;
uniform int uMode;
uniform int uPattern;
uniform vec3 uBackground;
uniform float uTime;
out vec4 fragColor;

// Coverage of a band |x| < w with a one-pixel smooth edge.
float Band(float x, float w) {
    float aa = fwidth(x) + 1e-4;
    return 1.0 - smoothstep(w - aa, w + aa, abs(x));
}

// 0..1: how much of the ground's second shade shows at p (world xz, metres).
float Pattern(int id, vec2 p) {
    int k = (id - 1) - 8 * ((id - 1) / 8);
    if (k == 0) { // checker of 2 m tiles
        vec2 q = floor(p / 2.0);
        return mod(q.x + q.y, 2.0);
    }
    if (k == 1) { // hexagon cells with dark seams
        vec2 r = vec2(1.0, 1.7320508);
        vec2 a = mod(p, r * 2.0) - r;
        vec2 b = mod(p - r, r * 2.0) - r;
        vec2 g = dot(a, a) < dot(b, b) ? a : b;
        vec2 h = abs(g);
        float edge = max(dot(h, normalize(r)), h.x);
        return Band(edge - 1.0, 0.08);
    }
    if (k == 2) { // rings around the centre
        return Band(fract(length(p) / 3.0) - 0.5, 0.25);
    }
    if (k == 3) { // diagonal stripes
        return Band(fract((p.x + p.y) / 3.0) - 0.5, 0.22);
    }
    if (k == 4) { // dots
        vec2 f = fract(p / 2.0) - 0.5;
        return Band(length(f), 0.2);
    }
    if (k == 5) { // grid lines
        vec2 f = abs(fract(p / 2.5) - 0.5);
        return max(Band(f.x - 0.5, 0.05), Band(f.y - 0.5, 0.05));
    }
    if (k == 6) { // waves
        return Band(fract(p.y / 2.0 + 0.25 * sin(p.x * 1.2)) - 0.5, 0.2);
    }
    // sectors around the centre
    float a = atan(p.y, p.x) / 6.2831853 * 16.0;
    return Band(fract(a) - 0.5, 0.25);
}

vec3 Water(vec3 deep) {
    vec2 p = vWorld.xz;
    float t = uTime;
    float w = sin(p.x * 0.35 + t * 0.8) + sin(p.y * 0.29 - t * 0.6) + sin((p.x + p.y) * 0.21 + t * 0.5);
    float ripple = Band(fract(w * 0.5) - 0.5, 0.05);
    vec3 col = deep * (0.94 + 0.04 * w) + vec3(0.05, 0.07, 0.08) * ripple;
    // Far water fades into the background so the horizon has no seam.
    float d = length(vWorld - uCamera);
    return mix(col, uBackground, smoothstep(60.0, 220.0, d));
}

void main() {
    if (uMode == 1) {
        fragColor = vColor;
        return;
    }
    if (uPattern == 1000) {
        fragColor = vec4(Water(vColor.rgb), 1.0);
        return;
    }
    vec3 base = vColor.rgb;
    if (uPattern > 0) {
        float lum = dot(base, vec3(0.3, 0.59, 0.11));
        vec3 second = lum > 0.25 ? base * 0.8 : base * 1.25 + 0.06;
        base = mix(base, second, Pattern(uPattern, vWorld.xz * vTiling));
        // A darker rim where the ground ends.
        float r = length(vLocal.xz) * 2.0;
        base *= mix(1.0, 0.78, smoothstep(0.93, 1.0, r));
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    fragColor = vec4(Shade(base, n, vWorld, vEmission), vColor.a);
}
)";

// Spheres as impostors: a camera-facing quad per sphere, ray-traced per pixel with its true
// depth. Four vertices instead of hundreds keep thousands of snake parts cheap on software
// renderers. Only for uniformly scaled spheres; others take the mesh path.
//
// Every sphere of a run is one vertex range of a single non-instanced draw, each of its four
// vertices carrying the sphere's whole record (centre and radius, colour, emission) as plain
// attributes: a software renderer pays per instance of an instanced draw (each one runs its
// own small vertex batch), and a texel fetch in its vertex stage costs several times an
// attribute read, so thousands of spheres are cheapest as one list of repeated records. The
// corners and the arithmetic are the quad mesh's.
const char* kSphereVertex = R"(
layout(location = 0) in vec4 aCenterRadius;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aEmission; // w: outline width in pixels
uniform mat4 uViewProj;
uniform vec3 uCamera;
uniform vec3 uForward;
uniform int uOrtho;
uniform int uMode;
uniform float uPixelWorld;
out vec3 vWorld;
flat out vec3 vCenter;
flat out float vRadius;
out vec4 vColor;
out vec3 vEmission;
const vec2 kCorners[4] = vec2[4](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
void main() {
    vec2 aPos = kCorners[gl_VertexID & 3];
    vec4 t4 = aEmission;
    vec3 c = aCenterRadius.xyz;
    float r = aCenterRadius.w;
    vec3 toC = c - uCamera;
    float d = length(toC);
    if (uMode == 1) r += t4.w * uPixelWorld * (uOrtho == 1 ? 1.0 : max(dot(toC, uForward), 0.0));
    vec3 f = uOrtho == 1 ? uForward : toC / max(d, 1e-5);
    vec3 up0 = abs(f.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0);
    vec3 right = normalize(cross(up0, f));
    vec3 up = cross(f, right);
    // The silhouette seen in perspective is wider than r on the plane through the centre.
    float k = (uOrtho == 1 || d <= r * 1.01) ? 1.05 : 1.05 * d / sqrt(d * d - r * r);
    vec3 world = c + (right * aPos.x + up * aPos.y) * r * k;
    gl_Position = uViewProj * vec4(world, 1.0);
    vWorld = world;
    vCenter = c;
    vRadius = r;
    vColor = aColor;
    vEmission = t4.rgb;
}
)";

const char* kSphereFragment = R"(
in vec3 vWorld;
flat in vec3 vCenter;
flat in float vRadius;
in vec4 vColor;
in vec3 vEmission;
uniform mat4 uViewProj;
uniform vec3 uForward;
uniform int uOrtho;
uniform int uMode;
out vec4 fragColor;
void main() {
    vec3 rd = uOrtho == 1 ? uForward : normalize(vWorld - uCamera);
    vec3 ro = uOrtho == 1 ? vWorld - uForward * (4.0 * vRadius + 1.0) : uCamera;
    vec3 oc = ro - vCenter;
    float b = dot(oc, rd);
    float h = b * b - (dot(oc, oc) - vRadius * vRadius);
    if (h < 0.0) discard;
    h = sqrt(h);
    // An outline sphere keeps its far side's depth, so the sphere drawn over it stays in front.
    vec3 hit = ro + rd * (uMode == 1 ? -b + h : -b - h);
    vec4 clip = uViewProj * vec4(hit, 1.0);
    gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 1.0);
    if (uMode == 1) {
        fragColor = vColor;
        return;
    }
    vec3 n = normalize(hit - vCenter);
    fragColor = vec4(Shade(vColor.rgb, n, hit, vEmission), vColor.a);
}
)";

constexpr int kMeshCount = 8;

// The side and near planes of a view-projection, normalised, pointing inwards.
struct Frustum
{
    float planes[5][4];

    explicit Frustum(const vx::Matrix4x4& vp)
    {
        const float sign[5] = {1, -1, 1, -1, 1};
        const int axis[5] = {0, 0, 1, 1, 2};
        for (int i = 0; i < 5; ++i) {
            float* p = planes[i];
            for (int c = 0; c < 4; ++c)
                p[c] = vp(3, c) + sign[i] * vp(axis[i], c);
            const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            for (int c = 0; c < 4; ++c)
                p[c] = len > 0 ? p[c] / len : (c == 3 ? 1.0f : 0.0f);
        }
    }
    /// True when a ball at `c` of radius `r` lies wholly outside one of the planes.
    bool Outside(const float* c, float r) const
    {
        for (const auto& p : planes)
            if (p[0] * c[0] + p[1] * c[1] + p[2] * c[2] + p[3] < -r) return true;
        return false;
    }
};

void CopyColor(float out[4], const vx::Color& c)
{
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

constexpr size_t kPrefetchAhead = 8;

// Asks for every cache line of `object` ahead of its use (objects need not start on a line).
template <class T> void Prefetch(const T* object)
{
    const char* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += 64)
        __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + sizeof(T) - 1);
}

float AxisLength(const vx::Matrix4x4& m, int column)
{
    const float* c = m.m + column * 4;
    return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
}

} // namespace

MeshPass::~MeshPass()
{
    if (!glDeleteBuffers) return;
    for (GpuMesh* m :
         {&meshes[0], &meshes[1], &meshes[2], &meshes[3], &meshes[4], &meshes[5], &meshes[6], &meshes[7]}) {
        if (m->vertices) glDeleteBuffers(1, &m->vertices);
        if (m->indices) glDeleteBuffers(1, &m->indices);
        if (m->vao) glDeleteVertexArrays(1, &m->vao);
    }
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (sphereIndices) glDeleteBuffers(1, &sphereIndices);
    if (sphereVao) glDeleteVertexArrays(1, &sphereVao);
    if (sphereBuffer) glDeleteBuffers(1, &sphereBuffer);
}

void MeshPass::UploadMesh(GpuMesh& m, const MeshGeometry& g)
{
    m.indexCount = GLsizei(g.indices.size());
    m.closed = g.closed;
    for (const MeshVertex& v : g.vertices)
        m.radius =
            std::max(m.radius, std::sqrt(v.position[0] * v.position[0] + v.position[1] * v.position[1] +
                                         v.position[2] * v.position[2]));
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.vertices.size() * sizeof(MeshVertex)), g.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(g.indices.size() * sizeof(uint16_t)), g.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    for (GLuint a = 3; a <= 9; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointInstances(m, 0);
    glBindVertexArray(0);
}

bool MeshPass::Init(bool es, std::string& error)
{
    const std::string meshFragment = std::string(kShading) + kFragment;
    const std::string sphereFragment = std::string(kShading) + kSphereFragment;
    if (!shader.Build("mesh", kVertex, meshFragment.c_str(), es, error)) return false;
    if (!sphereShader.Build("sphere", kSphereVertex, sphereFragment.c_str(), es, error)) return false;
    if (!halos.Init(es, error)) return false;
    glGenBuffers(1, &instanceBuffer);
    for (int k = 0; k < kMeshCount; ++k)
        UploadMesh(meshes[size_t(k)], BuildMesh(vx::MeshKind(k)));
    glGenVertexArrays(1, &sphereVao);
    glGenBuffers(1, &sphereIndices);
    glGenBuffers(1, &sphereBuffer);
    glBindVertexArray(sphereVao);
    glBindBuffer(GL_ARRAY_BUFFER, sphereBuffer);
    for (GLuint a = 0; a < 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, GLsizei(sizeof(SphereRecord)),
                              reinterpret_cast<const void*>(a * 4 * sizeof(float)));
    }
    glBindVertexArray(0);
    return true;
}

void MeshPass::PointInstances(const GpuMesh& mesh, int first)
{
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const auto stride = GLsizei(sizeof(MeshInstance));
    const size_t base = size_t(first) * sizeof(MeshInstance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(
            3 + c, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(base + offsetof(MeshInstance, model) + c * 4 * sizeof(float)));
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, emission)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offsetof(MeshInstance, params)));
}

bool MeshPass::DrawsWater(const vx::Camera& camera)
{
    return !camera.orthographic && camera.CompareTag("MainCamera") &&
           (camera.clearFlags == vx::CameraClearFlags::SolidColor ||
            camera.clearFlags == vx::CameraClearFlags::Skybox);
}

void MeshBatch::Clear()
{
    instances.clear();
    spheres.clear();
    opaqueRuns.clear();
    outlineRuns.clear();
    translucentRuns.clear();
    halos.clear();
}

void MeshPass::UploadInstances(const std::vector<MeshInstance>& instances)
{
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    size_t bytes = instances.size() * sizeof(MeshInstance);
    if (bytes > instanceCapacity) {
        instanceCapacity = std::max(bytes * 3 / 2, size_t(64 * sizeof(MeshInstance)));
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
}

void MeshPass::UploadSpheres(const std::vector<SphereRecord>& spheres)
{
    const int count = int(spheres.size());
    if (count > sphereCapacity) {
        // Grows by half again; the buffers are specified anew, whole, below.
        sphereCapacity = std::max(count * 3 / 2, 256);
        sphereVertices.resize(size_t(sphereCapacity) * 4);
        sphereBufferStale = true;
    }
    // Each record goes to its quad's four corners; the span that differs from what the buffer
    // holds is the one upload.
    size_t dirtyFirst = 0, dirtyEnd = 0;
    for (size_t i = 0; i < size_t(count); ++i) {
        SphereRecord* v = sphereVertices.data() + i * 4;
        if (std::memcmp(v, &spheres[i], sizeof(SphereRecord)) == 0) continue;
        for (int k = 0; k < 4; ++k)
            v[k] = spheres[i];
        if (dirtyFirst >= dirtyEnd) dirtyFirst = i * 4;
        dirtyEnd = i * 4 + 4;
    }
    if (sphereBufferStale && sphereCapacity > 0) {
        // The quads' indices are fixed, so they are written only when the capacity grows.
        indexScratch.resize(size_t(sphereCapacity) * 6);
        const uint32_t corners[6] = {0, 2, 1, 0, 3, 2}; // the quad mesh's triangles
        for (size_t s = 0; s < size_t(sphereCapacity); ++s)
            for (size_t k = 0; k < 6; ++k)
                indexScratch[s * 6 + k] = uint32_t(s * 4) + corners[k];
        glBindVertexArray(sphereVao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sphereIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indexScratch.size() * sizeof(uint32_t)),
                     indexScratch.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        indexScratch.clear();
        indexScratch.shrink_to_fit();
        glBindBuffer(GL_ARRAY_BUFFER, sphereBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(sphereVertices.size() * sizeof(SphereRecord)),
                     sphereVertices.data(), GL_DYNAMIC_DRAW);
        sphereBufferStale = false;
    } else if (dirtyFirst < dirtyEnd) {
        // One call for the span of changed spheres: in a moving scene that is nearly all of
        // them, and splitting it would cost the driver more calls than bytes saved.
        glBindBuffer(GL_ARRAY_BUFFER, sphereBuffer);
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(dirtyFirst * sizeof(SphereRecord)),
                        GLsizeiptr((dirtyEnd - dirtyFirst) * sizeof(SphereRecord)),
                        sphereVertices.data() + dirtyFirst);
    }
}

void MeshPass::SetUniforms(const Shader& program, const CameraView& view, int mode) const
{
    program.Use();
    glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE, view.viewProj.data());
    glUniform2f(program.Uniform("uViewport"), float(view.viewportWidth), float(view.viewportHeight));
    glUniform3f(program.Uniform("uCamera"), view.position.x, view.position.y, view.position.z);
    glUniform3f(program.Uniform("uForward"), view.forward.x, view.forward.y, view.forward.z);
    glUniform3f(program.Uniform("uBackground"), view.background.r, view.background.g, view.background.b);
    glUniform1f(program.Uniform("uTime"), view.time);
    glUniform1f(program.Uniform("uPixelWorld"), view.pixelWorld);
    glUniform1i(program.Uniform("uOrtho"), view.orthographic ? 1 : 0);
    glUniform1i(program.Uniform("uMode"), mode);
    glUniform1i(program.Uniform("uPattern"), 0);
}

void MeshPass::DrawRuns(const std::vector<MeshRun>& runs, const CameraView& view, int mode)
{
    const Shader* bound = nullptr;
    for (const MeshRun& r : runs) {
        if (r.count <= 0) continue;
        const Shader& program = r.impostor ? sphereShader : shader;
        if (bound != &program) {
            SetUniforms(program, view, mode);
            bound = &program;
        }
        if (r.impostor) {
            glDisable(GL_CULL_FACE);
            glBindVertexArray(sphereVao);
            // The range spares the driver a scan of the indices for their bounds.
            glDrawRangeElements(GL_TRIANGLES, GLuint(r.first * 4), GLuint((r.first + r.count) * 4 - 1),
                                r.count * 6, GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(size_t(r.first) * 6 * sizeof(uint32_t)));
        } else {
            const GpuMesh& m = meshes[size_t(r.mesh) < meshes.size() ? size_t(r.mesh) : 1];
            if (m.closed) {
                glEnable(GL_CULL_FACE);
                glCullFace(mode == 1 ? GL_FRONT : GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
            glUniform1i(program.Uniform("uPattern"), mode == 1 ? 0 : r.pattern);
            PointInstances(m, r.first);
            glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_SHORT, nullptr, r.count);
        }
        FrameDrawStats().drawCalls++;
        FrameDrawStats().instances += r.count;
    }
    glBindVertexArray(0);
}

// A run is contiguous in its record array and extends while mesh, pattern and the impostor
// choice stay the same; each list is filled in one pass over the renderers.
void MeshPass::Append(MeshBatch& batch, std::vector<MeshRun>& runs, vx::MeshKind mesh, int pattern,
                      bool impostor, const vx::Matrix4x4& world, const vx::Color& color,
                      const vx::Color& emission, float outlineWidth) const
{
    const float* m = world.m;
    int index;
    if (impostor) {
        SphereRecord& s = batch.spheres.emplace_back();
        // Centre and radius: the radius the vertex stage used to derive from the axes, in the
        // same float operations, so the picture does not change.
        s.attributes[0][0] = m[12];
        s.attributes[0][1] = m[13];
        s.attributes[0][2] = m[14];
        const float x = AxisLength(world, 0), y = AxisLength(world, 1), z = AxisLength(world, 2);
        s.attributes[0][3] = 0.5f * std::max(x, std::max(y, z));
        CopyColor(s.attributes[1], color);
        CopyColor(s.attributes[2], emission);
        s.attributes[2][3] = outlineWidth;
        index = int(batch.spheres.size()) - 1;
    } else {
        MeshInstance& in = batch.instances.emplace_back();
        std::copy(m, m + 16, in.model);
        CopyColor(in.color, color);
        CopyColor(in.emission, emission);
        in.params[0] = outlineWidth;
        in.params[1] = in.params[2] = in.params[3] = 0;
        index = int(batch.instances.size()) - 1;
    }
    if (!runs.empty() && runs.back().mesh == mesh && runs.back().pattern == pattern &&
        runs.back().impostor == impostor && runs.back().first + runs.back().count == index)
        runs.back().count++;
    else
        runs.push_back({mesh, pattern, impostor, index, 1});
}

int MeshPass::Gather(const vx::RenderSystem& system, int layerMask, const CameraView& view, MeshBatch& batch)
{
    batch.Clear();
    if (!shader.id()) return 0;
    int drawn = 0;
    auto append = [this, &batch](std::vector<MeshRun>& runs, vx::MeshKind mesh, int pattern, bool impostor,
                                 const vx::Matrix4x4& world, const vx::Color& color,
                                 const vx::Color& emission, float outlineWidth) {
        Append(batch, runs, mesh, pattern, impostor, world, color, emission, outlineWidth);
    };

    // One pass over the renderers reads the cached world matrices and the materials in place
    // and writes the opaque records and the halos while they are at hand; the few
    // translucent or outlined renderers are kept for the passes after the water.
    //
    // The pass also checks that each renderer still has the group it is filed under, while
    // its fields are at hand: when one has changed mesh or material key, the render system
    // regroups and the pass starts over, so a frame with no change reads each renderer once.
    const Frustum frustum(view.viewProj);
    const std::vector<vx::DrawEntry>* orderList = &system.DrawOrderUnchecked();
    for (bool checked = false;; checked = true) {
        batch.Clear();
        items.clear();
        waters.clear();
        drawn = 0;
        const std::vector<vx::DrawEntry>& order = *orderList;
        if (scalesRevision != system.DrawOrderRevision() || scales.size() != order.size()) {
            scales.assign(order.size(), AxisScale{});
            scalesRevision = system.DrawOrderRevision();
        }
        const size_t count = order.size();
        bool regroup = false;
        for (size_t i = 0; i < count; ++i) {
            // The renderers, objects and transforms lie wherever they were allocated: asking for
            // them a few entries ahead lets those loads overlap.
            if (i + kPrefetchAhead < count) {
                const vx::DrawEntry& next = order[i + kPrefetchAhead];
                Prefetch(next.renderer);
                Prefetch(next.object);
                Prefetch(next.transform);
            }
            const vx::DrawEntry& entry = order[i];
            const vx::MeshRenderer* r = entry.renderer;
            if (!checked && !system.InDrawGroup(entry)) {
                regroup = true;
                break;
            }
            if (((unsigned(layerMask) >> unsigned(entry.object->layer())) & 1u) == 0) continue;
            ++drawn;
            const vx::Material& m = r->drawnMaterial();
            AxisScale& scale = scales[i];
            const uint32_t version = entry.transform->version();
            const vx::PoseBuffer* poses = entry.transform->poseBuffer();
            const uint32_t poseIndex = poses ? entry.transform->poseIndex() : 0;
            const bool meshScaled = r->meshScale != vx::Vector3::one();
            const bool moved = !scale.known || scale.version != version || scale.poses != poses ||
                               scale.poseIndex != poseIndex || scale.meshScale != r->meshScale;
            // A body part's pose is read straight from its buffer (the same matrix the
            // transform would build from it), and only when it moved. A renderer's drawn scale
            // (a pulse or a shrink) multiplies in after the object's own.
            if (poses && moved)
                scale.poseMatrix = vx::Matrix4x4::TRS(poses->positions()[poseIndex], poses->rotations()[poseIndex],
                                                      vx::Vector3::Scale(poses->scales()[poseIndex], r->meshScale));
            else if (meshScaled && (moved || !poses))
                scale.poseMatrix = entry.transform->localToWorldMatrix() * vx::Matrix4x4::Scale(r->meshScale);
            const vx::Matrix4x4& world =
                poses || meshScaled ? scale.poseMatrix : entry.transform->localToWorldMatrix();
            if (moved) {
                const float a = AxisLength(world, 0), b = AxisLength(world, 1), c = AxisLength(world, 2);
                scale.version = version;
                scale.poses = poses;
                scale.poseIndex = poseIndex;
                scale.meshScale = r->meshScale;
                scale.hi = std::max({a, b, c});
                scale.lo = std::min({a, b, c});
                scale.known = true;
            }
            const float lo = scale.lo, hi = scale.hi;
            // A sphere the impostor can stand in for: scaled the same on every axis (within 2 %).
            const bool impostor = r->mesh == vx::MeshKind::Sphere && m.pattern == 0 && m.texture.empty() &&
                                  hi > 0 && lo >= hi * 0.98f;

            // Bounds: an impostor's quad stays within 1.8 radii of its centre once the camera is
            // two radii away (nearer, it is never skipped); a mesh within its farthest vertex.
            // Outlines grow by their width in pixels, measured at the object's depth.
            const float* center = world.m + 12;
            const float depth = view.orthographic
                                    ? 1.0f
                                    : std::max((center[0] - view.position.x) * view.forward.x +
                                                   (center[1] - view.position.y) * view.forward.y +
                                                   (center[2] - view.position.z) * view.forward.z,
                                               0.0f);
            const GpuMesh& mesh = meshes[size_t(r->mesh) < meshes.size() ? size_t(r->mesh) : 1];
            const vx::Vector3 toCamera(center[0] - view.position.x, center[1] - view.position.y,
                                       center[2] - view.position.z);
            auto seenWithin = [&](float bound) {
                if (impostor && !view.orthographic && toCamera.sqrMagnitude() <= bound * bound) return true;
                return !frustum.Outside(center, bound);
            };
            const float bound = impostor ? hi : mesh.radius * hi * 1.1f;
            const bool seen = seenWithin(bound);
            const bool outlineSeen =
                r->outline && r->outlineWidth > 0 &&
                seenWithin(bound + 4 * r->outlineWidth * view.pixelWorld * (depth + bound));

            // Water waits for the ground (below); only world cameras show it.
            if (m.pattern == kWaterPattern) {
                if (view.water && seen) waters.push_back({&world, &m});
                continue;
            }
            const bool opaque = m.color.a >= 0.999f;
            if (opaque && seen) {
                append(batch.opaqueRuns, r->mesh, m.pattern, impostor, world, m.color, m.emissionColor, 0);
                if (m.pattern > 0 && !impostor) {
                    batch.instances.back().params[1] = m.textureTiling.x;
                    batch.instances.back().params[2] = m.textureTiling.y;
                }
            }
            if ((!opaque && seen) || outlineSeen)
                items.push_back({r, &m, &world, impostor, seen, outlineSeen});

            const vx::Color& e = m.emissionColor;
            float lum = e.r * 0.3f + e.g * 0.59f + e.b * 0.11f;
            if (m.glow <= 0 && lum < 0.05f) continue;
            const float radius = hi * (0.9f + 0.4f * std::max(m.glow, 0.5f));
            // The halo's corners are 1.42 radii from its centre.
            if (frustum.Outside(center, radius * 1.5f)) continue;
            float strength = m.glow > 0 ? std::min(m.glow, 1.5f) * 0.6f : lum * 0.35f;
            const vx::Color& tint = lum >= 0.05f ? e : m.color;
            batch.halos.push_back(
                {{center[0], center[1], center[2]}, radius, {tint.r, tint.g, tint.b, strength}});
        }
        if (!regroup) break;
        orderList = &system.DrawOrder();
    }

    // After the ground, so the depth test skips the water wherever the arena covers it.
    for (const Water& w : waters)
        append(batch.opaqueRuns, vx::MeshKind::Disc, kWaterPattern, false, *w.world, w.material->color,
               vx::Color(), 0);
    for (const Item& item : items)
        if (item.seen && item.material->color.a < 0.999f && item.material->color.a > 0.001f)
            append(batch.translucentRuns, item.renderer->mesh, item.material->pattern, item.impostor,
                   *item.world, item.material->color, item.material->emissionColor, 0);
    for (const Item& item : items)
        if (item.outlineSeen)
            append(batch.outlineRuns, item.renderer->mesh, 0, item.impostor, *item.world,
                   item.renderer->outlineColor, item.material->emissionColor, item.renderer->outlineWidth);

    return drawn;
}

void MeshPass::Submit(const MeshBatch& batch, const CameraView& view)
{
    if (!shader.id()) return;
    UploadInstances(batch.instances);
    UploadSpheres(batch.spheres);

    // The engine's world is left-handed and its view matrix mirrors z, so outward faces
    // wind clockwise on screen.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    DrawRuns(batch.outlineRuns, view, 1);
    DrawRuns(batch.opaqueRuns, view, 0);

    halos.Draw(batch.halos, view.viewProj, view.right, view.up, true);

    if (!batch.translucentRuns.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDepthMask(GL_FALSE);
        DrawRuns(batch.translucentRuns, view, 0);
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

} // namespace vexlo::render
