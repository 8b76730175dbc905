/*
 * Compiles two shaders and links them into a program the object owns. Any failure prints the
 * driver's log and aborts, so a constructed GlProgram has linked successfully.
 */
#include "render/detail/gl_program.h"

#include <cstdio>
#include <cstdlib>

namespace render::detail {

namespace {

GLuint Compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    // Zeroed, so an empty log still prints as a valid string; longer logs are cut to fit.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "[error] render: shader does not compile: %s\n", log);
    std::abort();
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them when the program goes, so
  // the destructor has just the program to delete.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    std::fprintf(stderr, "[error] render: program does not link: %s\n", log);
    std::abort();
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace render::detail
