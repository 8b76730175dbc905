// Random play on every level through raw touches: presses, drags, second fingers anywhere on
// screen, pinches, swipes and control taps in random order and timing, from the first frame
// on. Whatever the sequence, once the fingers are up and turns are over every offered piece
// lies on a cell with its connectors live or floats at home, none is hidden, and the board has turned only for one-finger swipes and its
// own turn controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/board/path.h"
#include "game/game_registry.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_test_access.h"
#include "game/scenes/level_scene.h"
#include "level_checker.h"
#include "support/level_play.h"

namespace {

using Access = GameManagerTestAccess;
constexpr int FIRST = platform::HeadlessDriver::GESTURE_FINGER;
constexpr int SECOND = platform::HeadlessDriver::SECOND_FINGER;
constexpr int ACTIONS_PER_LEVEL = 40;

class RandomPlay {
 public:
  RandomPlay(platform::HeadlessDriver& game, std::uint32_t seed)
      : game_(game), rng_(seed), homes_(LevelPlay::Homes(game.engine())) {}

  engine::Engine& e() { return game_.engine(); }
  GameManager& manager() { return *LevelPlay::Manager(e()); }

  // Gathers shown pieces from both nodes, since a piece changes node when it is laid or lifted. A
  // hidden piece is left out, so the count drops when one vanishes.
  std::vector<Path*> Offered() {
    std::vector<Path*> pieces;
    for (const engine::GameObject* node : {manager().nodeFloatingPaths.Get(), manager().nodeWorldPaths.Get()}) {
      for (engine::GameObject* child : node->Children()) {
        if (Path* p = child->GetComponent<Path>(); p && child->ActiveSelf()) pieces.push_back(p);
      }
    }
    return pieces;
  }

  // Plays one random action; true when it may turn the board: a one-finger swipe, or a touch
  // on a world-turn control (a piece floating in front of one is no exception).
  bool Act(std::string& what) {
    // Play must run first, as it fills touched_ with this action's points. True only permits a
    // turn and does not demand one: a swipe may begin on a piece and drag that instead.
    const bool swipe = Play(what);
    for (const char* control : {LevelScene::BUTTON_ROTATE_WORLD_LEFT, LevelScene::BUTTON_ROTATE_WORLD_RIGHT}) {
      const engine::Rect area = LevelPlay::Find(e(), control)->GetComponent<engine::RectTransform>()->ScreenRect();
      for (glm::vec2 p : touched_) {
        if (area.Contains(p)) return true;
      }
    }
    return swipe;
  }

