/*
 * Compiles a vertex and a fragment source, links them into one program and reports failure as
 * text, with an empty string for success. The two stages share one error string, which also
 * decides whether the link log is asked for.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

namespace velkrin {
namespace {

std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL reports length 0 when there is no log. One zeroed character still gives a terminated,
    // empty string to return.
    std::vector<char> text(size_t(std::max(length, 1)));
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) error = infoLog(shader, false);
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    // The test lets a program that was never built go away without a GL call.
    if (id_) glDeleteProgram(id_);
}

std::string GlProgram::build(const char* name, const char* vertexSource,
                             const char* fragmentSource) {
    std::string error;
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // The shaders are still attached, so this only marks them; GL frees them along with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    // A failed compile makes the link fail too, so the link log is read only when no stage has
    // reported an error.
    if (error.empty() && !ok) error = infoLog(id_, true);
    return error.empty() ? error : std::string(name) + " shader: " + error;
}

}  // namespace velkrin
