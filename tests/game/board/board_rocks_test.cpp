// Rocks in the level scene: where they stand, what a drop on one does, where a touched
// floating piece lands beside them, and the forest round them.
#include "game/board/board_rocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/orientation.h"
#include "engine/view/camera.h"
#include "game/board/floating_pieces.h"
#include "game/board/path.h"
#include "game/play/game_manager_test_access.h"
#include "game/scenes/level_scene.h"
#include "game/theme/theme_manager.h"
#include "support/level_harness.h"
#include "support/level_play.h"

namespace {

using Access = GameManagerTestAccess;
// Passed to PiecesReadySeconds below, so the wait follows the piece list when a kind is added or
// removed.
constexpr int ALL_PIECES = static_cast<int>(std::size(FloatingPieces::ALL));

// A start base feeding the corner cell (3,0) from the south, the end base feeding it from the
// east; every piece offered; rocks on the `blocked` cells.
std::string LevelText(int yaw, const std::string& blocked) {
  // `yaw` becomes the board's own turn, and `blocked` is pasted between the brackets as it stands,
  // so callers write the comma-separated objects themselves.
  return R"({"lv": 2, "rot": )" + std::to_string(yaw) + R"(,
    "startPoint": {"name": "base-1", "rot": 0, "x": 1, "y": -2},
    "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2},
    "blocked": [)" + blocked + "]}";
}

// A level played up to the moment its pieces can be touched. The helpers all read the scene
// through `h`, so what they return is the state at the time of the call.
struct RocksScene {
  explicit RocksScene(const std::string& text) : h({{"Levels/lv2", text}}) {
    // The number must match the file name given to the harness: level 2 is read from Levels/lv2.
    h.Load(2);
    h.Seconds(tools::LevelSession::PiecesReadySeconds(ALL_PIECES));
  }
  GameManager& M() { return h.Manager(); }
  // The name must belong to an object in the scene that has a Path, since neither lookup is
  // checked.
  Path& PathOf(const char* name) { return *LevelPlay::Find(h.engine(), name)->GetComponent<Path>(); }
  glm::vec2 ScreenPoint(glm::vec3 world) { return h.ScreenPointOf(world); }
  // The board cell (column, row) a world point lies on, with the world as it is turned now.
  BoardCell CellOf(glm::vec3 world) {
    // Going into the board's own frame first cancels its yaw, so the answer can be compared with
    // the column and row written in the level text at any turn.
    return LevelSolver::CellAt(M().world->transform().InverseTransformPoint(world));
  }
  std::vector<engine::GameObject*> Rocks() {
    return LevelPlay::Find(h.engine(), LevelScene::WORLD_ROCKS)->Children();
  }
  LevelHarness h;
};

// A finger that has just come down: start, last and current position agree, so the press carries
// no movement that could count as a drag.
touch::Finger FingerAt(glm::vec2 point) {
  touch::Finger f;
  f.screenPosition = f.lastScreenPosition = f.startScreenPosition = point;
  return f;
}