 private:
  bool Play(std::string& what) {
    touched_.clear();
    switch (Pick(8)) {
      case 0:
        what = "tap a piece";
        game_.Tap(PiecePoint());
        return false;
      case 1: {
        what = "drag a piece";
        game_.Drag(PiecePoint(), Target(), Seconds(0.05, 0.5));
        return false;
      }
      case 2: {
        what = "drag a piece with a second finger down meanwhile";
        const glm::vec2 to = Target();
        game_.Down(PiecePoint(), FIRST);
        game_.Frames(Frames(1, 8));
        game_.Move(to, FIRST);
        game_.Frames(Frames(1, 6));
        const glm::vec2 other = AnyPoint();
        game_.Down(other, SECOND);
        game_.Frames(Frames(1, 8));
        if (Pick(2)) {
          game_.Up(to, FIRST);
          game_.Frames(Frames(1, 6));
          game_.Up(Touch(other + glm::vec2(Pick(400), 0)), SECOND);
        } else {
          game_.Up(Touch(other + glm::vec2(Pick(400), 0)), SECOND);  // a flick of the second finger
          game_.Frames(Frames(1, 6));
          game_.Up(to, FIRST);
        }
        game_.Frames(1);
        return false;
      }
      case 3:
        what = "pinch";
        game_.Pinch(Pick(2) ? GroundPoint() : CellPoint(), 100.0f + static_cast<float>(Pick(500)), 100.0f + static_cast<float>(Pick(600)),
                    Seconds(0.05, 0.5));
        return false;
      case 4: {
        what = "one-finger swipe";
        const glm::vec2 from = GroundPoint();
        const float dx = (Pick(2) ? 1.0f : -1.0f) * (300.0f + static_cast<float>(Pick(300)));
        game_.Drag(from, Touch(from + glm::vec2(dx, 0)), Seconds(0.05, 0.2));
        return true;
      }
      case 5: {
        const bool world = manager().guiWorldMode->ActiveSelf();
        static const char* const CONTROLS[] = {LevelScene::BUTTON_ROTATE_PATH_LEFT, LevelScene::BUTTON_ROTATE_PATH_RIGHT,
                                               LevelScene::BUTTON_REMOVE_PATH, LevelScene::BUTTON_ROTATE_WORLD_LEFT,
                                               LevelScene::BUTTON_ROTATE_WORLD_RIGHT};
        const char* control = CONTROLS[world ? 3 + Pick(2) : Pick(3)];
        what = std::string("tap ") + control;
        game_.TapUI(control);
        return world;
      }
      case 6:
        what = "tap the ground";
        game_.Tap(GroundPoint());
        return false;
      default: {
        what = "drag a piece while a second finger swipes";
        const glm::vec2 from = AnyPoint();
        game_.Down(PiecePoint(), FIRST);
        game_.Frames(2);
        game_.Down(from, SECOND);
        game_.Frames(1);
        game_.Move(from + glm::vec2(450, 0), SECOND);
        game_.Move(Target(), FIRST);
        game_.Frames(2);
        game_.Up(Touch(from + glm::vec2(450, 0)), SECOND);
        game_.Frames(Frames(1, 10));
        game_.Up(Target(), FIRST);
        game_.Frames(1);
        return false;
      }
    }
  }

  // Lets turns, checks and pop-ins finish.
 public:
  void Settle() {
    LevelPlay::WaitUntilInteractable(game_);
    game_.Seconds(0.25);
    // The pause gives follow-up work time to start after the first wait, and the second wait lets
    // that finish.
    LevelPlay::WaitUntilInteractable(game_);
  }

  ::testing::AssertionResult AtRest(const Path& p) { return LevelPlay::AtRest(e(), p, homes_); }

 private:
  // Gives 0 to n - 1, so n must be at least 1; PiecePoint therefore needs at least one shown
  // piece.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // Both ends are included: Frames(1, 8) is 1 + Pick(8), which is 1 to 8.
  int Frames(int low, int high) { return low + Pick(high - low + 1); }
  double Seconds(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }

  glm::vec2 Touch(glm::vec2 point) {
    touched_.push_back(point);
    return point;
  }
  glm::vec2 PiecePoint() {
    const std::vector<Path*> pieces = Offered();
    return Touch(game_.ScreenPointOf(pieces[static_cast<std::size_t>(Pick(static_cast<int>(pieces.size())))]->gameObject()));
  }
  glm::vec2 CellPoint() {
    const glm::vec3 cell{-4.5f + 3.0f * static_cast<float>(Pick(4)), 0, -4.5f + 3.0f * static_cast<float>(Pick(4))};
    return Touch(game_.ScreenPointOf(LevelPlay::BoardCell(e(), cell)));
  }
  // Bare ground anywhere on screen, but never under the two controls that leave the level's
  // play (pause, restart), nor so close that a pinch's finger reaches them.
  glm::vec2 GroundPoint() {
    for (;;) {
      const float x = std::uniform_real_distribution<float>(-12, 12)(rng_);
      const float z = std::uniform_real_distribution<float>(-12, 12)(rng_);
      const glm::vec2 point = game_.ScreenPointOf(glm::vec3(x, 0, z));
      if (point.y < static_cast<float>(e().screen().height) - TOP_BAR_PIXELS) return Touch(point);
    }
  }
  // Anywhere on screen, above, beside and below the board included, but never on the two
  // controls that leave the level's play (pause, restart).
  glm::vec2 AnyPoint() {
    const engine::Screen& screen = e().screen();
    for (;;) {
      const glm::vec2 point(std::uniform_real_distribution<float>(0, static_cast<float>(screen.width))(rng_),
                            std::uniform_real_distribution<float>(0, static_cast<float>(screen.height))(rng_));
      const bool leaves = std::any_of(std::begin(LEAVING_CONTROLS), std::end(LEAVING_CONTROLS), [&](const char* name) {
        return LevelPlay::Find(e(), name)->GetComponent<engine::RectTransform>()->ScreenRect().Contains(point);
      });
      if (!leaves) return Touch(point);
    }
  }
  // Anywhere a finger may end: a cell, bare ground beyond the board, or over a control.
  glm::vec2 Target() {
    switch (Pick(4)) {
      case 0:
        return GroundPoint();
      case 1: {
        const char* control = Pick(2) ? LevelScene::BUTTON_ROTATE_PATH_RIGHT : LevelScene::BUTTON_HINT;
        return Touch(LevelPlay::Find(e(), control)->GetComponent<engine::RectTransform>()->ScreenRect().Center());
      }
      default:
        return CellPoint();
    }
  }

