// A GL buffer refilled every frame. It keeps its storage and only grows, so steady frames
// allocate nothing.
#pragma once
#include <cstddef>

#include <GLES3/gl3.h>

namespace render::detail {

class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target);
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;
  ~StreamBuffer();

  GLuint Id() const { return buffer_; }
  // Binds the buffer and replaces its first `bytes` bytes.
  void Upload(const void* data, std::size_t bytes);

 private:
  GLenum target_;
  GLuint buffer_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace render::detail
