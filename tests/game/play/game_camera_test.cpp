/*
 * Checks how GameCamera fits, zooms and pans an orthographic camera in a scene that holds nothing
 * else. CameraFixture builds that scene on a headless driver; the tests then call Zoom and
 * HandlePan directly and read the camera's size and position back. A pan needs controlEnabled set
 * first, a zoom does not. Many expected numbers rest on a 1080 x 1920 view, whose fitted size is
 * 23.644445.
 */
#include "game/play/game_camera.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "platform/headless/headless_driver.h"

namespace {

// The scene's builder captures this, so a fixture must stay where it was made. camera and control
// are null until LoadScene runs the builder, and the view is already fitted when it returns.
struct CameraFixture {
  explicit CameraFixture(engine::Screen screen = {}, float preferredSize = 0) : game(Options(screen)) {
    e.RegisterScene("Level", [this, preferredSize](engine::Scene& s) {
      auto& object = s.CreateObject("Main Camera");
      object.transform().localPosition = {-40, 31, 10};
      camera = &object.AddComponent<engine::Camera>();
      control = &object.AddComponent<GameCamera>();
      control->target = camera;
      control->preferredSize = preferredSize;
    });
    game.LoadScene("Level");
  }
  static platform::HeadlessOptions Options(engine::Screen screen) {
    platform::HeadlessOptions options;
    options.screen = screen;
    return options;
  }
  float Size() const { return camera->orthographicSize; }
  glm::vec3 Position() const { return camera->transform().Position(); }

  platform::HeadlessDriver game;
  engine::Engine& e = game.engine();
  engine::Camera* camera = nullptr;
  GameCamera* control = nullptr;
};

TEST(GameCamera, SizesTheViewForTheSameVisibleWidthOnEveryScreen) {
  struct SizeCase {
    engine::Screen screen;
    float preferredSize;
    float size;
  };
  // The size is half the view's height, 0.7 * preferredSize / aspect: 13.3 / 0.5625 = 23.644445 at
  // 1080 x 1920 and 13.3 / 0.45 = 29.555555 at 1080 x 2400. A preferredSize of 0 becomes 19.
  const SizeCase cases[] = {
      {{1080, 1920}, 0, 23.644445f},
      {{720, 1280}, 0, 23.644445f},
      {{1080, 2400}, 0, 29.555555f},
      {{1080, 1920}, 10, 12.444445f},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " size " << c.preferredSize);
    CameraFixture f(c.screen, c.preferredSize);
    EXPECT_FLOAT_EQ(f.Size(), c.size);
    EXPECT_EQ(f.control->preferredSize, c.preferredSize == 0 ? 19 : c.preferredSize);
    const float halfWidth = f.Size() * f.e.screen().Aspect();
    EXPECT_FLOAT_EQ(halfWidth, 0.7f * f.control->preferredSize);
  }
}

TEST(GameCamera, ZoomStaysBetweenHalfAndFullSize) {
  CameraFixture f;
  f.control->Zoom(-1);
  EXPECT_FLOAT_EQ(f.Size(), 23.644445f) << "already fully zoomed out";
  f.control->Zoom(1);
  // One unit of zoom takes 3 off the size.
  EXPECT_FLOAT_EQ(f.Size(), 20.644445f);
  f.control->Zoom(100);
  EXPECT_FLOAT_EQ(f.Size(), 11.822222f);
  f.control->Zoom(-100);
  EXPECT_FLOAT_EQ(f.Size(), 23.644445f);
}

