#pragma once
// QuadBatch: many four-corner quads drawn as one list of triangles, each quad's record copied
// to its four corners. A software renderer runs a separate small vertex batch for every
// instance of an instanced draw, so a list costs it far less than one instance per quad.
// Billboards and the UI pass differ only in their corners, records and shaders.

#include "app/render/gl_api.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vexlo::render {

class QuadBatch
{
public:
    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    /// Corner positions (x, y pairs, in fan order) go to attribute 0; each offset is a vec4
    /// field of the record, bound to attributes 1, 2, ... in order.
    void Init(const float (&corners)[8], size_t recordSize, std::initializer_list<size_t> vec4Offsets);
    bool ready() const { return vao != 0; }

    /// Copies `count` records to their quads' corners (growing the buffers when needed) and
    /// draws them in order, as one call.
    void Draw(const void* records, size_t count);

private:
    void Grow(size_t quads);

    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    size_t capacity = 0; // quads the buffers hold
    size_t recordSize = 0;
    size_t stride = 0; // corner, then the record
    float corners[8] = {};
    std::vector<unsigned char> vertices; // reused: no allocation once the batch reached its size
};

} // namespace vexlo::render
