#include "platform/sdl/screenshot.h"

#include <stb_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "game/scenes/showcase_scene.h"
#include "platform/sdl/offscreen_context.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

bool Near(Pixel a, engine::Color c, int tolerance = 3) {
  const float channels[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(static_cast<int>(a[i]) - static_cast<int>(channels[i] * 255 + 0.5f)) > tolerance) return false;
  }
  return true;
}

platform::HeadlessOptions Portrait() {
  platform::HeadlessOptions options;
  options.realHttp = false;
  options.screen.width = 540;
  options.screen.height = 960;
  return options;
}

TEST(Screenshot, ShowcaseShowsTheBoardTheCharacterAndTheCaptionText) {
  platform::HeadlessDriver game(Portrait());
  game::ShowcaseScene::Register(game.engine());
  game.LoadScene(game::ShowcaseScene::NAME);
  game.Seconds(0.5);
  platform::Screenshot shot = platform::CaptureFrame(game);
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
    for (int x = 0; x < static_cast<int>(rect.max.x); ++x) {
      (x < static_cast<int>(rect.min.x) ? besides : inked) += Near(shot.PixelAt(x, y), ink, 6);
    }
  }
  EXPECT_GT(inked, 300) << "the letters of the caption";
  EXPECT_LT(besides, inked / 20) << "the text stays inside its rect";
}

class ScreenshotBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    if (!platform::OffscreenContext::Create(error)) GTEST_SKIP() << error;
    folder = std::filesystem::temp_directory_path() / ("mossgate-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  int Run(const std::string& arguments) {
    std::string command = std::string(MOSSGATE_BINARY_DIR) + "/mossgate " + arguments + " 2>" + (folder / "err").string();
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::filesystem::path folder;
};

TEST_F(ScreenshotBinary, WritesAPngOfTheAskedSize) {
  std::string file = (folder / "showcase.png").string();
  ASSERT_EQ(Run("--screenshot " + file + " --scene Showcase --size 270x480 --seconds 0.25"), 0);
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 270);
  EXPECT_EQ(h, 480);
  auto pixel = [&](int x, int row) {
    const stbi_uc* p = data + (row * w + x) * 4;
    return Pixel{p[0], p[1], p[2], p[3]};
  };
  engine::Color background = *engine::ParseHtmlColor("#f5e9a9");
  EXPECT_TRUE(Near(pixel(0, 0), background));
  // PNG rows run from the top: the caption's letters lie in its first rows, the buttons in its last.
  auto inkInRow = [&](int row) {
    int count = 0;
    for (int x = w / 3; x < w * 2 / 3; ++x) count += !Near(pixel(x, row), background, 20);
    return count;
  };
  EXPECT_GT(inkInRow(h * 65 / 1000), 0) << "the caption";
  EXPECT_EQ(inkInRow(h * 18 / 100), 0) << "empty ground under the caption";
  EXPECT_GT(inkInRow(h - 1 - h * 75 / 1000), 0) << "the buttons";
  stbi_image_free(data);
}

TEST_F(ScreenshotBinary, AnUnknownSceneFailsWithoutWritingAFile) {
  std::string file = (folder / "none.png").string();
  EXPECT_EQ(Run("--screenshot " + file + " --scene NoSuchScene --size 64x64"), 1);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Run("--screenshot " + file), 2) << "no scene given";
}

}  // namespace
