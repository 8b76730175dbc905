// Where the game's portrait screen sits inside a window or canvas of any shape. The layout is
// made for tall screens; on a wider target (a landscape window, a rotated phone, a desktop
// browser) the game gets a centred frame no wider than MAX_ASPECT and the renderer's clear
// fills the bands beside it with the scene's background.
//
//   auto frame = platform::PortraitFrame::Fit(drawableWidth, drawableHeight);
//   engine.screen().width = frame.width; engine.screen().height = frame.height;
//   renderer.SetViewportOrigin(frame.x, frame.y);
//   glm::vec2 p = frame.FromWindow(0.5f, 0.5f);   // a pointer at the window's centre
#pragma once
#include <glm/vec2.hpp>

namespace platform {

struct PortraitFrame {
  // Width over height at which the layout stops widening (a 3:4 tablet still fills the target).
  static constexpr float MAX_ASPECT = 3.0f / 4.0f;

  int targetWidth = 0;  // the whole drawable, pixels
  int targetHeight = 0;
  int x = 0;  // the frame's bottom-left corner inside the target
  int y = 0;
  int width = 0;
  int height = 0;

  static PortraitFrame Fit(int targetWidth, int targetHeight);

  // A point in normalised target coordinates (0..1, y down, as windows and pages give them)
  // in frame pixels with the origin at the bottom-left, clamped onto the frame so a drag past
  // its edge stays on the screen.
  glm::vec2 FromWindow(float x, float y) const;
  // Whether that point lies on the frame rather than in a band beside it.
  bool Holds(float x, float y) const;
};

}  // namespace platform
