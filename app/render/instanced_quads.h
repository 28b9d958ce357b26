#pragma once
// InstancedQuads: a four-corner fan drawn once per instance record — the vertex array, its
// static corner buffer and a growing stream buffer of instances. Billboards and the UI pass
// differ only in their corners, records and shaders.

#include "app/render/gl_api.h"

#include <cstddef>
#include <initializer_list>

namespace vexlo::render {

class InstancedQuads {
public:
    InstancedQuads() = default;
    ~InstancedQuads();
    InstancedQuads(const InstancedQuads&) = delete;
    InstancedQuads& operator=(const InstancedQuads&) = delete;

    /// Corner positions (x, y pairs) go to attribute 0; each offset is a vec4 field of the
    /// instance record, bound to attributes 1, 2, ... in order.
    void Init(const float (&corners)[8], size_t recordSize, std::initializer_list<size_t> vec4Offsets);
    bool ready() const { return vao != 0; }

    /// Copies `count` records into the stream buffer (growing it when needed) and draws them.
    void Draw(const void* records, size_t count);

private:
    GLuint vao = 0;
    GLuint cornerBuffer = 0;
    GLuint instanceBuffer = 0;
    size_t capacity = 0;
    size_t stride = 0;
};

} // namespace vexlo::render
