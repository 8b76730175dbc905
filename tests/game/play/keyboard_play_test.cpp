// Keyboard play in a level scene, through key events as a platform sends them: a player who
// cannot drag plays levels to their win, and every key does what its touch does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/orientation.h"
#include "engine/scene/game_object.h"
#include "engine/services/preferences.h"
#include "engine/ui/key.h"
#include "game/board/path.h"
#include "game/frontend/constant.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_test_access.h"
#include "game/play/hint_guide.h"
#include "game/scenes/level_scene.h"
#include "support/level_harness.h"
#include "support/level_play.h"

namespace {

using Access = GameManagerTestAccess;
using engine::Key;

// A start base feeding the board's corner cell (4.5, -4.5) from the south and an end base
// feeding it from the east; every floating piece offered, the board unturned.
const char* CORNER_LEVEL = R"({"lv": 2, "rot": 0,
  "startPoint": {"name": "base-1", "rot": 0, "x": 1, "y": -2},
  "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2}})";

// The same with a rock on the cell (1.5, 1.5): column 2, row 2.
const char* ROCK_LEVEL = R"({"lv": 2, "rot": 0,
  "startPoint": {"name": "base-1", "rot": 0, "x": 1, "y": -2},
  "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2},
  "blocked": [{"column": 2, "row": 2}]})";

constexpr Key ARROWS[] = {Key::Up, Key::Right, Key::Down, Key::Left};

struct Keys {
  explicit Keys(LevelHarness& game) : game(game), startManager(game.Manager().GetInstanceID()) {}

  engine::Engine& e() { return game.engine(); }
  GameManager& manager() { return game.Manager(); }
  Path& PathOf(const std::string& name) { return *LevelPlay::Find(e(), name)->GetComponent<Path>(); }
  void Press(Key key, bool shift = false) { game.Key({key, shift}); }
  void Settle() { LevelPlay::WaitUntilInteractable(game); }
  glm::vec3 BoardOf(glm::vec3 world) { return manager().world->transform().InverseTransformPoint(world); }
  glm::vec3 CellOf(const Path& p) { return BoardOf(p.transform().Position()); }

  // What a player reads off the screen: the arrow that points most nearly from the piece to
  // the target. (Each arrow is a diagonal of the screen: the board is a diamond.)
  Key ArrowToward(const Path& piece, glm::vec3 world) {
    const glm::vec2 way = game.ScreenPointOf(world) - game.ScreenPointOf(piece.gameObject());
    const glm::vec2 diagonals[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    int best = 0;
    for (int i = 1; i < 4; ++i) {
      if (glm::dot(way, diagonals[i]) > glm::dot(way, diagonals[best])) best = i;
    }
    return ARROWS[best];
  }

  // Arrows until the selected piece stands on the board cell under `world`; false after too
  // many.
  bool Walk(glm::vec3 world) {
    Path& piece = *manager().selectedPath.Get();
    const glm::vec3 target = BoardOf(world);
    for (int presses = 0; presses < 12; ++presses) {
      const glm::vec3 at = CellOf(piece);
      if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(target.x, target.z)) < 0.01f) return true;
      Press(ArrowToward(piece, manager().world->transform().TransformPoint({target.x, 0, target.z})));
    }
    return false;
  }

  // E until the selected piece lies as `rotation` turns it.
  bool Turn(glm::quat rotation) {
    for (int turns = 0; turns < 4; ++turns) {
      const glm::vec3 z = manager().selectedPath->transform().Rotation() * glm::vec3(0, 0, 1);
      if (glm::dot(z, rotation * glm::vec3(0, 0, 1)) > 0.99f) return true;
      Press(Key::E);
      Settle();
    }
    return false;
  }

  // Tab until the named piece is the selected one; false when the round ends first.
  bool TabTo(const Path& piece) {
    for (int presses = 0; presses < 16 && manager().selectedPath.Get() != &piece; ++presses) Press(Key::Tab);
    return manager().selectedPath.Get() == &piece;
  }

  LevelHarness& game;
  int startManager;  // the level controller as the scene was first built
};

