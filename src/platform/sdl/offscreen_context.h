// A current GLES 3 context with no display: SDL's offscreen driver (EGL on Mesa) and a hidden
// window that only carries the context. Draw into a render::OffscreenTarget.
//
//   std::string error;
//   auto gl = platform::OffscreenContext::Create(error);
//   if (!gl) GTEST_SKIP() << error;          // no EGL / no Mesa on this machine
//   render::OffscreenTarget target(1080, 1920);
#pragma once
#include <memory>
#include <string>

#include "platform/sdl/sdl_gl_window.h"
#include "platform/sdl/sdl_video.h"

namespace platform {

class OffscreenContext {
 public:
  static constexpr int WINDOW_SIDE = 64;  // the hidden window's size; targets have their own

  static std::unique_ptr<OffscreenContext> Create(std::string& error);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  OffscreenContext() = default;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<SdlGlWindow> window_;  // goes before the video it lives in
};

}  // namespace platform
