/*
 * Opens an SDL window together with its OpenGL ES 3.0 context and closes both together. Create
 * sets the context attributes before it makes each window, because SDL chooses the window's pixel
 * format from them, and it tries again without multisampling when the first attempt fails. The
 * other methods hand the stored window to SDL, so they rely on Create having succeeded.
 */
#include "platform/sdl/sdl_gl_window.h"

#include <SDL.h>

namespace platform {

namespace {

void SetContextAttributes(int samples) {
  // The attributes are global to SDL and outlast a window, so each attempt starts again from SDL's
  // defaults.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::unique_ptr<SdlGlWindow> SdlGlWindow::Create(const Options& options, std::string& error) {
  std::unique_ptr<SdlGlWindow> w(new SdlGlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  // With samples at 4 the passes use 4, then 0. With samples at 0 a failure on the first pass
  // already ends the search.
  for (int samples : {options.samples, 0}) {
    SetContextAttributes(samples);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (w->window_) w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) break;
    // A failed first attempt leaves its text here even if the second succeeds, so success is told
    // by the returned pointer, not by an empty error.
    error = SDL_GetError();
    // The window cannot be kept for the next attempt: its pixel format was settled with the
    // refused sample count.
    if (w->window_) SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    if (samples == 0) return nullptr;
  }
  if (SDL_GL_MakeCurrent(w->window_, w->context_) != 0) {
    error = SDL_GetError();
    // Dropping w runs the destructor, which frees the context and the window.
    return nullptr;
  }
  // Late swaps tear rather than stall when adaptive vsync is there; plain vsync otherwise.
  if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  if (!options.vsync) SDL_GL_SetSwapInterval(0);
  return w;
}

SdlGlWindow::~SdlGlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlGlWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

float SdlGlWindow::DrawableDpi() const {
  float dpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  // The index is tested first, so a failed display lookup never reaches the DPI query.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = DEFAULT_DPI;
  // Where the drawable is denser than the window (Wayland, macOS) the figure is per point.
  int points = 0, pixels = 0, ignored = 0;
  SDL_GetWindowSize(window_, &points, &ignored);
  SDL_GL_GetDrawableSize(window_, &pixels, &ignored);
  // At 160 dpi, a window 540 points wide with 1080 drawable pixels gives 320. A zero size leaves
  // dpi unscaled and avoids dividing by zero.
  return points > 0 && pixels > 0 ? dpi * static_cast<float>(pixels) / static_cast<float>(points) : dpi;
}

std::uint32_t SdlGlWindow::Id() const { return SDL_GetWindowID(window_); }

void SdlGlWindow::Swap() { SDL_GL_SwapWindow(window_); }

void SdlGlWindow::ToggleFullScreen() {
  // The desktop flag includes the bit of SDL's plain full-screen flag, so this is true in either
  // mode.
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace platform