  static constexpr float TOP_BAR_PIXELS = 700;
  static constexpr const char* LEAVING_CONTROLS[] = {LevelScene::BUTTON_PAUSE, LevelScene::BUTTON_RESTART};

  platform::HeadlessDriver& game_;
  std::mt19937 rng_;
  std::map<std::string, glm::vec3> homes_;
  std::vector<glm::vec2> touched_;  // every point the current action's fingers went down or up at
};

// The driver is local to the test body here, so the engine is gone before the destructor resets
// the statics.
struct PlayProperty : ::testing::TestWithParam<int> {
  PlayProperty() { ResetGameStatics(); }
  ~PlayProperty() override { ResetGameStatics(); }
};

TEST_P(PlayProperty, RandomPlayNeverStrandsHidesOrTurnsByAccident) {
  const int level = GetParam();
  platform::HeadlessDriver game;
  tools::LevelSession::LoadLevel(game.engine(), level);
  RandomPlay play(game, 1000u + static_cast<std::uint32_t>(level));
  // Counted before the first action, as the number that must still be shown after each one.
  const std::size_t offered = play.Offered().size();
  // The actions do not wait for this moment, so the first of them can hit pieces that are still
  // popping in.
  const double popped = game.engine().clock().exactTime + tools::LevelSession::PiecesReadySeconds(static_cast<int>(offered));
  for (int i = 0; i < ACTIONS_PER_LEVEL; ++i) {
    const int turnsBefore = Access::RotateWorldCount(play.manager());
    std::string what;
    const bool mayTurn = play.Act(what);
    play.Settle();
    // Placed after Act, because Act fills in the text that names the action.
    SCOPED_TRACE("action " + std::to_string(i) + ": " + what);
    if (!mayTurn) {
      ASSERT_EQ(Access::RotateWorldCount(play.manager()), turnsBefore) << "the board turned";
    }
    const std::vector<Path*> pieces = play.Offered();
    ASSERT_EQ(pieces.size(), offered) << "an offered piece was hidden";
    for (const Path* p : pieces) {
      ASSERT_TRUE(play.AtRest(*p));
    }
    // Sizes are checked only once the pop-in is surely over, with half a second to spare; before
    // that a small model is normal.
    if (game.engine().clock().exactTime > popped + 0.5) {
      for (const Path* p : pieces) {
        ASSERT_GT(p->model->transform().localScale.x, 0.7f) << p->gameObject().name << " invisible";
      }
    }
  }
}

// Range leaves out its end, hence the + 1 to take in the last level. The name function gives each
// case a readable ending such as lv12.
INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayProperty, ::testing::Range(1, tools::LevelChecker::LEVEL_COUNT + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "lv" + std::to_string(info.param); });

}  // namespace
