#pragma once
// Shader: one GL program built from a vertex and a fragment body written once for both
// context kinds; Build() puts the "#version 300 es" or "#version 330 core" header in front.

#include "app/render/gl_api.h"

#include <string>

namespace vexlo::render {

class Shader
{
public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    /// Compiles and links; false with the compiler's log in `error` (named after `label`).
    bool Build(const char* label, const char* vertexBody, const char* fragmentBody, bool es,
               std::string& error);

    void Use() const { glUseProgram(program); }
    /// -1 for a uniform the program does not have (GL then ignores the set).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }
    GLuint id() const { return program; }

private:
    GLuint program = 0;
};

} // namespace vexlo::render
