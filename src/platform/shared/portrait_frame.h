// Where the game's portrait screen sits inside a window or canvas of any shape. The layout is
// made for tall screens; on a wider target (a landscape window, a tablet on its side, a desktop
// browser) the game gets a centred frame no wider than MAX_ASPECT and the renderer's clear
// fills the bands beside it with the scene's background. A phone on its side is too low for
// that: where the frame would make the game's smallest control narrower than MIN_CONTROL_MM
// on a target wider than SIDEWAYS_ASPECT, the game gets the whole target and lays itself out
// sideways (engine::Screen::Sideways).
//
//   auto frame = platform::PortraitFrame::Fit(drawableWidth, drawableHeight, drawableDpi);
//   engine.screen().width = frame.width; engine.screen().height = frame.height;
//   renderer.SetViewportOrigin(frame.x, frame.y);
//   glm::vec2 p = frame.FromWindow(0.5f, 0.5f);   // a pointer at the window's centre
#pragma once
#include <glm/vec2.hpp>

namespace platform {

struct PortraitFrame {
  // Width over height at which the layout stops widening (a 3:4 tablet still fills the target).
  static constexpr float MAX_ASPECT = 3.0f / 4.0f;
  // Targets wider than this may go without the frame.
  static constexpr float SIDEWAYS_ASPECT = 4.0f / 3.0f;
  // The game's smallest control, in canvas units of its 1080 x 1920 reference, and the least
  // it may measure across on the glass (a fingertip).
  static constexpr float SMALLEST_CONTROL = 150;
  static constexpr float MIN_CONTROL_MM = 9;

  int targetWidth = 0;  // the whole drawable, pixels
  int targetHeight = 0;
  int x = 0;  // the frame's bottom-left corner inside the target
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PortraitFrame&, const PortraitFrame&) = default;

  // dpi: the target's dots per inch; 0 keeps the frame on every shape.
  static PortraitFrame Fit(int targetWidth, int targetHeight, float dpi = 0);

  // A point in normalised target coordinates (0..1, y down, as windows and pages give them)
  // in frame pixels with the origin at the bottom-left, clamped onto the frame so a drag past
  // its edge stays on the screen.
  glm::vec2 FromWindow(float x, float y) const;
  // Whether that point lies on the frame rather than in a band beside it.
  bool Holds(float x, float y) const;
};

}  // namespace platform