// Lifts the hints' ghost as a player reads it: the hinted piece, its cell and its turn.
struct Ghost {
  const Path* piece;
  glm::vec3 at;
  glm::quat rotation;
};

// The first game of a player without a pointer: the tutorial's swipe step passes with the
// board-turn key, the cross goes to the glowing cell and the drop wins; on the win panel
// Enter moves on to the selector with the next level open.
TEST(KeyboardPlay, TheFirstLevelIsPlayedToItsWinWithTheTutorialByKeysAlone) {
  LevelHarness game;
  game.Load(1, /*tutorialDone=*/false);
  Keys k(game);
  game.Seconds(2.1);
  k.Press(Key::Left);
  k.Settle();
  ASSERT_TRUE(Access::OnTutorialDrag(k.manager())) << "the board turned: on to the drag step";
  k.Press(Key::Tab);
  Path& cross = k.PathOf("Cross1");
  ASSERT_EQ(k.manager().selectedPath.Get(), &cross);
  EXPECT_FALSE(cross.floating);
  ASSERT_TRUE(k.Walk(k.manager().tutorialPath->transform().Position()));
  k.Press(Key::Enter);
  game.Seconds(0.2);
  EXPECT_TRUE(LevelPlay::Solved());
  EXPECT_EQ(game.engine().preferences().GetInt(GameManager::KEY_TUTORIAL_DONE), 1);
  EXPECT_EQ(Access::RotateWorldCount(k.manager()), 1);
  EXPECT_EQ(Access::PickUpPathCount(k.manager()), 1) << "the Tab counts its pick-up";

  k.Press(Key::Enter);
  EXPECT_FALSE(k.manager().guiWin->ActiveSelf()) << "no panel yet: Enter waits for it";
  game.Seconds(12);
  ASSERT_TRUE(k.manager().guiWin->ActiveSelf());
  k.Press(Key::Enter);
  game.Seconds(3);
  EXPECT_EQ(game.engine().ActiveSceneName(), "LevelSelector");
  EXPECT_EQ(game.engine().preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV), 2);
}

// Larger levels, following the hint control (H) as a player would: Tab to the glowing piece,
// arrows to its ghost's cell, E until it lies as the ghost does, Enter; until the road joins.
TEST(KeyboardPlay, LevelsArePlayedToTheirWinFollowingHintsByKeysAlone) {
  for (int level : {7, 11}) {
    SCOPED_TRACE("lv" + std::to_string(level));
    LevelHarness game;
    LevelPlay::Start(game, level);
    Keys k(game);
    HintGuide& hints = *k.manager().gameObject().GetComponent<HintGuide>();
    for (int step = 0; step < 10 && !k.manager().IsWinning(); ++step) {
      k.Press(Key::H);
      ASSERT_NE(hints.HintedPiece(), nullptr) << "step " << step;
      const Ghost ghost{hints.HintedPiece(), hints.Ghost()->transform().Position(), hints.Ghost()->transform().Rotation()};
      ASSERT_TRUE(k.TabTo(*ghost.piece));
      ASSERT_TRUE(k.Walk(ghost.at));
      ASSERT_TRUE(k.Turn(ghost.rotation));
      k.Press(Key::Enter);
      game.Seconds(0.2);
    }
    EXPECT_TRUE(k.manager().IsWinning());
  }
}

