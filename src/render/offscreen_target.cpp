/*
 * Builds a colour and depth framebuffer to draw into and copies its picture to memory. With
 * multisampling a second, single-sampled framebuffer is added, because glReadPixels cannot read a
 * multisampled one; ReadPixels first resolves into it. Without multisampling both names refer to
 * the same framebuffer, and comparing them is how the other methods tell the two cases apart. A
 * current GL context is needed from construction to destruction.
 */
#include "render/offscreen_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace render {

OffscreenTarget::OffscreenTarget(int width, int height, int samples) : width_(width), height_(height) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // With a driver limit of 4, a request for 8 becomes 4 and a negative one becomes 0, which means
  // single-sampled storage.
  samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));
  // Three names are made in either case; the third gets storage only when there is something to
  // resolve.
  glGenRenderbuffers(3, renderbuffers_);
  glGenFramebuffers(1, &drawFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
  complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  resolveFramebuffer_ = drawFramebuffer_;
  if (samples_ > 0) {
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[2]);
    // Both framebuffers must be complete, as drawing uses the first and reading the second.
    complete_ = complete_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

OffscreenTarget::~OffscreenTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // When the two names are equal, the next line deletes the framebuffer.
  if (resolveFramebuffer_ != drawFramebuffer_) glDeleteFramebuffers(1, &resolveFramebuffer_);
  glDeleteFramebuffers(1, &drawFramebuffer_);
  glDeleteRenderbuffers(3, renderbuffers_);
}

void OffscreenTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  glViewport(0, 0, width_, height_);
}

void OffscreenTarget::ReadPixels(std::vector<std::uint8_t>& rgba) const {
  if (resolveFramebuffer_ != drawFramebuffer_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // Source and target rectangles are identical because GLES 3.0 does not let a multisample
    // resolve scale or move the picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
  rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // Reading moved the bindings; this puts the draw framebuffer back so that drawing can go on.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
}

}  // namespace render
