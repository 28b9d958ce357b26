/*
 * Init records the vertex layout once in a vertex array, so Draw only has to refill the instance
 * buffer and issue one instanced call.
 */
#include "app/render/instanced_quads.h"

namespace vexlo::render {

InstancedQuads::~InstancedQuads()
{
    // Null means GL was never loaded, so no objects exist to delete.
    if (!glDeleteBuffers) return;
    if (cornerBuffer) glDeleteBuffers(1, &cornerBuffer);
    if (instanceBuffer) glDeleteBuffers(1, &instanceBuffer);
    if (vao) glDeleteVertexArrays(1, &vao);
}

void InstancedQuads::Init(const float (&corners)[8], size_t recordSize, std::initializer_list<size_t> vec4Offsets)
{
    stride = recordSize;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &cornerBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    GLuint attribute = 1;
    for (size_t offset : vec4Offsets) {
        glEnableVertexAttribArray(attribute);
        // Ties the attribute to the buffer bound now; Draw may later reallocate that buffer's
        // storage without setting the pointers again, because its name stays the same.
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(attribute, 1);
        ++attribute;
    }
    glBindVertexArray(0);
}

void InstancedQuads::Draw(const void* records, size_t count)
{
    if (!vao || count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const size_t bytes = count * stride;
    if (bytes > capacity) {
        // Doubling spares a reallocation each time the count creeps up: 100 records of 48 bytes
        // need 4800 bytes and get 9600, enough for 200.
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), records);
    glBindVertexArray(vao);
    glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, GLsizei(count));
    glBindVertexArray(0);
}

} // namespace vexlo::render
