/*
 * Compiles a vertex and a fragment body behind the header for the context kind and links them into
 * one program. Build works on local names and replaces the member only after a successful link, so
 * a failed rebuild leaves the earlier program usable. Each failure path deletes the GL objects it
 * made and reports the log to the caller.
 */
#include "app/render/shader.h"

#include <vector>

namespace vexlo::render {

namespace {

const char* kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
const char* kCoreHeader = "#version 330 core\n";

GLuint CompileStage(GLenum stage, const char* header, const char* body, std::string& log)
{
    GLuint shader = glCreateShader(stage);
    // GLSL wants the version directive ahead of other code, so the header is the first of the two
    // strings GL joins.
    const char* parts[2] = {header, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed character is kept, so an absent log still reads as an empty string.
        std::vector<char> text(size_t(length > 1 ? length : 1));
        glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
        log = text.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Shader::~Shader()
{
    if (program && glDeleteProgram) glDeleteProgram(program);
}

bool Shader::Build(const char* label, const char* vertexBody, const char* fragmentBody, bool es,
                   std::string& error)
{
    const char* header = es ? kEsHeader : kCoreHeader;
    std::string log;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, header, vertexBody, log);
    if (!vs) {
        error = std::string(label) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, header, fragmentBody, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(label) + " fragment shader: " + log;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // An attached shader is only marked here and goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> text(1024);
        glGetProgramInfoLog(p, GLsizei(text.size()), nullptr, text.data());
        error = std::string(label) + " link: " + text.data();
        glDeleteProgram(p);
        return false;
    }
    if (program) glDeleteProgram(program);
    program = p;
    return true;
}

} // namespace vexlo::render
