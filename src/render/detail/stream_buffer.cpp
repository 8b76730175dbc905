/*
 * Owns one GL buffer object and refills it from its start, taking new storage when the data
 * outgrows the old.
 */
#include "render/detail/stream_buffer.h"

#include <algorithm>

namespace render::detail {

StreamBuffer::StreamBuffer(GLenum target) : target_(target) { glGenBuffers(1, &buffer_); }

StreamBuffer::~StreamBuffer() { glDeleteBuffers(1, &buffer_); }

void StreamBuffer::Upload(const void* data, std::size_t bytes) {
  glBindBuffer(target_, buffer_);
  if (bytes > capacity_) {
    // Half as much again leaves room to grow: 100000 bytes reserve 150000, while 10 bytes reserve
    // the 65536 minimum.
    capacity_ = std::max<std::size_t>(bytes + bytes / 2, 64 * 1024);
    glBufferData(target_, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace render::detail
