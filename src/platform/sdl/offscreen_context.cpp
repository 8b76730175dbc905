/*
 * Builds a GL context without a display by starting offscreen video and then a hidden window
 * inside it. If either step fails, the half-built object is destroyed on return and error says
 * which step it was.
 */
#include "platform/sdl/offscreen_context.h"

namespace platform {

std::unique_ptr<OffscreenContext> OffscreenContext::Create(std::string& error) {
  std::unique_ptr<OffscreenContext> gl(new OffscreenContext());
  gl->video_ = SdlVideo::Start(SdlVideo::Target::Offscreen, error);
  if (!gl->video_) {
    error = "no offscreen video: " + error;
    return nullptr;
  }
  SdlGlWindow::Options options;
  options.width = options.height = WINDOW_SIDE;
  options.visible = false;
  options.resizable = false;
  options.samples = 0;
  options.vsync = false;
  gl->window_ = SdlGlWindow::Create(options, error);
  if (!gl->window_) {
    error = "no offscreen GLES 3 context: " + error;
    return nullptr;
  }
  return gl;
}

// Resetting the window here keeps it ahead of video_ whatever the member order.
OffscreenContext::~OffscreenContext() { window_.reset(); }

}  // namespace platform
