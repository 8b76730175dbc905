#include "platform/shared/portrait_frame.h"

#include <gtest/gtest.h>

namespace {

using platform::PortraitFrame;

TEST(PortraitFrame, TallTargetsAreFilledAndWideOnesGetACentredFrame) {
  struct Case {
    int width, height;
    int x, frameWidth;
  } cases[] = {
      {540, 960, 0, 540},     // the window's own portrait shape
      {390, 844, 0, 390},     // a phone, narrower than the reference
      {720, 960, 0, 720},     // exactly the widest portrait shape
      {1920, 1080, 555, 810}, // landscape: a frame of 810 x 1080 in the middle
      {1000, 1000, 125, 750}, // square
      {0, 0, 0, 0},           // a minimised window
  };
  for (const Case& c : cases) {
    PortraitFrame f = PortraitFrame::Fit(c.width, c.height);
    EXPECT_EQ(f.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(f.width, c.frameWidth) << c.width << "x" << c.height;
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.height, c.height);
  }
}

// Drawable pixels and dots per inch: the CSS size times the device's pixel ratio, at 160 CSS
// px to the inch on touch screens and 96 on desktops.
TEST(PortraitFrame, APhoneOnItsSideGetsTheWholeScreenWhereTheFrameWouldMakeControlsTooSmall) {
  struct Case {
    const char* what;
    int width, height;
    float dpi;
    bool framed;
  } cases[] = {
      {"844 x 390 phone at 3x", 2532, 1170, 480, false},  // frame controls: 4.8 mm
      {"915 x 412 phone at 2.625x", 2402, 1082, 420, false},
      {"640 x 360 phone at 2x", 1280, 720, 320, false},
      {"1180 x 820 tablet at 2x", 2360, 1640, 320, true},  // 10.2 mm in the frame
      {"900 x 500 desktop window", 900, 500, 96, true},
      {"1920 x 1080 desktop", 1920, 1080, 96, true},
      {"4:3 phone sideways, not wider than 4:3", 1600, 1200, 480, true},
      {"no density known", 2532, 1170, 0, true},
  };
  for (const Case& c : cases) {
    const PortraitFrame f = PortraitFrame::Fit(c.width, c.height, c.dpi);
    EXPECT_EQ(f.width < c.width, c.framed) << c.what;
    if (!c.framed) {
      EXPECT_EQ(f.x, 0) << c.what;
      EXPECT_EQ(f.width, c.width) << c.what;
    }
  }
}

TEST(PortraitFrame, WindowPointsBecomeFramePixelsFromTheBottomLeft) {
  struct Case {
    int width, height;
    float x, y;
    glm::vec2 pixels;
    bool held;
  } cases[] = {
      {540, 960, 0, 0, {0, 960}, true},         // top-left of a portrait window
      {540, 960, 1, 1, {540, 0}, true},         // bottom-right
      {540, 960, 0.5f, 0.25f, {270, 720}, true},
      {540, 960, -0.2f, 1.4f, {0, 0}, false},   // a drag past the edge stays on the screen
      {1920, 1080, 0.5f, 0.5f, {405, 540}, true},
      {1920, 1080, 0.1f, 0.5f, {0, 540}, false},    // the left band clamps to the frame's edge
      {1920, 1080, 0.95f, 0.0f, {810, 1080}, false},
  };
  for (const Case& c : cases) {
    PortraitFrame f = PortraitFrame::Fit(c.width, c.height);
    glm::vec2 p = f.FromWindow(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.pixels.x) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(p.y, c.pixels.y) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
    EXPECT_EQ(f.Holds(c.x, c.y), c.held) << c.width << "x" << c.height << " at " << c.x << "," << c.y;
  }
}

}  // namespace