// The loader reads "blocked" through the one level check: an unplayable list is one log line
// and the level selector, with nothing built; a good one puts its rocks on the board.
TEST(BoardRocks, TheLoaderTakesAGoodListAndRefusesEachBadEntry) {
  // At (-2,-1) with yaw 90 this base feeds cell (0,0), the cell the last case puts its rock on.
  const std::string middle = R"(, "middlePoint": {"enabled": true, "name": "base-3", "rot": 90, "x": -2, "y": -1})";
  // `blocked` brings its own leading comma and key, so a case can leave the key out or give it a
  // value of the wrong type.
  const auto level = [](const std::string& blocked, const std::string& extra = "") {
    return R"({"lv": 2, "startPoint": {"name": "base-1", "x": 1, "y": -2},
               "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2})" + blocked + extra + "}";
  };
  struct Case {
    const char* what;
    std::string text;
    std::string reason;  // empty: plays
    // Compared only for levels that play; a refused level is held to zero rocks whatever stands
    // here.
    std::size_t rocks;
  };
  // Columns and rows run from 0 to 3, so 4 and -1 are the first values outside. Indexes in the
  // messages count from 0: in the list with [1, 2] second, the reason names blocked[1]. The
  // two-rock case also shows that key order is free and an extra key does no harm.
  const Case cases[] = {
      {"no key: no rocks", level(""), "", 0},
      {"an empty list: no rocks", level(R"(, "blocked": [])"), "", 0},
      {"two rocks", level(R"(, "blocked": [{"column": 0, "row": 0}, {"row": 3, "column": 3, "note": 1}])"), "", 2},
      {"not a list", level(R"(, "blocked": {"column": 0, "row": 0})"), "The value of blocked must be a list of cells.", 0},
      {"an entry that is no object", level(R"(, "blocked": [{"column": 0, "row": 0}, [1, 2]])"),
       "The value of blocked[1] must be an object.", 0},
      {"no column", level(R"(, "blocked": [{"row": 2}])"), "The value of blocked[0].column is missing.", 0},
      {"no row", level(R"(, "blocked": [{"column": 2}])"), "The value of blocked[0].row is missing.", 0},
      {"a column as text", level(R"(, "blocked": [{"column": "1", "row": 2}])"),
       "The value of blocked[0].column must be a whole number.", 0},
      {"a fraction", level(R"(, "blocked": [{"column": 1, "row": 1.5}])"),
       "The value of blocked[0].row must be a whole number.", 0},
      {"off the board", level(R"(, "blocked": [{"column": 4, "row": 0}])"),
       "The value of blocked[0].column is out of range.", 0},
      {"below the board", level(R"(, "blocked": [{"column": 0, "row": -1}])"),
       "The value of blocked[0].row is out of range.", 0},
      {"one cell twice", level(R"(, "blocked": [{"column": 1, "row": 2}, {"column": 0, "row": 0}, {"column": 1, "row": 2}])"),
       "Two rocks stand on the cell in column 1, row 2.", 0},
      {"on the start's cell", level(R"(, "blocked": [{"column": 3, "row": 0}])"),
       "A rock stands on the cell the start base leads to.", 0},
      {"on the middle's cell", level(R"(, "blocked": [{"column": 0, "row": 0}])", middle),
       "A rock stands on the cell the middle base leads to.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelHarness h({{"Levels/lv2", c.text}});
    bool selectorLoaded = false;
    h.engine().RegisterScene("LevelSelector", [&](engine::Scene&) { selectorLoaded = true; });
    h.Load(2);
    GameManager& m = h.Manager();
    const std::size_t rocks = LevelPlay::Find(h.engine(), LevelScene::WORLD_ROCKS)->Children().size();
    if (c.reason.empty()) {
      EXPECT_TRUE(h.engine().log().Lines().empty());
      EXPECT_EQ(rocks, c.rocks);
      EXPECT_EQ(m.nodeWorldBases->Children().size(), 2u);
      continue;
    }
    // The whole log is compared, so a second line about the same level would fail too.
    EXPECT_EQ(h.engine().log().Lines(), std::vector<std::string>{"Cannot play level file Levels/lv2: " + c.reason});
    EXPECT_EQ(rocks, 0u) << "nothing half built";
    EXPECT_EQ(m.nodeWorldBases->Children().size(), 0u);
    // The change of scene gets one frame to happen; the rock and base counts above are taken
    // before it.
    h.Frames(1);
    EXPECT_TRUE(selectorLoaded);
  }
}

TEST(BoardRocks, EachBlockedCellHoldsOneRockThatTurnsWithTheBoard) {
  RocksScene s(LevelText(90, R"({"column": 0, "row": 2}, {"column": 2, "row": 3})"));
  const std::vector<engine::GameObject*> rocks = s.Rocks();
  ASSERT_EQ(rocks.size(), 2u);
  // Listed in the order of the level text, because rocks[i] is checked against cells[i].
  const BoardCell cells[] = {{0, 2}, {2, 3}};
  for (std::size_t i = 0; i < rocks.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.CellOf(rocks[i]->transform().Position()), cells[i]);
    // CellOf would accept a rock anywhere within its cell; this pins it to the centre. Only a turn
    // is applied, so it also relies on the board being centred on the world origin.
    const glm::vec3 turned = engine::Yaw(90) * LevelSolver::CentreOf(cells[i]);
    EXPECT_NEAR(glm::distance(rocks[i]->transform().Position(), turned), 0, 1e-4f) << "the board stands at yaw 90";
  }
  s.M().RotateWorldRight();
  s.h.Seconds(0.5);
  EXPECT_EQ(s.CellOf(rocks[0]->transform().Position()), cells[0]) << "still on its cell after a world turn";
  EXPECT_TRUE(s.M().boardRocks->Blocks({2, 3}));
  EXPECT_FALSE(s.M().boardRocks->Blocks({3, 0}));
}

TEST(BoardRocks, APieceDroppedOnARockGoesHomeAndTheCheckStillRuns) {
  RocksScene s(LevelText(0, R"({"column": 2, "row": 1})"));
  Path& straight = s.PathOf("Straight1");
  const glm::vec3 home = straight.transform().Position();
  // Cells are 3 units wide, so the drop's shift of 0.8 and 0.6 stays under the half width of 1.5
  // and still means cell (2,1).
  const glm::vec3 rock = s.M().world->transform().TransformPoint(LevelSolver::CentreOf({2, 1}));
  // Just off the rock's centre, still nearest its cell.
  LevelPlay::DragPiece(s.h, "Straight1", rock + glm::vec3(0.8f, 0, -0.6f));
  EXPECT_TRUE(straight.floating);
  EXPECT_EQ(straight.gameObject().Parent(), s.M().nodeFloatingPaths.Get());
  EXPECT_NEAR(glm::distance(glm::vec2(straight.transform().Position().x, straight.transform().Position().z),
                            glm::vec2(home.x, home.z)),
              0, 1e-4f);
  // The road check is looked for after a short run of game time, not at the moment of the drop.
  s.h.Seconds(0.15);
  EXPECT_FALSE(LevelPlay::LastCheck().empty());

  // The free cell beside it keeps the piece.
  const glm::vec3 beside = s.M().world->transform().TransformPoint(LevelSolver::CentreOf({2, 0}));
  // The same piece is dragged again, which also shows that a refused drop leaves it usable.
  LevelPlay::DragPiece(s.h, "Straight1", beside);
  EXPECT_FALSE(straight.floating);
  EXPECT_EQ(s.CellOf(straight.transform().Position()), (BoardCell{2, 0}));
}

