#pragma once
#include <string>

#include "platform/render/gl/Gl.h"

namespace velkrin {

/// A linked GLSL program. Uniform locations are looked up once by the passes that use it.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure returns the compiler's message.
    std::string build(const char* name, const char* vertexSource, const char* fragmentSource);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace velkrin
