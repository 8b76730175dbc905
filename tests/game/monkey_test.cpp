// A monkey at the controls: seeded random presses, drags, swipes, pinches (some far off screen),
// taps on whatever controls show and idle pauses, over every scene the game registers and
// every level. Nothing may crash; after each burst the game must settle (no finger left down,
// the level taking input again unless it is winning, a finite camera), and memory must stay
// flat. The seed is printed; MOSSGATE_MONKEY_SEED=N replays a run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_test_access.h"
#include "level_checker.h"
#include "platform/headless/headless_driver.h"

namespace {

constexpr int INPUTS = 24000;
constexpr int BURST = 200;  // inputs between two checks that the game settled

std::uint64_t Seed() {
  if (const char* given = std::getenv("MOSSGATE_MONKEY_SEED")) return std::strtoull(given, nullptr, 10);
  return std::random_device{}();
}

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random(seed), game(Options()) {}

  platform::HeadlessDriver& Game() { return game; }

  void Load(const std::string& scene) {
    GameManager::levelNum = Int(1, tools::LevelChecker::LEVEL_COUNT);
    game.LoadScene(scene);
  }

  // One random gesture of a player who does not know the rules.
  void Act() {
    const engine::Screen& screen = game.engine().screen();
    const auto point = [&] {
      // Now and then far off the screen, where sums of positions once overflowed.
      if (Int(0, 50) == 0) return glm::vec2(Float(-3.4e38f, 3.4e38f), Float(-3.4e38f, 3.4e38f));
      return glm::vec2(Float(0, static_cast<float>(screen.width)), Float(0, static_cast<float>(screen.height)));
    };
    switch (Int(0, 7)) {
      case 0:
      case 1:
        game.Tap(point());
        break;
      case 2:
        game.Drag(point(), point(), Float(0.02f, 0.6f));
        break;
      case 3:
        game.Drag(point(), point(), 0.1);  // a swipe, when it is long enough
        break;
      case 4:
        game.Pinch(point(), Float(0, 800), Float(0, 800), Float(0.02f, 0.4f));
        break;
      case 5:
      case 6:
        TapSomeControl();
        break;
      default:
        game.Frames(Int(1, 40));
    }
  }

  // No input for a while: every routine the gestures started can finish.
  void Settle() { game.Seconds(6); }

  void ExpectSettled(const std::string& where) {
    engine::Engine& e = game.engine();
    EXPECT_TRUE(game.touch().GetFingers().empty()) << where << ": a finger stayed down";
    for (const engine::Camera* camera : e.scene().FindAll<engine::Camera>()) {
      EXPECT_TRUE(std::isfinite(camera->orthographicSize)) << where;
      const glm::vec3 p = camera->transform().Position();
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << where;
    }
    if (GameManager* manager = e.scene().FindFirst<GameManager>()) {
      EXPECT_TRUE(manager->interactable || GameManagerTestAccess::IsWinning(*manager)) << where << ": the level stopped taking input";
    }
  }

 private:
  static platform::HeadlessOptions Options() {
    platform::HeadlessOptions options;  // offline
    options.setup = RegisterGameScenes;
    return options;
  }

  void TapSomeControl() {
    std::vector<std::string> names;
    for (const engine::Button* button : game.engine().scene().FindAll<engine::Button>()) {
      names.push_back(button->gameObject().name);
    }
    if (names.empty()) return game.Frames(1);
    game.TapUI(names[static_cast<std::size_t>(Int(0, static_cast<int>(names.size())))]);
  }

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high - 1)(random); }
  float Float(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

  std::mt19937_64 random;
  platform::HeadlessDriver game;
};

TEST(Monkey, RandomInputOverEveryScene) {
  const std::uint64_t seed = Seed();
  std::printf("monkey seed %llu (MOSSGATE_MONKEY_SEED=%llu replays it)\n", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(seed));
  ResetGameStatics();
  Monkey monkey(seed);
  const std::vector<std::string> scenes = monkey.Game().engine().SceneNames();
  ASSERT_FALSE(scenes.empty());
  std::string listed;
  for (const std::string& scene : scenes) listed += " " + scene;
  std::printf("monkey: %d inputs over%s\n", INPUTS, listed.c_str());
  long settledKilobytes = 0;
  for (int done = 0; done < INPUTS; done += BURST) {
    const std::string& scene = scenes[static_cast<std::size_t>(done / BURST) % scenes.size()];
    const std::string where = "seed " + std::to_string(seed) + ", input " + std::to_string(done) + ", " + scene;
    monkey.Load(scene);
    for (int i = 0; i < BURST; ++i) monkey.Act();
    monkey.Settle();
    monkey.ExpectSettled(where);
    if (::testing::Test::HasFailure()) break;
    // The first quarter warms every cache; after it, memory may not keep growing.
    if (done == INPUTS / 4) settledKilobytes = ResidentKilobytes();
  }
  const long grown = ResidentKilobytes() - settledKilobytes;
  EXPECT_LT(grown, 32 * 1024) << "resident memory grew by " << grown << " KB over the second three quarters";
  ResetGameStatics();
}

}  // namespace
