/*
 * Runs the showcase scene headlessly for half a second, captures one frame and checks its pixels
 * against the live scene. Positions, colours and the caption's rect come from the scene itself, so
 * the test needs no stored reference image. The background colour is the yardstick for whether
 * something was drawn.
 */
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "game/scenes/showcase_scene.h"
#include "platform/headless/headless_driver.h"
#include "support/pixel_match.h"

namespace {

using test_support::Near;

platform::HeadlessOptions Portrait() {
  platform::HeadlessOptions options;
  options.screen.width = 540;
  options.screen.height = 960;
  return options;
}

TEST(Screenshot, ShowcaseShowsTheBoardTheCharacterAndTheCaptionText) {
  platform::HeadlessDriver game(Portrait());
  game::ShowcaseScene::Register(game.engine());
  game.LoadScene(game::ShowcaseScene::NAME);
  game.Seconds(0.5);
  platform::Screenshot shot = platform::CaptureFrame(game.engine());
  // A machine that cannot render offscreen skips the test, while another capture failure still
  // fails on the next line.
  if (shot.status == platform::Screenshot::Status::NoOffscreenGl) GTEST_SKIP() << shot.error;
  ASSERT_EQ(shot.status, platform::Screenshot::Status::Ok) << shot.error;
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.rgba.size(), 540u * 960u * 4u);

  const engine::Camera* camera = engine::Camera::Main(game.engine().scene());
  ASSERT_NE(camera, nullptr);
  engine::Color background = camera->backgroundColor;
  for (auto [x, y] : {std::pair{1, 1}, {538, 1}, {1, 958}, {538, 958}}) {
    EXPECT_TRUE(Near(shot.PixelAt(x, y), background)) << "corner " << x << "," << y;
  }
  auto drawnAt = [&](const engine::GameObject& object) {
    // An object counts as drawn when the pixel at its screen point differs from the background by
    // more than the wide tolerance of 20.
    glm::vec2 p = game.ScreenPointOf(object);
    return !Near(shot.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y)), background, 20);
  };
  const engine::Scene& scene = game.engine().scene();
  for (const char* name : {"World", game::ShowcaseScene::SELECTED_PIECE, game::ShowcaseScene::CHARACTER, "base-2"}) {
    EXPECT_TRUE(drawnAt(*scene.Find(name))) << name;
  }

  engine::GameObject* caption = scene.Find(game::ShowcaseScene::CAPTION);
  ASSERT_NE(caption, nullptr);
  engine::Rect rect = caption->GetComponent<engine::RectTransform>()->ScreenRect();
  engine::Color ink = caption->GetComponent<engine::Text>()->color;
  int inked = 0, besides = 0;
  for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.max.y); ++y) {
    // X starts at 0, not at the rect's left edge, so ink that spills out to the left is counted in
    // besides.
    for (int x = 0; x < static_cast<int>(rect.max.x); ++x) {
      (x < static_cast<int>(rect.min.x) ? besides : inked) += Near(shot.PixelAt(x, y), ink, 6);
    }
  }
  EXPECT_GT(inked, 300) << "the letters of the caption";
  // The limit scales with the ink found: 400 inked pixels allow at most 19 stray ones.
  EXPECT_LT(besides, inked / 20) << "the text stays inside its rect";
}

}  // namespace
