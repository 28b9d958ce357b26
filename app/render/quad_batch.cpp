/*
 * Expands per-quad records into indexed triangles: Init fixes the vertex layout, Grow sizes the
 * storage and writes the indices, and Draw copies each record four times and issues one call. The
 * CPU vector and both GL buffers share one capacity, so they are resized together in Grow. Init
 * has to run first with a context current; before that Draw returns without touching GL.
 */
#include "app/render/quad_batch.h"

#include <algorithm>
#include <cstring>

namespace vexlo::render {

QuadBatch::~QuadBatch()
{
    if (!glDeleteBuffers) return;
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    if (vao) glDeleteVertexArrays(1, &vao);
}

void QuadBatch::Init(const float (&quadCorners)[8], size_t size, std::initializer_list<size_t> vec4Offsets)
{
    std::copy(quadCorners, quadCorners + 8, corners);
    recordSize = size;
    stride = 2 * sizeof(float) + size;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, GLsizei(stride), nullptr);
    GLuint attribute = 1;
    for (size_t offset : vec4Offsets) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<const void*>(2 * sizeof(float) + offset));
        ++attribute;
    }
    glBindVertexArray(0);
}

void QuadBatch::Grow(size_t quads)
{
    // Reserving half as much again keeps a slowly rising count from reallocating on each call: 100
    // quads reserve 150, while 10 get the floor of 64.
    capacity = std::max(quads * 3 / 2, size_t(64));
    vertices.resize(capacity * 4 * stride);
    // The fan's two triangles, (0, 1, 2) and (0, 2, 3), for every quad; fixed, so written here.
    std::vector<uint32_t> indices(capacity * 6);
    const uint32_t fan[6] = {0, 1, 2, 0, 2, 3};
    for (size_t q = 0; q < capacity; ++q)
        for (size_t k = 0; k < 6; ++k)
            indices[q * 6 + k] = uint32_t(q * 4) + fan[k];
    // The element buffer binding is part of the vertex array's state, so the array is bound before
    // the buffer and released afterwards.
    glBindVertexArray(vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), nullptr, GL_STREAM_DRAW);
}

void QuadBatch::Draw(const void* records, size_t count)
{
    if (!vao || count == 0) return;
    if (count > capacity) Grow(count);
    const auto* record = static_cast<const unsigned char*>(records);
    unsigned char* out = vertices.data();
    for (size_t q = 0; q < count; ++q, record += recordSize)
        for (int k = 0; k < 4; ++k, out += stride) {
            std::memcpy(out, corners + 2 * k, 2 * sizeof(float));
            std::memcpy(out + 2 * sizeof(float), record, recordSize);
        }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(count * 4 * stride), vertices.data());
    glBindVertexArray(vao);
    // Three quads use vertices 0 to 11 and 18 indices; spare capacity behind them is neither
    // uploaded nor drawn.
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(count * 4 - 1), GLsizei(count * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace vexlo::render
