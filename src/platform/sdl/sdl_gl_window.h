// A window with a current OpenGL ES 3.0 context (depth 24, multisampled when the driver can).
// Needs a started SdlVideo.
//
//   platform::SdlGlWindow::Options o; o.width = 540; o.height = 960;
//   auto window = platform::SdlGlWindow::Create(o, error);
//   int w, h; window->DrawableSize(w, h);   // pixels, more than points on dense screens
//   ... draw ...; window->Swap();
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace platform {

class SdlGlWindow {
 public:
  static constexpr float DEFAULT_DPI = 160;

  struct Options {
    int width = 540;  // points
    int height = 960;
    std::string title;  // the caption: the product's name, from the app
    bool visible = true;
    bool resizable = true;
    int samples = 4;  // multisampling; falls back to none when refused
    bool vsync = true;
  };

  static std::unique_ptr<SdlGlWindow> Create(const Options& options, std::string& error);
  SdlGlWindow(const SdlGlWindow&) = delete;
  SdlGlWindow& operator=(const SdlGlWindow&) = delete;
  ~SdlGlWindow();

  void DrawableSize(int& width, int& height) const;
  // Dots per inch of the window's display, counted in drawable pixels; 160 when unknown.
  float DrawableDpi() const;
  std::uint32_t Id() const;
  void Swap();
  // The whole screen and back (the desktop's full-screen mode, keeping its resolution).
  void ToggleFullScreen();

 private:
  SdlGlWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace platform
