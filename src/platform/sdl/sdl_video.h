// SDL's video subsystem for the life of this object: a real display for the desktop window,
// or the offscreen driver (EGL on Mesa, no display server) for screenshots and tests.
//
//   std::string error;
//   auto video = platform::SdlVideo::Start(platform::SdlVideo::Target::Offscreen, error);
//   if (!video) ...   // error says why
#pragma once
#include <memory>
#include <string>

namespace platform {

class SdlVideo {
 public:
  enum class Target { Display, Offscreen };

  static std::unique_ptr<SdlVideo> Start(Target target, std::string& error);
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();

 private:
  SdlVideo() = default;
  std::string runtimeDir_;  // made by us, removed again
};

}  // namespace platform
