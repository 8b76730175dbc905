// A linked GLSL ES 3.00 program. A shader that fails to compile is a bug in this folder: the
// log goes to stderr and the process stops.
#pragma once
#include <GLES3/gl3.h>

namespace render::detail {

class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  GLuint Id() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace render::detail