TEST(GameCamera, AScreenChangeFitsAgainWithNewLimitsAndTheZoomAtTheSameShare) {
  CameraFixture f({1080, 1920});
  f.control->Zoom(3);
  // Zoom(3) leaves 23.644445 - 9 = 14.644445, a share of about 0.62, which becomes about 18.3 on
  // the taller screen.
  const float share = f.Size() / 23.644445f;
  f.e.screen() = {1080, 2400, 160};  // 20:9
  f.game.Frames(1);
  EXPECT_FLOAT_EQ(f.Size(), share * 29.555555f);
  f.control->Zoom(-100);
  EXPECT_FLOAT_EQ(f.Size(), 29.555555f) << "zooms out as far as the new fit";
  f.control->Zoom(100);
  EXPECT_FLOAT_EQ(f.Size(), 29.555555f / 2);
  // Without a width or height there is no aspect to fit to, so the last size must stay.
  f.e.screen() = {0, 0, 160};  // a minimised window
  f.game.Frames(1);
  EXPECT_FLOAT_EQ(f.Size(), 29.555555f / 2);
}

TEST(GameCamera, NonFiniteOrHugeZoomAndPanNeverPoisonTheCamera) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct ZoomCase {
    float amount;
    float size;
  };
  // Each row starts from 20.644445, one zoom step in. 3.4e38 is finite but three times it
  // overflows a float, and the size must still end at a limit.
  const ZoomCase zooms[] = {{nan, 20.644445f}, {inf, 20.644445f}, {-inf, 20.644445f},  // ignored
                            {3.4e38f, 11.822222f}, {-3.4e38f, 23.644445f}};
  for (const ZoomCase& c : zooms) {
    SCOPED_TRACE(c.amount);
    CameraFixture f;
    f.control->Zoom(1);
    f.control->Zoom(c.amount);
    EXPECT_FLOAT_EQ(f.Size(), c.size);
  }
  const glm::vec2 moves[] = {{nan, 100}, {100, nan}, {inf, 100}, {100, -inf}, {3.4e38f, 100}};
  for (const glm::vec2 to : moves) {
    SCOPED_TRACE(testing::Message() << to.x << ", " << to.y);
    CameraFixture f;
    f.control->controlEnabled = true;
    f.control->HandlePan({100, 100}, to);
    EXPECT_EQ(f.Position(), glm::vec3(-40, 31, 10));
  }
}

TEST(GameCamera, PanSlidesAlongTheDiagonalInsideTheBox) {
  CameraFixture f;
  f.control->controlEnabled = true;
  // 50 pixels make 1 unit. A pan to the right lowers x and raises z by the same amount, so x + z
  // stays at -30; a fall of 50 in screen y raises the camera by 1.
  f.control->HandlePan({100, 100}, {150, 100});
  EXPECT_FLOAT_EQ(f.Position().x, -41);
  EXPECT_FLOAT_EQ(f.Position().y, 31);
  EXPECT_FLOAT_EQ(f.Position().z, 11);
  f.control->HandlePan({100, 100}, {100, 50});
  EXPECT_FLOAT_EQ(f.Position().y, 32);
}

TEST(GameCamera, PanThatWouldLeaveTheBoxOnEitherAxisIsRefusedWhole) {
  struct PanCase {
    glm::vec2 from;
    glm::vec2 to;
    const char* why;
  };
  // 200 pixels are 4 units, so 31 becomes 27 or 35. In the last two rows one axis alone is out of
  // range, and the other must not move either.
  const PanCase cases[] = {
      {{100, 100}, {100, 300}, "height 27 is below 29"},
      {{100, 300}, {100, 100}, "height 35 is above 33"},
      {{100, 100}, {0, 150}, "height 30 is fine, x -38 is beyond -38.1"},
      {{100, 100}, {300, 50}, "height 32 is fine, x -44 is beyond -43.1"},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.why);
    CameraFixture f;
    f.control->controlEnabled = true;
    f.control->HandlePan(c.from, c.to);
    EXPECT_EQ(f.Position(), glm::vec3(-40, 31, 10));
  }
}

TEST(GameCamera, PanNeedsControlButZoomDoesNot) {
  CameraFixture f;
  f.control->HandlePan({100, 100}, {150, 100});
  EXPECT_EQ(f.Position(), glm::vec3(-40, 31, 10));
  f.control->Zoom(1);
  EXPECT_FLOAT_EQ(f.Size(), 20.644445f);
}

}  // namespace
