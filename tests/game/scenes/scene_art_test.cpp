// Every scene makes the GPU copy of all it can draw when it loads, so nothing is uploaded for
// the first time inside an animation: the celebration's birds and greened floor, a drop's
// flash, the board's rocks, the selector's ripples. Played with the real GL renderer; skipped
// without EGL.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/board/board_rocks.h"
#include "game/game_registry.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_selector_scene.h"
#include "game/scenes/lobby_scene.h"
#include "game/scenes/splash_scene.h"
#include "game/scenes/workshop_scene.h"
#include "level_session.h"
#include "platform/headless/headless_driver.h"
#include "platform/sdl/offscreen_context.h"
#include "render/gl_renderer.h"
#include "render/offscreen_target.h"
#include "support/level_play.h"

namespace {

constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;
constexpr int LEVEL_WITH_ROCKS = 13;

// Adds up the uploads of the frames it draws, those in which a scene loaded apart.
class CountingRenderer : public engine::Renderer {
 public:
  void Render(engine::Engine& engine) override {
    gl.Render(engine);
    (engine.SceneLoads() == loadsSeen ? lateUploads : loadUploads) += gl.Stats().uploads;
    loadsSeen = engine.SceneLoads();
  }
  render::GlRenderer gl;
  std::uint64_t loadsSeen = 0;
  int loadUploads = 0;
  int lateUploads = 0;
};

glm::vec2 CentreOf(platform::HeadlessDriver& game, const std::string& name) {
  const engine::GameObject* o = game.engine().scene().Find(name);
  if (!o) return {0, 0};
  if (const auto* rect = o->GetComponent<engine::RectTransform>()) return rect->ScreenRect().Center();
  return game.ScreenPointOf(*o);
}

// A level with a rock on its board, solved through the player's own drags (each drop
// flashes), then its whole celebration with every bird and leaf, and the win panel.
void SolveAndCelebrate(platform::HeadlessDriver& game) {
  tools::LevelSession session(game, LEVEL_WITH_ROCKS);
  ASSERT_FALSE(game.engine().scene().FindFirst<BoardRocks>()->Cells().empty());
  const SolverResult plan = LevelSolver::Solve(session.Model());
  for (const Placement& p : plan.solution.placements) {
    LevelPlay::DragPiece(game, session.Offered()[p.piece].name, session.WorldCentreOf(p.cell), 0.3);
    LevelPlay::TurnSelected(game, p.quarterTurns);
  }
  game.Seconds(1);
  ASSERT_TRUE(LevelPlay::Solved());
  game.Seconds(16);
}

void LobbyWithMenu(platform::HeadlessDriver& game) {
  game.LoadScene(LobbyScene::NAME);
  game.Seconds(3);
  game.TapUI(LobbyScene::BUTTON_MENU);
  game.Seconds(3);
}

void SelectorPagesAndLockedBlock(platform::HeadlessDriver& game) {
  game.LoadScene(LevelSelectorScene::NAME);
  game.Seconds(2);
  game.TapUI(LevelSelectorScene::BUTTON_NEXT);
  game.Seconds(1);
  game.TapUI(LevelSelectorScene::BUTTON_PREVIOUS);
  game.Tap(CentreOf(game, LevelSelectorScene::ButtonName(5)));
  game.Seconds(2);
}

// A phone turned on its side and back, twice, with a panel open: the sideways layout's own art
// is made with the scene, not in the frame the phone turns.
void TurnedTwice(platform::HeadlessDriver& game) {
  const engine::Screen upright = game.engine().screen();
  for (int turn = 0; turn < 2; ++turn) {
    game.engine().screen() = {upright.height, upright.width, upright.dpi};
    game.Seconds(1);
    game.engine().screen() = upright;
    game.Seconds(1);
  }
}

void LobbyMenuTurned(platform::HeadlessDriver& game) {
  LobbyWithMenu(game);
  TurnedTwice(game);
}

void WorkshopPanelsTurned(platform::HeadlessDriver& game) {
  game.LoadScene(WorkshopScene::NAME);
  game.Seconds(2);
  TurnedTwice(game);
  game.TapUI(WorkshopScene::BUTTON_LEVELS);
  game.Seconds(1);
  TurnedTwice(game);
}

TEST(SceneArt, EveryUploadOfAScenesLifeHappensInItsLoadFrame) {
  struct Case {
    const char* scene;
    std::function<void(platform::HeadlessDriver&)> play;
  };
  const Case cases[] = {
      {LevelScene::NAME, SolveAndCelebrate},
      {LobbyScene::NAME, LobbyWithMenu},
      {LevelSelectorScene::NAME, SelectorPagesAndLockedBlock},
      {LobbyScene::NAME, LobbyMenuTurned},
      {WorkshopScene::NAME, WorkshopPanelsTurned},
  };
  std::string error;
  auto gl = platform::OffscreenContext::Create(error);
  if (!gl) GTEST_SKIP() << error;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ResetGameStatics();
    render::OffscreenTarget target(WIDTH, HEIGHT);
    target.Bind();
    CountingRenderer renderer;
    platform::HeadlessOptions options;
    options.screen = {WIDTH, HEIGHT};
    options.renderer = &renderer;
    options.setup = RegisterGameScenes;
    platform::HeadlessDriver game(std::move(options));
    game.LoadScene(SplashScene::NAME);  // the lasting objects, as the game starts
    c.play(game);
    EXPECT_EQ(game.engine().ActiveSceneName(), c.scene) << "the walk stayed in its scene";
    EXPECT_GT(renderer.loadUploads, 0);
    EXPECT_EQ(renderer.lateUploads, 0) << "made after a load frame";
  }
  ResetGameStatics();
}

}  // namespace