TEST(BoardRocks, ATouchedFloatingPieceLandsOnTheFreeCellNearestTheLandingCell) {
  struct Case {
    const char* what;
    int yaw;
    std::string blocked;
    BoardCell lands;
  };
  // The board's centre is the corner shared by (1,1), (1,2), (2,1) and (2,2), and it snaps to
  // (1,1). With that blocked, (0,1) has the lowest column of the four neighbours. With (0,1)
  // blocked too, (1,0) and (1,2) tie on column 1 and row 0 wins. With all four gone, the diagonal
  // cells tie and (0,0) comes first by the same order.
  const Case cases[] = {
      {"no rock: the cell the board's centre snaps to", 0, "", {1, 1}},
      {"a rock there: of the four next to it, the lowest column", 0, R"({"column": 1, "row": 1})", {0, 1}},
      {"then the lowest row", 0, R"({"column": 1, "row": 1}, {"column": 0, "row": 1})", {1, 0}},
      {"all four neighbours blocked too: the nearest corner",
       0,
       R"({"column": 1, "row": 1}, {"column": 0, "row": 1}, {"column": 1, "row": 0}, {"column": 2, "row": 1},
          {"column": 1, "row": 2})",
       {0, 0}},
      {"cells count in the board's frame at any yaw", 90, R"({"column": 1, "row": 1})", {0, 1}},
      {"a rock elsewhere changes nothing", 270, R"({"column": 3, "row": 3})", {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RocksScene s(LevelText(c.yaw, c.blocked));
    Path& corner = s.PathOf("Corner2");
    touch::Finger press = FingerAt(s.ScreenPoint(corner.transform().Position()));
    Access::HandleFingerDown(s.M(), press);
    // The checks below mean nothing for a piece that is still floating, so a failure here ends the
    // whole test.
    ASSERT_FALSE(corner.floating);
    EXPECT_EQ(s.CellOf(corner.transform().Position()), c.lands);
    EXPECT_TRUE(corner.RestsOnCell());
    // Asked after the landing, so the piece now lying there must not push the landing point on to
    // another cell.
    EXPECT_NEAR(glm::distance(s.M().LandingPoint(), corner.transform().Position()), 0, 1e-4f) << "the one landing rule";
  }
}

TEST(BoardRocks, TheForestLeavesRockCellsBareAndPutsNoStoneOnTheBoard) {
  // The same seed with and without rocks: every other cell keeps its decoration.
  const auto forest = [](const std::string& blocked) {
    RocksScene s(LevelText(90, blocked));
    std::vector<std::pair<std::string, BoardCell>> made;
    for (engine::GameObject* o : s.M().themeManager->nodeEnvironment->Children()) {
      const glm::vec3 at = s.M().world->transform().InverseTransformPoint(o->transform().Position());
      // Centres lie 3 units apart from -4.5 to 4.5, so -4.5 gives 0 and 4.5 gives 3, while -7.5
      // gives -1, off the board. Rounding lets a decoration stand off its centre by less than 1.5
      // and still count for its cell.
      made.push_back({o->name, {static_cast<int>(std::lround((at.x + 4.5f) / 3)),
                                static_cast<int>(std::lround((at.z + 4.5f) / 3))}});
    }
    return made;
  };
  const auto open = forest("");
  ASSERT_EQ(open.size(), 36u);
  // The same three cells as in the level text on the next line; change both together.
  const std::vector<BoardCell> rocks = {{0, 0}, {2, 1}, {3, 3}};
  const auto rocky = forest(R"({"column": 0, "row": 0}, {"column": 2, "row": 1}, {"column": 3, "row": 3})");
  std::vector<std::pair<std::string, BoardCell>> kept;
  int stonesOnBoard = 0;
  // Builds the expected forest from the open one by leaving out the rock cells and the decorative
  // stones on the board. Stones outside the board stay.
  for (const auto& [kind, cell] : open) {
    const bool onBoard = cell.OnBoard();
    if (kind == "Rock" && onBoard) ++stonesOnBoard;
    if (std::find(rocks.begin(), rocks.end(), cell) != rocks.end() || (kind == "Rock" && onBoard)) continue;
    kept.push_back({kind, cell});
  }
  // Order counts as well as content, so leaving a cell bare must not change what the seed picks
  // for the cells after it.
  EXPECT_EQ(rocky, kept);
  // Without such a stone in the open forest, the comparison above would pass without testing that
  // stones are kept off the board.
  EXPECT_GT(stonesOnBoard, 0) << "the seed must put a decorative stone on the board";
}

}  // namespace