// The board's diamond on screen: each arrow moves the piece one cell along one of its edges,
// the same way on screen whichever way the board is turned (D turns it a quarter right).
TEST(KeyboardPlay, ArrowsMoveThePieceACellTheWayTheyPointOnScreenOnAnyTurnOfTheBoard) {
  for (int quarterTurns : {0, 1, 2}) {
    SCOPED_TRACE(std::to_string(quarterTurns) + " quarter turns");
    LevelHarness game({{"Levels/lv2", CORNER_LEVEL}});
    LevelPlay::Start(game, 2);
    Keys k(game);
    for (int i = 0; i < quarterTurns; ++i) {
      k.Press(Key::D);
      k.Settle();
    }
    k.Press(Key::Tab);
    Path& piece = *k.manager().selectedPath.Get();
    const glm::vec2 diagonals[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 before = game.ScreenPointOf(piece.gameObject());
      const glm::vec3 cell = k.CellOf(piece);
      k.Press(ARROWS[i]);
      const glm::vec2 moved = game.ScreenPointOf(piece.gameObject()) - before;
      EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(diagonals[i])), 0.9f) << "arrow " << i;
      EXPECT_NEAR(glm::distance(k.CellOf(piece), cell), 3, 1e-3f) << "one cell, arrow " << i;
      EXPECT_TRUE(piece.RestsOnCell());
    }
    EXPECT_EQ(Access::PickUpPathCount(k.manager()), 1) << "moving is no pick-up";
  }
}

// Cells another piece or a rock takes are skipped; at the edge, or with every cell that way
// taken, the piece stays.
TEST(KeyboardPlay, ArrowsSkipTakenCellsAndStopAtTheEdge) {
  LevelHarness game({{"Levels/lv2", ROCK_LEVEL}});
  LevelPlay::Start(game, 2);
  Keys k(game);
  GameManager& m = k.manager();
  // A row along the board's x axis: the piece at x = -4.5, another at -1.5, the rock at 1.5.
  const auto lay = [&](const char* name, float x) {
    k.PathOf(name).Place(m.nodeWorldPaths.Get(), m.world->transform().TransformPoint({x, 0, 1.5f}));
  };
  lay("Straight1", -4.5f);
  lay("Straight2", -1.5f);
  game.Frames(1);
  Path& piece = k.PathOf("Straight1");
  ASSERT_TRUE(k.TabTo(piece));
  const Key along = k.ArrowToward(piece, m.world->transform().TransformPoint({4.5f, 0, 1.5f}));
  k.Press(along);
  EXPECT_NEAR(glm::distance(k.CellOf(piece), glm::vec3(4.5f, 0, 1.5f)), 0, 1e-3f) << "past the piece and the rock";
  EXPECT_TRUE(piece.RestsOnCell()) << "on the board, not sent home";
  k.Press(along);
  EXPECT_NEAR(glm::distance(k.CellOf(piece), glm::vec3(4.5f, 0, 1.5f)), 0, 1e-3f) << "the edge";

  ASSERT_TRUE(k.TabTo(k.PathOf("Straight2")));
  lay("Corner2", -4.5f);
  game.Frames(1);
  const Key back = k.ArrowToward(k.PathOf("Straight2"), m.world->transform().TransformPoint({-4.5f, 0, 1.5f}));
  k.Press(back);
  EXPECT_NEAR(glm::distance(k.CellOf(k.PathOf("Straight2")), glm::vec3(-1.5f, 0, 1.5f)), 0, 1e-3f)
      << "every cell that way is taken";
}

// Tab walks the floating pieces row by row, each left to right on screen, each landing as a press lands it,
// then the placed ones; Shift+Tab walks back. A press that would be ignored ignores the key.
TEST(KeyboardPlay, TabSelectsAsAPressDoesFloatingPiecesLeftToRightThenPlacedOnes) {
  LevelHarness game({{"Levels/lv2", CORNER_LEVEL}});
  LevelPlay::Start(game, 2);
  Keys k(game);
  GameManager& m = k.manager();
  std::vector<Path*> floating;
  for (engine::GameObject* child : m.nodeFloatingPaths->Children()) floating.push_back(child->GetComponent<Path>());
  // The homes' rows stand well apart on screen; the touch areas stay put while pieces bob.
  std::sort(floating.begin(), floating.end(), [&](const Path* a, const Path* b) {
    const glm::vec2 pa = game.ScreenPointOf(*a->floatingTouch.Get()), pb = game.ScreenPointOf(*b->floatingTouch.Get());
    return std::abs(pa.y - pb.y) > 1 ? pa.y > pb.y : pa.x < pb.x;
  });
  ASSERT_GE(floating.size(), 3u);

  k.Press(Key::Tab);
  EXPECT_EQ(m.selectedPath.Get(), floating[0]) << "the leftmost";
  EXPECT_FALSE(floating[0]->floating);
  EXPECT_NEAR(glm::distance(k.CellOf(*floating[0]), glm::vec3(-1.5f, 0, -1.5f)), 0, 1e-3f) << "where a press lands it";
  EXPECT_EQ(Access::PickUpPathCount(m), 1);
  k.Press(k.ArrowToward(*floating[0], m.world->transform().TransformPoint({4.5f, 0, -1.5f})));  // off the landing cell
  k.Press(Key::Tab);
  EXPECT_EQ(m.selectedPath.Get(), floating[1]) << "the next floating one, before any placed one";
  k.Press(Key::Tab, /*shift=*/true);
  EXPECT_EQ(m.selectedPath.Get(), floating[0]) << "back: the placed piece above it on screen";
  k.Press(Key::Tab, /*shift=*/true);
  EXPECT_EQ(m.selectedPath.Get(), floating.back()) << "back from the first placed piece: the last floating one";
  EXPECT_EQ(Access::PickUpPathCount(m), 4);

  // A finger dragging a piece keeps it: the key is ignored as a second finger's press is.
  game.Down(game.ScreenPointOf(floating[2]->gameObject()));
  game.Frames(2);
  Path* held = m.selectedPath.Get();
  ASSERT_EQ(held, floating[2]);
  k.Press(Key::Tab);
  EXPECT_EQ(m.selectedPath.Get(), held);
  k.Press(Key::Enter);
  EXPECT_EQ(Access::PickUpPathCount(m), 5) << "only the finger's press counted";
  game.Up(game.ScreenPointOf(held->gameObject()));
  game.Frames(1);

  // During the tutorial's swipe step presses are ignored, and so is Tab.
  LevelHarness fresh;
  fresh.Load(1, /*tutorialDone=*/false);
  fresh.Seconds(2.5);
  fresh.Key({Key::Tab, false});
  EXPECT_FALSE(fresh.Manager().selectedPath);
}

// One row per key and mode: what the key does is what its touch does.
TEST(KeyboardPlay, EveryKeyOfTheLevelSceneDoesWhatItsTouchDoes) {
  struct Row {
    const char* what;
    bool selectFirst;  // Tab first: a piece selected
    Key key;
    std::function<void(Keys&, LevelHarness&)> check;
  };
  const auto worldYaw = [](Keys& k) { return k.manager().world->transform().EulerAngles().y; };
  const auto turnsWorld = [&](float yaw) {
    return [=](Keys& k, LevelHarness&) {
      EXPECT_EQ(Access::RotateWorldCount(k.manager()), 1);
      EXPECT_NEAR(std::remainder(worldYaw(k) - yaw, 360.0f), 0, 0.01f);
    };
  };
  const auto turnsPiece = [](float yaw) {
    return [=](Keys& k, LevelHarness&) {
      EXPECT_EQ(Access::RotatePathCount(k.manager()), 1);
      EXPECT_NEAR(std::remainder(k.manager().selectedPath->transform().EulerAngles().y - yaw, 360.0f), 0, 0.01f);
    };
  };
  const auto sendsHome = [](Keys& k, LevelHarness&) {
    EXPECT_FALSE(k.manager().selectedPath);
    EXPECT_TRUE(k.manager().guiWorldMode->ActiveSelf());
    EXPECT_EQ(k.manager().nodeWorldPaths->Children().size(), 0u) << "the piece floats at home";
  };
  const auto dropsAndChecks = [](bool deselects) {
    return [=](Keys& k, LevelHarness&) {
      EXPECT_FALSE(LevelPlay::LastCheck().empty()) << "the win check ran";
      EXPECT_EQ(!k.manager().selectedPath, deselects);
      EXPECT_EQ(k.game.engine().ActiveSceneName(), LevelScene::NAME);
    };
  };
  const Row rows[] = {
      {"left turns the board left", false, Key::Left, turnsWorld(-90)},
      {"A turns the board left", false, Key::A, turnsWorld(-90)},
      {"right turns the board right", false, Key::Right, turnsWorld(90)},
      {"D turns the board right", false, Key::D, turnsWorld(90)},
      {"H shows a hint", false, Key::H,
       [](Keys& k, LevelHarness&) { EXPECT_NE(k.manager().gameObject().GetComponent<HintGuide>()->HintedPiece(), nullptr); }},
      {"R restarts", false, Key::R,
       [](Keys& k, LevelHarness& g) {
         g.Seconds(1.5);
         EXPECT_NE(k.manager().GetInstanceID(), k.startManager) << "a fresh scene";
       }},
      {"Escape leaves for the lobby", false, Key::Escape,
       [](Keys&, LevelHarness& g) {
         g.Seconds(2);
         EXPECT_EQ(g.engine().ActiveSceneName(), "Lobby");
       }},
      {"Enter with no piece does nothing", false, Key::Enter,
       [](Keys& k, LevelHarness&) { EXPECT_TRUE(LevelPlay::LastCheck().empty()); EXPECT_FALSE(k.manager().selectedPath); }},
      {"Q turns the piece left", true, Key::Q, turnsPiece(-90)},
      {"E turns the piece right", true, Key::E, turnsPiece(90)},
      {"Delete sends it home", true, Key::Delete, sendsHome},
      {"Backspace sends it home", true, Key::Backspace, sendsHome},
      {"Enter sets it down", true, Key::Enter, dropsAndChecks(false)},
      {"Space sets it down", true, Key::Space, dropsAndChecks(false)},
      {"Escape sets it down and deselects", true, Key::Escape, dropsAndChecks(true)},
      {"A with a piece does not turn the board", true, Key::A,
       [](Keys& k, LevelHarness&) { EXPECT_EQ(Access::RotateWorldCount(k.manager()), 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    LevelHarness game({{"Levels/lv2", CORNER_LEVEL}});
    LevelPlay::Start(game, 2);
    Keys k(game);
    if (row.selectFirst) k.Press(Key::Tab);
    k.Press(row.key);
    game.Seconds(0.5);  // turns and the win check's delay are over
    row.check(k, game);
  }
}

// After the win no key plays on; Escape brings the panel up, Enter then presses its button.
TEST(KeyboardPlay, AfterTheWinOnlyThePanelTakesKeys) {
  LevelHarness game;
  LevelPlay::Start(game, 1);
  Keys k(game);
  k.Press(Key::Tab);
  ASSERT_TRUE(k.Walk(LevelPlay::BoardCell(game.engine(), LevelScene::TUTORIAL_CELL)));
  k.Press(Key::Space);
  game.Seconds(0.2);
  ASSERT_TRUE(k.manager().IsWinning());
  const float yaw = k.manager().world->transform().EulerAngles().y;
  for (Key key : {Key::Left, Key::Tab, Key::R, Key::Q, Key::Delete}) k.Press(key);
  game.Seconds(0.5);
  EXPECT_EQ(k.manager().world->transform().EulerAngles().y, yaw);
  EXPECT_EQ(game.engine().ActiveSceneName(), LevelScene::NAME) << "no restart";
  k.Press(Key::Escape);
  ASSERT_TRUE(k.manager().guiWin->ActiveSelf());
  k.Press(Key::Enter);
  game.Seconds(3);
  EXPECT_EQ(game.engine().ActiveSceneName(), "LevelSelector");
}

}  // namespace
