/*
 * Drives GameManager through levels given as JSON text: loading, start-up timing, modes, finger
 * handlers, turns and the win check. A LevelHarness holds the level files, loads one and steps the
 * clock by frames; tests then call the manager's methods, or reach its handlers and flags through
 * GameManagerTestAccess, and read the scene, the log or the preferences. A press selects a piece,
 * later updates drag it, and the lift snaps it and schedules a check, so the handler tests keep
 * that order. LevelPlay::LastCheck shows whether a check ran.
 */
#include "game/play/game_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/animator.h"
#include "engine/view/camera.h"
#include "engine/core/orientation.h"
#include "engine/ui/ui_components.h"
#include "engine/view/render_components.h"
#include "game/board/base_path.h"
#include "game/board/character.h"
#include "game/board/connector.h"
#include "game/board/floating_pieces.h"
#include "game/board/path.h"
#include "game/play/game_camera.h"
#include "game/play/game_manager_test_access.h"
#include "support/level_harness.h"
#include "support/level_play.h"
#include "game/scenes/level_scene_layout.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/pointer_input.h"

namespace {

using Access = GameManagerTestAccess;

// A start base feeding the board's corner cell (4.5, -4.5) from the south and an end base
// feeding it from the east; every floating piece offered.
const char* CORNER_LEVEL = R"({"lv": 2, "rot": 0,
  "startPoint": {"name": "base-1", "rot": 0, "x": 1, "y": -2},
  "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2}})";
// Cells are 3 units wide with centres at 1.5 and 4.5 on either side of the origin, so this is the
// cell with the greatest x and the least z.
constexpr glm::vec3 CORNER_CELL{4.5f, 0, -4.5f};
// Passed to PiecesReadySeconds as the number of pieces offered, so it fits levels without a
// blackList.
constexpr int ALL_PIECES = static_cast<int>(std::size(FloatingPieces::ALL));

std::string LevelText(const std::string& fields) { return "{" + fields + "}"; }

// extra is pasted straight after the end base, so it must bring its own leading comma. The start
// base leaves out rot, which the loader accepts.
std::string Bases(const std::string& extra = "") {
  return R"("startPoint": {"name": "base-1", "x": 1, "y": -2}, "endPoint": {"name": "base-2", "rot": 270, "x": 2, "y": -2})" +
         extra;
}

// Both lookups dereference what they find unchecked: the name must be that of an object in the
// loaded scene, and for PathOf one that carries a Path.
engine::GameObject& Piece(LevelHarness& h, const char* name) { return *LevelPlay::Find(h.engine(), name); }
Path& PathOf(LevelHarness& h, const char* name) { return *Piece(h, name).GetComponent<Path>(); }

// Projects through the camera as it stands now, so a point taken before a zoom or a pan no longer
// matches the same spot afterwards.
glm::vec2 ScreenPoint(LevelHarness& h, glm::vec3 world) {
  const glm::vec3 p = engine::Camera::Main(h.engine().scene())->WorldToScreenPoint(world, h.engine().screen());
  return {p.x, p.y};
}

// The three positions are equal, so the finger has no movement of its own; a test makes a drag by
// passing a second finger at another point.
touch::Finger FingerAt(glm::vec2 point, bool overGui = false) {
  touch::Finger f;
  f.screenPosition = f.lastScreenPosition = f.startScreenPosition = point;
  f.isOverGui = f.startedOverGui = overGui;
  return f;
}

// Lays a piece on a board cell at a yaw, as if dragged there and turned; its connectors join
// roads in the next physics step.
void Lay(LevelHarness& h, const char* name, glm::vec3 cell, float yaw) {
  Path& path = PathOf(h, name);
  path.Place(h.Manager().nodeWorldPaths.Get(), cell);
  path.transform().SetRotation(engine::Yaw(yaw));
}

// Reads the yaw in the world, with the parents' turns included. A quarter turn left from 0 reads
// as 270, not as -90.
float Yaw(const engine::GameObject& o) { return o.transform().EulerAngles().y; }

// --- Loading ---

TEST(GameManagerLoading, BlackListHidesTheNamedPiecesExactly) {
  struct Case {
    const char* blackList;
    std::set<std::string> hidden;
  };
  // Names must match letter for letter: in the third row "Corner2" alone hides a piece, since
  // "cross1" differs in case, " Tee1" has a leading space and "Nope" names nothing. A repeated
  // name is accepted.
  const Case cases[] = {
      {"", {}},
      {R"(, "blackList": [])", {}},
      {R"(, "blackList": ["Corner2", "Nope", "cross1", " Tee1"])", {"Corner2"}},
      {R"(, "blackList": ["Tee1", "Tee1", "Straight3"])", {"Tee1", "Straight3"}},
  };
  for (const Case& c : cases) {
    LevelHarness h({{"Levels/lv3", LevelText(Bases(c.blackList))}});
    h.Load(3);
    for (const auto& piece : FloatingPieces::ALL) {
      EXPECT_EQ(Piece(h, piece.name).ActiveSelf(), c.hidden.count(piece.name) == 0) << c.blackList << " " << piece.name;
    }
  }
}

TEST(GameManagerLoading, MiddleBaseIsBuiltOnlyWhenEnabledAndStartAndEndAlways) {
  struct Case {
    const char* middle;
    std::size_t bases;
  };
  // The third row has a name that would be refused if the base were enabled; switched off, it must
  // neither be built nor cause a log line.
  const Case cases[] = {
      {"", 2},
      {R"(, "middlePoint": {"enabled": false, "name": "base-3", "x": -1, "y": 1})", 2},
      {R"(, "middlePoint": {"enabled": false, "name": "no such base"})", 2},
      {R"(, "middlePoint": {"enabled": true, "name": "base-3", "rot": 90, "x": -2, "y": 0})", 3},
  };
  for (const Case& c : cases) {
    // Start and end are marked as not enabled on purpose: the flag decides about the middle base
    // alone.
    const std::string text = R"({"startPoint": {"enabled": false, "name": "base-1", "x": 1, "y": -2},
                                 "endPoint": {"enabled": false, "name": "base-2", "rot": 270, "x": 2, "y": -2}})";
    // Cuts off the closing brace, adds the middle base's fields and closes the object again.
    LevelHarness h({{"Levels/lv3", text.substr(0, text.size() - 1) + c.middle + "}"}});
    h.Load(3);
    ASSERT_EQ(h.engine().log().Lines(), std::vector<std::string>{}) << c.middle;
    EXPECT_EQ(h.Manager().nodeWorldBases->Children().size(), c.bases) << c.middle;
    EXPECT_TRUE(h.Manager().startPoint);
    EXPECT_TRUE(h.Manager().endPoint);
  }
}

TEST(GameManagerLoading, TemplateNamesAreComparedInLowerCaseWithoutTrimming) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2);
  GameManager& m = h.Manager();
  struct Case {
    const char* name;
    const engine::Template* expected;
  };
  // Letter case is folded, so "BASE-2" finds templateBase2, but the space in " base-2" stays and
  // gives null. The result is compared by address with the manager's own members.
  const Case cases[] = {{"base-1", &m.templateBase1}, {"BASE-2", &m.templateBase2}, {"Base-2", &m.templateBase2},
                        {"bAsE-3", &m.templateBase3}, {" base-2", nullptr},         {"base-4", nullptr},
                        {"", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(Access::BaseTemplateByName(m, c.name), c.expected) << c.name;
}

TEST(GameManagerLoading, BasesStandOnTheUnturnedGridAndTheWorldTakesTheLevelsYaw) {
  LevelHarness h({{"Levels/lv6", R"({"lv": 6, "rot": 90,
      "startPoint": {"name": "BASE-3", "rot": 270, "x": 2, "y": 1},
      "endPoint": {"name": "base-1", "rot": 0, "x": -1, "y": -2}})"}});
  h.Load(6);
  GameManager& m = h.Manager();
  ASSERT_TRUE(m.startPoint);
  engine::GameObject& start = *m.startPoint;
  // The object's name is in lower case although the file says BASE-3.
  EXPECT_EQ(start.name, "base-3");
  EXPECT_EQ(start.Parent(), m.nodeWorldBases.Get());
  // A grid step is 3 units and the record's y runs along z, so x 2, y 1 gives (6, 0, 3). The local
  // position stays that of the unturned grid.
  EXPECT_EQ(start.transform().localPosition, glm::vec3(6, 0, 3));
  EXPECT_NEAR(start.transform().LocalEulerAngles().y, 270, 1e-3f);
  EXPECT_NEAR(Yaw(*m.world), 90, 1e-3f);
  // Turning the world carried the start base, and the character with it.
  const glm::vec3 turned = engine::Yaw(90) * glm::vec3(6, 0, 3);
  // A yaw of 90 takes (x, 0, z) to (z, 0, -x), so the base and the character both stand at (3, 0,
  // -6).
  EXPECT_NEAR(glm::distance(start.transform().Position(), turned), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(m.character->transform().Position(), turned), 0, 1e-4f);

  // A base is made at its record's place and yaw in the world, whatever the world's turn
  // (the loader makes them before it turns the world).
  engine::GameObject* made = Access::CreateBase(m, {false, "base-2", 270, -2, 1});
  // The record's enabled flag is false here and the base is made all the same; whether to build
  // one is decided before CreateBase is called.
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Parent(), m.nodeWorldBases.Get());
  EXPECT_NEAR(glm::distance(made->transform().Position(), glm::vec3(-6, 0, 3)), 0, 1e-4f);
  EXPECT_NEAR(made->transform().EulerAngles().y, 270, 1e-3f);
}

TEST(GameManagerLoading, CaptionShowsTheFilesNumberWhileTheLevelNumberStays) {
  LevelHarness h({{"Levels/lv5", LevelText(R"("lv": 7, )" + Bases())}});
  h.Load(5);
  // The caption comes from the file's lv field, while levelNum, which picked the file lv5, keeps
  // its value.
  EXPECT_EQ(h.Manager().textLevel->text, "LV. 7");
  EXPECT_EQ(GameManager::levelNum, 5);
}

TEST(GameManagerLoading, ALevelNumberBelowOnePlaysLevelOne) {
  for (int number : {0, -3}) {
    // The harness offers lv1 alone, so the number must be raised to 1 before the file is looked
    // up; otherwise the load would end in a missing file.
    LevelHarness h({{"Levels/lv1", LevelText(R"("lv": 1, )" + Bases())}});
    h.Load(number);
    EXPECT_EQ(GameManager::levelNum, 1);
    EXPECT_EQ(h.Manager().textLevel->text, "LV. 1");
  }
}

TEST(GameManagerLoading, AnUnplayableFileIsLoggedOnceAndLeavesForTheLevelSelector) {
  struct Case {
    // Without a value the harness gets no file. The NUL row adds its byte as a separate
    // std::string of length one, because a NUL inside a plain literal would end the text there.
    std::optional<std::string> text;
    const char* reason;
  };
  const Case cases[] = {
      {std::nullopt, "There is no such level file."},
      {R"({"lv": 8, )", "The level's text is not one JSON object."},
      {LevelText(Bases()) + std::string(1, '\0') + "}", "The level's text holds a NUL byte."},
      {LevelText(R"("rot": "90", )" + Bases()), "The value of rot must be a whole number."},
      {LevelText(Bases(R"(, "middlePoint": {"enabled": true, "name": " base-3", "rot": 90, "x": -2, "y": 0})")),
       "The middle base's template \" base-3\" is unknown."},
      // 3 * 715827883 overflows an int: such a base could only land somewhere undefined.
      {R"({"startPoint": {"name": "base-1", "x": 715827883}, "endPoint": {"name": "base-2"}})",
       "The value of startPoint.x is out of range."},
      // Two bases on one pad would be won at the first move.
      {R"({"startPoint": {"name": "base-1", "x": 1, "y": -2}, "endPoint": {"name": "base-2", "x": 1, "y": -2}})",
       "The start and end bases stand on one pad."},
      {LevelText(Bases(R"(, "rot": 45)")), "The board's starting turn of 45 degrees is not a quarter turn."},
  };
  // A number no level of the game will ever have, so a missing file stays missing.
  for (const Case& c : cases) {
    std::vector<LevelHarness::File> files;
    if (c.text) files.push_back({"Levels/lv900", *c.text});
    LevelHarness h(files);
    bool selectorLoaded = false;
    // Puts a flag in place of the selector's contents, so that the test can see the change of
    // scene.
    h.engine().RegisterScene("LevelSelector", [&](engine::Scene&) { selectorLoaded = true; });
    h.Load(900);
    const std::string line = std::string("Cannot play level file Levels/lv900: ") + c.reason;
    EXPECT_EQ(h.engine().log().Lines(), std::vector<std::string>{line});
    // The looks at the manager must come before Frames(1): by the end of that frame the selector
    // has been loaded in the level's place.
    GameManager& m = h.Manager();
    EXPECT_EQ(m.nodeWorldBases->Children().size(), 0u) << "nothing half built";
    EXPECT_FALSE(m.interactable);
    EXPECT_EQ(Yaw(*m.world), 0) << c.reason << ": the world keeps the scene's yaw";
    EXPECT_EQ(m.textLevel->text, "") << c.reason;
    // Laid out as for a file that could not be read: every piece, none hidden.
    for (engine::GameObject* piece : m.nodeFloatingPaths->Children()) EXPECT_TRUE(piece->ActiveSelf()) << c.reason;
    h.Frames(1);
    EXPECT_TRUE(selectorLoaded) << c.reason;
  }
}

// --- Start-up ---

TEST(GameManagerStartUp, WithoutTheTutorialFlagTheSwipeHintComesAfterOneSecondAndInputAfterTwo) {
  // -1 means that no value is stored; 0 and 2 are stored. None of them counts as a finished
  // tutorial.
  for (int stored : {-1, 0, 2}) {
    LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
    // Has to be stored before Load, because the start-up that Load runs depends on the flag.
    if (stored >= 0) h.engine().preferences().SetInt(GameManager::KEY_TUTORIAL_DONE, stored);
    h.Load(2, /*tutorialDone=*/false);
    GameManager& m = h.Manager();
    const float start = Access::StartTime(m);
    EXPECT_FALSE(m.interactable) << "cleared inside the start-up";
    EXPECT_TRUE(Access::OnTutorialSwipe(m));
    EXPECT_FALSE(Access::OnTutorialDrag(m));
    float shown = -1;
    float image = -1;
    float open = -1;
    // Steps frame by frame and keeps the first time each change is seen; -1 means not yet. The
    // window of 2.5 s leaves room after the later mark at 2 s.
    while (h.engine().clock().time < start + 2.5f) {
      h.Frames(1);
      const float t = h.engine().clock().time - start;
      if (shown < 0 && m.tutorialSwipe->ActiveSelf()) shown = t;
      if (image < 0 && m.tutorialSwipeImage->ActiveInHierarchy()) image = t;
      if (open < 0 && m.interactable) open = t;
    }
    // A wait ends on a frame, so it may run up to one frame late; the mark at 2 s is allowed two
    // frames.
    EXPECT_NEAR(shown, 1, 1.0 / 60 + 1e-4) << stored;
    EXPECT_NEAR(image, 2, 2.0 / 60 + 1e-4) << stored;
    // Input must open in the very frame that shows the image, so the two times are equal.
    EXPECT_FLOAT_EQ(open, image);
    EXPECT_FALSE(m.tutorialDrag->ActiveSelf());
    EXPECT_FALSE(m.worldHint->ActiveSelf()) << "the tutorial's card is the one instruction on screen";
  }
}

TEST(GameManagerStartUp, WithTheFlagSetTheLevelIsInteractiveFromTheStart) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2);
  GameManager& m = h.Manager();
  EXPECT_TRUE(m.interactable);
  EXPECT_FALSE(Access::OnTutorialSwipe(m));
  // Runs past 1 s and 2 s, the times at which the hint and its image would show without the flag.
  h.Seconds(2.5);
  EXPECT_FALSE(m.tutorialSwipe->ActiveSelf());
  EXPECT_FALSE(m.tutorialSwipeImage->ActiveSelf());
  EXPECT_FALSE(m.tutorialPath->ActiveSelf());
  EXPECT_TRUE(m.worldHint->ActiveInHierarchy());
}

TEST(GameManagerStartUp, OfferedPiecesPopInTurnAndHiddenOnesDelayNobody) {
  // Frames of 0.01 s are fine enough to hold pops that come 0.2 s apart to within 0.025 s.
  LevelHarness h({{"Levels/lv2", LevelText(Bases(R"(, "blackList": ["Straight1", "Corner2", "Cross1"])"))}},
                 engine::Screen{}, 0.01);
  h.Load(2);
  GameManager& m = h.Manager();
  const float start = Access::StartTime(m);
  std::vector<std::pair<std::string, float>> popped;
  while (h.engine().clock().time < start + 3) {
    h.Frames(1);
    for (engine::GameObject* piece : m.nodeFloatingPaths->Children()) {
      const bool seen = std::any_of(popped.begin(), popped.end(), [&](const auto& p) { return p.first == piece->name; });
      // The model's scale is 0 until its pop begins, so the first frame with a scale above 0 marks
      // the start.
      if (!seen && piece->GetComponent<Path>()->model->transform().localScale.x > 0) {
        popped.emplace_back(piece->name, h.engine().clock().time - start);
      }
    }
  }
  // The order is that of the pieces with the three blacklisted names left out. Straight2 pops
  // first, at 0.5 + 0.2 = 0.7 s; if the hidden Straight1 kept its turn, it would be 0.9 s.
  const std::vector<std::string> offered = {"Straight2", "Straight3", "Corner1", "Corner3", "Corner4", "Tee1", "Tee2"};
  ASSERT_EQ(popped.size(), offered.size());
  for (std::size_t i = 0; i < offered.size(); ++i) {
    EXPECT_EQ(popped[i].first, offered[i]);
    // The pop starts at 0.5 + 0.2 (i + 1) s; its first scale step lands one frame later.
    EXPECT_NEAR(popped[i].second, 0.5 + 0.2 * static_cast<double>(i + 1), 0.025) << offered[i];
  }
  // A hidden piece gets no pop, so its model stays at scale 0.
  EXPECT_EQ(Piece(h, "Cross1").GetComponent<Path>()->model->transform().localScale, glm::vec3(0));
}

TEST(GameManagerStartUp, TheScreenStartsCoveredAndClears) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2);
  const engine::Image& cover = *LevelPlay::Find(h.engine(), LevelScene::FADER)->GetComponent<engine::Image>();
  EXPECT_GT(cover.color.a, 0.9f);
  // A step of the fade waits 0.02 s, two frames at 60 per second: 100 steps take 3.3 s.
  h.Seconds(3.5);
  EXPECT_LE(cover.color.a, 0.0f);
}

// --- Modes ---

TEST(GameManagerModes, PathModeSelectsOnePieceAndWorldModeNone) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2);
  GameManager& m = h.Manager();
  // World mode is four things at once; a switch that misses one of them, such as giving control
  // back to the camera, fails here.
  const auto inWorldMode = [&] {
    return !m.selectedPath && m.guiWorldMode->ActiveSelf() && !m.guiPathMode->ActiveSelf() &&
           m.gameCamera->controlEnabled;
  };
  EXPECT_TRUE(inWorldMode());

  Path& tee = PathOf(h, "Tee1");
  Path& cross = PathOf(h, "Cross1");
  m.SwitchToPathMode(tee);
  EXPECT_EQ(m.selectedPath.Get(), &tee);
  EXPECT_TRUE(tee.selector->ActiveSelf());
  EXPECT_TRUE(m.guiPathMode->ActiveSelf());
  EXPECT_FALSE(m.guiWorldMode->ActiveSelf());
  EXPECT_FALSE(m.gameCamera->controlEnabled);

  m.SwitchToPathMode(cross);
  EXPECT_FALSE(tee.selector->ActiveSelf());
  EXPECT_TRUE(cross.selector->ActiveSelf());
  // The old and the new piece are the same here, so turning the new selector on before turning the
  // old one off would leave it off.
  m.SwitchToPathMode(cross);
  EXPECT_TRUE(cross.selector->ActiveSelf()) << "selecting the selected piece keeps its selector";

  m.SwitchToWorldMode();
  EXPECT_FALSE(cross.selector->ActiveSelf());
  EXPECT_TRUE(inWorldMode());
}

TEST(GameManagerModes, RemoveSelectedPathSendsThePieceHomeOrOnlySwitchesModes) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2);
  GameManager& m = h.Manager();
  Path& corner = PathOf(h, "Corner1");
  // Read while the piece still floats, before Lay moves it to the board.
  const glm::vec3 home = corner.transform().Position();
  const auto atHome = [&] {
    // The height is held to a range of 2 to 3 and not to home.y; x and z must match closely.
    const glm::vec3 p = corner.transform().Position();
    return std::abs(p.x - home.x) < 1e-4f && std::abs(p.z - home.z) < 1e-4f && p.y >= 2 && p.y <= 3;
  };
  Lay(h, "Corner1", CORNER_CELL, 90);
  m.SwitchToPathMode(corner);

  m.RemoveSelectedPath();
  EXPECT_TRUE(corner.floating);
  EXPECT_EQ(corner.gameObject().Parent(), m.nodeFloatingPaths.Get());
  EXPECT_TRUE(atHome());
  EXPECT_FALSE(corner.selector->ActiveSelf());
  EXPECT_FALSE(m.selectedPath);
  EXPECT_TRUE(m.guiWorldMode->ActiveSelf());

  // Nothing is selected now. The panel is switched off by hand to show that the call still
  // switches to world mode and brings it back.
  m.guiWorldMode->SetActive(false);
  m.RemoveSelectedPath();
  EXPECT_TRUE(m.guiWorldMode->ActiveSelf());
  EXPECT_FALSE(m.guiPathMode->ActiveSelf());
  EXPECT_TRUE(atHome());
}

// --- Finger handlers ---

struct HandlerTest : ::testing::Test {
  // Waits until the pieces have popped in, so that a test can press one at once. GoogleTest builds
  // a new fixture for each test, so no selection, flag or count carries over.
  HandlerTest() : h({{"Levels/lv2", CORNER_LEVEL}}) {
    h.Load(2);
    h.Seconds(tools::LevelSession::PiecesReadySeconds(ALL_PIECES));
  }
  GameManager& M() { return h.Manager(); }
  touch::Finger OnPiece(const char* name) { return FingerAt(ScreenPoint(h, Piece(h, name).transform().Position())); }
  LevelHarness h;
};

TEST_F(HandlerTest, PressOnAFloatingPiecePlacesItOnTheBoardAndSelectsIt) {
  touch::Finger f = OnPiece("Corner3");
  Access::HandleFingerDown(M(), f);
  Path& corner = PathOf(h, "Corner3");
  EXPECT_FALSE(corner.floating);
  EXPECT_EQ(corner.gameObject().Parent(), M().nodeWorldPaths.Get());
  // The press puts the piece on the cell centred on (-1.5, 0, -1.5), wherever the finger is; the
  // finger's point counts from the next update on.
  EXPECT_EQ(corner.transform().Position(), glm::vec3(-1.5f, 0, -1.5f));
  EXPECT_EQ(M().selectedPath.Get(), &corner);
  EXPECT_EQ(Access::PickUpPathCount(M()), 1);

  // The next update moves it under the finger, exactly, at height 0.
  const glm::vec3 target(2.3f, 0, 0.7f);
  // The target is not the centre of a cell, so a drag that snapped would show. Snapping belongs to
  // the lift.
  touch::Finger moved = FingerAt(ScreenPoint(h, target));
  Access::HandleFingerUpdate(M(), moved);
  EXPECT_NEAR(glm::distance(corner.transform().Position(), target), 0, 1e-3f);

  // A press on a placed piece is a pick-up too.
  touch::Finger again = FingerAt(ScreenPoint(h, target));
  Access::HandleFingerDown(M(), again);
  EXPECT_EQ(Access::PickUpPathCount(M()), 2);
  EXPECT_EQ(M().selectedPath.Get(), &corner);
}

TEST_F(HandlerTest, PressOnEmptySpaceOrABaseReturnsToWorldMode) {
  // (0, 0, 0) is a corner shared by four cells, with no piece on it. The end base's origin is (6,
  // 0, -6), and 1.5 more on x and z gives (7.5, 0, -4.5), the middle of the square from which it
  // feeds the corner cell.
  for (glm::vec3 spot : {glm::vec3(0, 0, 0), M().endPoint->transform().Position() + glm::vec3(1.5f, 0, 1.5f)}) {
    M().SwitchToPathMode(PathOf(h, "Tee2"));
    touch::Finger f = FingerAt(ScreenPoint(h, spot));
    Access::HandleFingerDown(M(), f);
    EXPECT_FALSE(M().selectedPath);
    EXPECT_TRUE(M().guiWorldMode->ActiveSelf());
  }
  EXPECT_EQ(Access::PickUpPathCount(M()), 0);
  EXPECT_TRUE(PathOf(h, "Tee2").floating);
}

TEST_F(HandlerTest, PressGuardsEachStopThePressBeforeAnythingHappens) {
  struct Case {
    const char* guard;
    // A plain function pointer is enough, as the setters capture nothing. They take the finger
    // too, because one of the guards is a flag of the finger.
    void (*set)(GameManager&, touch::Finger&);
  };
  const Case cases[] = {
      {"tutorial swipe", [](GameManager& m, touch::Finger&) { Access::OnTutorialSwipe(m) = true; }},
      {"winning", [](GameManager& m, touch::Finger&) { Access::IsWinning(m) = true; }},
      {"over the interface", [](GameManager&, touch::Finger& f) { f.isOverGui = true; }},
      {"not interactable", [](GameManager& m, touch::Finger&) { m.interactable = false; }},
      {"pinching", [](GameManager& m, touch::Finger&) { Access::Pinching(m) = true; }},
  };
  for (const Case& c : cases) {
    // Each guard gets a fresh level; otherwise the flag set for one would also stop the next press
    // and hide that guard's own result.
    LevelHarness fresh({{"Levels/lv2", CORNER_LEVEL}});
    fresh.Load(2);
    fresh.Seconds(tools::LevelSession::PiecesReadySeconds(ALL_PIECES));
    GameManager& m = fresh.Manager();
    Path& tee = PathOf(fresh, "Tee1");
    // With Tee1 selected and the finger on Cross1, a press that gets past the guard shows itself:
    // it would select Cross1, lift it off its floating place and raise the count.
    m.SwitchToPathMode(tee);
    touch::Finger f = FingerAt(ScreenPoint(fresh, PathOf(fresh, "Cross1").transform().Position()));
    c.set(m, f);
    Access::HandleFingerDown(m, f);
    EXPECT_EQ(m.selectedPath.Get(), &tee) << c.guard << ": neither selects nor deselects";
    EXPECT_TRUE(PathOf(fresh, "Cross1").floating) << c.guard;
    EXPECT_EQ(Access::PickUpPathCount(m), 0) << c.guard;
  }
}

TEST_F(HandlerTest, DragIgnoresTheLockButNotTheInterfaceOrTheWin) {
  touch::Finger f = OnPiece("Straight1");
  Access::HandleFingerDown(M(), f);
  Path& straight = PathOf(h, "Straight1");
  // Set after the press, which either flag would have stopped; a drag already under way goes on.
  M().interactable = false;
  Access::Pinching(M()) = true;
  touch::Finger drag = FingerAt(ScreenPoint(h, {4, 0, 4}));
  Access::HandleFingerUpdate(M(), drag);
  EXPECT_NEAR(glm::distance(straight.transform().Position(), glm::vec3(4, 0, 4)), 0, 1e-3f);

  // Both refused updates aim at (-4, 0, -4), so one check at the end covers them. The second
  // finger is not over the interface, which leaves the win as the thing that stops it.
  touch::Finger overGui = FingerAt(ScreenPoint(h, {-4, 0, -4}), true);
  Access::HandleFingerUpdate(M(), overGui);
  Access::IsWinning(M()) = true;
  touch::Finger late = FingerAt(ScreenPoint(h, {-4, 0, -4}));
  Access::HandleFingerUpdate(M(), late);
  EXPECT_NEAR(glm::distance(straight.transform().Position(), glm::vec3(4, 0, 4)), 0, 1e-3f);
}

TEST_F(HandlerTest, LiftSnapsTheSelectedPieceAndChecksATenthOfASecondLater) {
  touch::Finger f = OnPiece("Straight2");
  Access::HandleFingerDown(M(), f);
  Path& straight = PathOf(h, "Straight2");
  // z -7 is past the edge of the outer cells at -6, yet the lift still snaps to the nearest cell.
  // x 3.2 goes to 4.5, being 1.3 away from it and 1.7 from 1.5.
  straight.Move({3.2f, 0, -7});
  touch::Finger up = FingerAt(ScreenPoint(h, {3.2f, 0, -7}));
  Access::HandleFingerUp(M(), up);
  EXPECT_EQ(straight.transform().Position(), glm::vec3(4.5f, 0, -4.5f));
  // No check may have run right after the lift or at 0.07 s; at 0.07 + 0.05 = 0.12 s the wait of
  // 0.1 s is over.
  EXPECT_TRUE(LevelPlay::LastCheck().empty());
  h.Seconds(0.07);
  EXPECT_TRUE(LevelPlay::LastCheck().empty());
  h.Seconds(0.05);
  EXPECT_FALSE(LevelPlay::LastCheck().empty());
}

TEST_F(HandlerTest, ADropBeyondTheBoardFliesHomeAndStillChecks) {
  touch::Finger f = OnPiece("Corner4");
  const glm::vec3 home = Piece(h, "Corner4").transform().Position();
  Access::HandleFingerDown(M(), f);
  Path& corner = PathOf(h, "Corner4");
  // At 9.001 the piece goes home, whereas a drop at 7 units from the middle still snaps to a cell.
  corner.Move({9.001f, 0, 0});
  touch::Finger up = FingerAt(ScreenPoint(h, {9.001f, 0, 0}));
  Access::HandleFingerUp(M(), up);
  EXPECT_TRUE(corner.floating);
  EXPECT_EQ(corner.gameObject().Parent(), M().nodeFloatingPaths.Get());
  // Compares x and z alone, since a floating piece's height is held only to a range.
  EXPECT_NEAR(glm::distance(glm::vec2(corner.transform().Position().x, corner.transform().Position().z),
                            glm::vec2(home.x, home.z)),
              0, 1e-4f);
  h.Seconds(0.12);
  EXPECT_FALSE(LevelPlay::LastCheck().empty());
}

TEST_F(HandlerTest, ALiftOverTheInterfaceLeavesARestingPieceAndAfterTheWinOrInWorldModeDoesNothing) {
  touch::Finger f = OnPiece("Tee2");
  Access::HandleFingerDown(M(), f);
  Path& tee = PathOf(h, "Tee2");
  const glm::vec3 resting = tee.transform().Position();
  touch::Finger overGui = FingerAt({540, 100}, true);
  Access::HandleFingerUp(M(), overGui);
  EXPECT_EQ(tee.transform().Position(), resting) << "pressing a control never snaps a resting piece";
  // Off a cell's centre on purpose: a snap would pull the piece to (1.5, 0, 1.5).
  tee.Move({2.2f, 0, 2.2f});
  Access::IsWinning(M()) = true;
  touch::Finger late = FingerAt({540, 900});
  Access::HandleFingerUp(M(), late);
  EXPECT_EQ(tee.transform().Position(), glm::vec3(2.2f, 0, 2.2f));
  // Clears the win, so that having no piece selected is the reason left for the next lift to do
  // nothing.
  Access::IsWinning(M()) = false;
  M().SwitchToWorldMode();
  Access::HandleFingerUp(M(), late);
  EXPECT_EQ(tee.transform().Position(), glm::vec3(2.2f, 0, 2.2f));
  // Longer than the 0.1 s wait, so a check scheduled by one of the three lifts would have shown by
  // now.
  h.Seconds(0.2);
  EXPECT_TRUE(LevelPlay::LastCheck().empty());
}

TEST_F(HandlerTest, TheFirstLiftOfTheDragTutorialFinishesIt) {
  // Puts the manager into the drag tutorial by hand, the state that the first turn of the swipe
  // tutorial leads to.
  Access::OnTutorialDrag(M()) = true;
  M().tutorialDrag->SetActive(true);
  M().worldHint->SetActive(false);
  touch::Finger f = OnPiece("Cross1");
  Access::HandleFingerDown(M(), f);
  Access::HandleFingerUp(M(), f);
  EXPECT_FALSE(Access::OnTutorialDrag(M()));
  EXPECT_TRUE(M().worldHint->ActiveSelf()) << "the board-turn line comes back once the tutorial is done";
  EXPECT_TRUE(M().tutorialDrag->GetComponent<engine::Animator>()->IsTriggerSet("SlideOut"));
  EXPECT_EQ(h.engine().preferences().GetInt(GameManager::KEY_TUTORIAL_DONE), 1);
  // Spells out the stored key: if the constant's text changed, flags saved under the old key would
  // no longer be found and those players would get the tutorial again.
  EXPECT_NE(h.engine().preferences().ToJsonText().find("key_tutorial_done"), std::string::npos);
}

TEST_F(HandlerTest, SwipeRightTurnsTheWorldLeftAnythingElseRight) {
  struct Case {
    glm::vec2 delta;
    float endYaw;
  };
  // The sign of x alone decides: above 0, even by 0.5, turns left, and 0 or less turns right
  // however long the swipe is in y. The rows build on each other, so the yaw goes from 0 to 90,
  // back to 0, to 90 and to 0.
  const Case cases[] = {{{0, 300}, 90}, {{0.5f, -300}, 0}, {{-200, 0}, 90}, {{250, 40}, 0}};
  for (const Case& c : cases) {
    M().HandleFingerSwipe(c.delta);
    EXPECT_FALSE(M().interactable);
    M().HandleFingerSwipe(c.delta);  // during the turn: refused
    h.Seconds(0.4);
    EXPECT_NEAR(Yaw(*M().world), c.endYaw, 1e-3f) << c.delta.x << "," << c.delta.y;
  }
  // Each row swipes twice and the second swipe is refused, so eight swipes make four turns.
  EXPECT_EQ(Access::RotateWorldCount(M()), 4);
  M().interactable = false;
  M().HandleFingerSwipe({300, 0});
  EXPECT_EQ(Access::RotateWorldCount(M()), 4);
}

TEST_F(HandlerTest, TwoFingersZoomByTheirSpreadTimesTheFrameAndAThirdEndsThePinch) {
  // Frames of 0.02 s give the zoom a round amount, and with the touch input's reference dpi the
  // finger distances count as plain pixels.
  LevelHarness fast({{"Levels/lv2", CORNER_LEVEL}}, engine::Screen{1080, 1920, touch::TouchInput::REFERENCE_DPI}, 0.02);
  fast.Load(2);
  engine::Camera& camera = *engine::Camera::Main(fast.engine().scene());
  GameManager& m = fast.Manager();
  const float fullSize = camera.orthographicSize;
  const glm::vec2 c{540, 1500};
  engine::PointerInput& in = fast.engine().input();
  in.PushFinger(0, engine::FingerEventKind::Down, c - glm::vec2(50, 0));
  in.PushFinger(1, engine::FingerEventKind::Down, c + glm::vec2(50, 0));
  fast.Frames(1);
  EXPECT_TRUE(Access::Pinching(m));
  EXPECT_FLOAT_EQ(camera.orthographicSize, fullSize) << "no zoom in the frame the pinch begins";
  // The gap grows from 100 to 300 pixels, which puts each finger 100 further from the middle; 100
  // * 0.02 = 2 is the amount zoomed.
  in.PushFinger(0, engine::FingerEventKind::Move, c - glm::vec2(150, 0));
  in.PushFinger(1, engine::FingerEventKind::Move, c + glm::vec2(150, 0));
  fast.Frames(1);
  EXPECT_NEAR(camera.orthographicSize, fullSize - GameCamera::ZOOM_SENSITIVITY * 2, 1e-3f) << "Zoom(100 * 0.02)";

  // While pinching no press selects anything.
  touch::Finger onPiece = FingerAt(ScreenPoint(fast, Piece(fast, "Tee1").transform().Position()));
  // The finger's point was worked out after the zoom, because the piece's place on the screen
  // shifted with it.
  Access::HandleFingerDown(m, onPiece);
  EXPECT_FALSE(m.selectedPath);

  in.PushFinger(2, engine::FingerEventKind::Down, {100, 1700});
  fast.Frames(1);
  EXPECT_FALSE(Access::Pinching(m));
  const float held = camera.orthographicSize;
  // This finger was one of the two that pinched, yet moving it must no longer zoom while three are
  // down.
  in.PushFinger(0, engine::FingerEventKind::Move, c - glm::vec2(50, 0));
  fast.Frames(1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, held);
}

TEST_F(HandlerTest, PinchStillZoomsAfterTheWin) {
  // Sets both flags as a win leaves them. Either would stop a press, so the test shows that a
  // pinch does not depend on them.
  Access::IsWinning(M()) = true;
  M().interactable = false;
  engine::Camera& camera = *engine::Camera::Main(h.engine().scene());
  const float fullSize = camera.orthographicSize;
  engine::PointerInput& in = h.engine().input();
  const glm::vec2 c{540, 1500};
  in.PushFinger(0, engine::FingerEventKind::Down, c - glm::vec2(40, 0));
  in.PushFinger(1, engine::FingerEventKind::Down, c + glm::vec2(40, 0));
  h.Frames(1);
  in.PushFinger(0, engine::FingerEventKind::Move, c - glm::vec2(200, 0));
  in.PushFinger(1, engine::FingerEventKind::Move, c + glm::vec2(200, 0));
  h.Frames(1);
  EXPECT_LT(camera.orthographicSize, fullSize);
}

// --- Turns ---

TEST(GameManagerTurns, AWorldTurnEndsExactlyAQuarterOnAndShowsAboutFifteenSteps) {
  LevelHarness h({{"Levels/lv2", LevelText(R"("rot": 270, )" + Bases())}}, engine::Screen{}, 0.02);
  h.Load(2);
  GameManager& m = h.Manager();
  m.RotateWorldRight();
  std::set<int> shown;
  // RotateWorldRight clears interactable inside the call, so the loop is entered, and the end of
  // the turn sets it again. Yaws are kept as whole thousandths of a degree, so frames without a
  // step add nothing to the set.
  while (!m.interactable) {
    h.Frames(1);
    shown.insert(static_cast<int>(std::lround(Yaw(*m.world) * 1000)));
  }
  EXPECT_NEAR(std::fmod(Yaw(*m.world), 360.0f), 0, 1e-3f) << "270 turned right is 360, that is 0";
  // 90 degrees in about 15 steps is some 6 degrees a step; one step more or less is allowed.
  EXPECT_GE(shown.size(), 14u);
  EXPECT_LE(shown.size(), 16u);

  m.RotateWorldLeft();
  h.Seconds(0.5);
  EXPECT_NEAR(Yaw(*m.world), 270, 1e-3f);
  EXPECT_EQ(Access::RotateWorldCount(m), 2);
}

TEST(GameManagerTurns, TurnsLockEachOtherOutButARefusedWorldTurnStillBlinks) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2);
  GameManager& m = h.Manager();
  // A piece is selected so that the lock is what refuses RotatePathRight, not the lack of a piece.
  m.SwitchToPathMode(PathOf(h, "Corner1"));
  m.RotateWorldLeft();
  m.RotatePathRight();
  m.RotateWorldRight();
  EXPECT_EQ(Access::RotateWorldCount(m), 1);
  EXPECT_EQ(Access::RotatePathCount(m), 0);
  h.Seconds(0.5);
  EXPECT_NEAR(Yaw(*m.world), 270, 1e-3f);
  // Wipes out what the first turn's glimmer left, so that an alpha above 0 further down means a
  // new blink.
  for (const auto& symbol : m.symbols) symbol->color = symbol->color.WithAlpha(0);
  // Now the roles are swapped: the piece's turn takes the lock and the world's turn is refused,
  // which leaves its count at 1 and the yaw at 270.
  m.RotatePathRight();
  m.RotateWorldLeft();
  h.Seconds(0.1);
  EXPECT_GT(m.symbols[0]->color.a, 0);
  h.Seconds(0.4);
  EXPECT_EQ(Access::RotateWorldCount(m), 1);
  EXPECT_EQ(Access::RotatePathCount(m), 1);
  EXPECT_NEAR(Yaw(*m.world), 270, 1e-3f);
}

TEST(GameManagerTurns, SymbolsGlimmerUpToAQuarterAndKeepASmallAlpha) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}}, engine::Screen{}, 0.02);
  h.Load(2);
  GameManager& m = h.Manager();
  ASSERT_FALSE(m.symbols.empty());
  for (const auto& symbol : m.symbols) EXPECT_EQ(symbol->color.a, 0);
  // Taken while alpha is still 0, so it can be compared at the end with the glimmering colour set
  // back to alpha 0.
  const engine::Color tint = m.symbols[0]->color;
  m.RotateWorldLeft();
  float peak = 0;
  // 40 frames of 0.02 s make 0.8 s, long enough for the glimmer to rise and fade again.
  for (int i = 0; i < 40; ++i) {
    h.Frames(1);
    peak = std::max(peak, m.symbols[0]->color.a);
  }
  EXPECT_GE(peak, 0.24f);
  EXPECT_LT(peak, 0.3f);
  const float last = m.symbols[0]->color.a;
  EXPECT_GT(last, 0);
  EXPECT_LT(last, 0.05f);
  EXPECT_EQ(m.symbols.back()->color.a, last);
  EXPECT_EQ(m.symbols[0]->color.WithAlpha(0), tint) << "only alpha changes";
}

TEST(GameManagerTurns, TheFirstTurnOfTheSwipeTutorialStartsTheDragTutorialLaterOnesDoNot) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}});
  h.Load(2, /*tutorialDone=*/false);
  GameManager& m = h.Manager();
  // Input may open up to two frames after 2 s, about 2.033 s at 60 frames a second; an earlier
  // swipe would be refused.
  h.Seconds(2.05);
  m.HandleFingerSwipe({300, 0});
  h.Seconds(0.4);
  EXPECT_FALSE(Access::OnTutorialSwipe(m));
  EXPECT_TRUE(Access::OnTutorialDrag(m));
  EXPECT_TRUE(m.tutorialPath->ActiveSelf());
  EXPECT_TRUE(m.tutorialDrag->ActiveSelf());
  EXPECT_TRUE(m.tutorialSwipe->ActiveSelf()) << "hint panels slide away; they are never switched off";

  // Switched off by hand as a marker: if the second turn started the drag tutorial again, the path
  // would be back on.
  m.tutorialPath->SetActive(false);
  m.HandleFingerSwipe({300, 0});
  h.Seconds(0.4);
  EXPECT_FALSE(m.tutorialPath->ActiveSelf());
  EXPECT_TRUE(Access::OnTutorialDrag(m));
}

TEST(GameManagerTurns, APieceTurnsNineStepsOfTenDegreesAndIsCheckedAtOnce) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}}, engine::Screen{}, 0.02);
  h.Load(2);
  h.Seconds(tools::LevelSession::PiecesReadySeconds(ALL_PIECES));
  GameManager& m = h.Manager();
  // At yaw 0 a corner opens north and east, so it misses the start base in the south. A quarter
  // turn right opens it east and south.
  Lay(h, "Corner2", CORNER_CELL, 0);
  m.SwitchToPathMode(PathOf(h, "Corner2"));
  h.Frames(1);
  const float began = h.engine().clock().time;
  m.RotatePathRight();
  EXPECT_FALSE(m.interactable);
  int steps = 0;
  // Read after the call, so it already holds the yaw of the first step.
  float last = Yaw(Piece(h, "Corner2"));
  // The turn ends by giving input back, unless its check wins the level, which locks it again.
  while (!m.interactable && !LevelPlay::Solved()) {
    EXPECT_TRUE(LevelPlay::LastCheck().empty());
    h.Frames(1);
    const float now = Yaw(Piece(h, "Corner2"));
    // Counts the frames in which the yaw moved: 8 here and the one inside the call make 9 steps of
    // 10 degrees.
    if (std::abs(now - last) > 1e-3f) ++steps;
    last = now;
  }
  EXPECT_EQ(steps, 8) << "the first step turns inside the call";
  // Nine waits of 0.02 s make 0.18 s; the small margin is for rounding in the clock.
  EXPECT_GE(h.engine().clock().time - began, 0.18f - 1e-4f);
  EXPECT_NEAR(last, 90, 1e-3f);
  EXPECT_EQ(Access::RotatePathCount(m), 1);
  // The corner now joins the start (south) and the end (east): the check ran in the same frame.
  EXPECT_EQ(LevelPlay::LastCheck().back(), tools::LevelSession::WIN_LINE);
}

TEST(GameManagerTurns, APieceLetGoDuringItsTurnStopsTurningButTheCheckStillRuns) {
  LevelHarness h({{"Levels/lv2", CORNER_LEVEL}}, engine::Screen{}, 0.02);
  h.Load(2);
  GameManager& m = h.Manager();
  Lay(h, "Tee1", {-1.5f, 0, 1.5f}, 0);
  m.SwitchToPathMode(PathOf(h, "Tee1"));
  const float began = h.engine().clock().time;
  m.RotatePathLeft();
  h.Frames(3);
  const float atRelease = Yaw(Piece(h, "Tee1"));
  EXPECT_NEAR(atRelease, 320, 1e-3f) << "four steps of -10";
  // Drops the selection in the middle of the turn, which is what stops the piece from turning
  // further.
  m.SwitchToWorldMode();
  while (!m.interactable) h.Frames(1);
  EXPECT_NEAR(Yaw(Piece(h, "Tee1")), atRelease, 1e-3f);
  // The routine still runs its full 0.18 s, so input stays locked as long as for a whole turn,
  // while the piece is left at 320.
  EXPECT_GE(h.engine().clock().time - began, 0.18f - 1e-4f);
  EXPECT_FALSE(LevelPlay::LastCheck().empty());
}

// --- Win check ---

struct WinCheckTest : ::testing::Test {
  // h is null until Play makes the harness, so a test must call Play before Check.
  void Play(const std::string& level) {
    h = std::make_unique<LevelHarness>(std::vector<LevelHarness::File>{{"Levels/lv2", level}});
    h->Load(2);
    h->Seconds(tools::LevelSession::PiecesReadySeconds(ALL_PIECES));
  }
  // Runs the check once the pieces laid so far have met their neighbours.
  std::vector<std::string> Check() {
    // Connectors are joined in a physics step; without this frame the walk would not see pieces
    // that were just laid.
    h->Frames(1);
    Access::CheckIfWin(h->Manager());
    return LevelPlay::LastCheck();
  }
  // The log names objects by instance id, which is known once the scene is built, so expected
  // lines are put together at run time.
  std::string Id(const engine::GameObject& o) { return std::to_string(o.GetInstanceID()); }
  std::unique_ptr<LevelHarness> h;
};

TEST_F(WinCheckTest, StartTouchingEndWritesEveryStepOfTheWalk) {
  // No level the game accepts has its bases' exits meet, so the end base is moved until its
  // exit meets the start's at (4.5, 0, -6): the walk must still find it.
  Play(CORNER_LEVEL);
  engine::GameObject& end = *h->Manager().endPoint;
  // A base's exit lies 1.5 units along its own x axis from its origin. Turned by 180 degrees, it
  // points from x 6 back to x 4.5.
  end.transform().SetPosition({6, 0, -6});
  end.transform().SetRotation(engine::Yaw(180));
  const std::string s = Id(*h->Manager().startPoint);
  const std::string e = Id(*h->Manager().endPoint);
  // The comparison is exact in spelling, spacing and order, so a changed log line in the walk has
  // to be changed here as well.
  const std::vector<std::string> expected = {
      "Enter CheckIfWin Method",
      "Push Start point Stack : " + s,
      "Push Start point to stack. Count = 1",
      "Pop Stack : " + s,
      "Label this object : " + s,
      "Object is not end point : " + s,
      "---------------",
      "Adding all connected objects to stack",
      "Current object has 1connectors",
      ">>>> " + s,
      "Start looping through connectors",
      "This connector connected to something else.",
      ":::: 1::::",
      "Accessing connector(c): Connector (Connector)",
      "Accessing connector(c)'s owner: base-2 (GameObject)",
      "Pusing to the stack" + e,
      "Adding Object : " + e,
      "Reaching after loop",
      "Pop Stack : " + e,
      "Label this object : " + e,
      "Current Object == EndPoint. Done.",
  };
  EXPECT_EQ(Check(), expected);
}

TEST_F(WinCheckTest, AStartBaseTouchingNothingEndsSilently) {
  Play(CORNER_LEVEL);
  const std::string s = Id(*h->Manager().startPoint);
  // The walk stops when its stack is empty and writes no line about failing, so a missing WIN_LINE
  // is the sign of an unsolved level.
  const std::vector<std::string> expected = {
      "Enter CheckIfWin Method",  "Push Start point Stack : " + s,
      "Push Start point to stack. Count = 1", "Pop Stack : " + s,
      "Label this object : " + s, "Object is not end point : " + s,
      "---------------",          "Adding all connected objects to stack",
      "Current object has 1connectors", ">>>> " + s,
      "Start looping through connectors", "This connector has no connection",
  };
  EXPECT_EQ(Check(), expected);
}

TEST_F(WinCheckTest, ATeeBetweenStartAndEndIsExpandedWithItsThreeConnectors) {
  Play(CORNER_LEVEL);
  Lay(*h, "Tee2", CORNER_CELL, 90);  // north, east, south open
  const std::vector<std::string> lines = Check();
  const std::string tee = Id(Piece(*h, "Tee2"));
  // Gives the index of the first equal line, or lines.size() when there is none, which is why the
  // checks compare with that size.
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  // Ends the test if the tee was not reached, because the next statement uses the index.
  ASSERT_LT(at("Label this object : " + tee), static_cast<long>(lines.size()));
  // The count stands four lines below the label, after the end-point line, the dashes and the
  // notice about adding to the stack.
  EXPECT_EQ(lines[static_cast<std::size_t>(at("Label this object : " + tee) + 4)], "Current object has 3connectors");
  EXPECT_NE(at("Object already is already labeled. Skip"), static_cast<long>(lines.size()))
      << "the tee pushes the start base back; its second pop is skipped";
  EXPECT_EQ(lines.back(), tools::LevelSession::WIN_LINE);
}

TEST_F(WinCheckTest, AClosedRingIsWalkedOnceAndNeverSolvesTheLevel) {
  Play(CORNER_LEVEL);
  // The start base feeds the tee from the south. From the tee the ring runs north to Corner3, west
  // to Corner2, south to Corner1 and east back to the tee.
  Lay(*h, "Tee1", CORNER_CELL, 270);            // south, west, north: the east side faces the end base shut
  Lay(*h, "Corner1", {1.5f, 0, -4.5f}, 0);      // north, east
  Lay(*h, "Corner2", {1.5f, 0, -1.5f}, 90);     // east, south
  Lay(*h, "Corner3", {4.5f, 0, -1.5f}, 180);    // south, west
  const std::vector<std::string> lines = Check();
  for (const char* name : {"Tee1", "Corner1", "Corner2", "Corner3"}) {
    const std::string label = "Label this object : " + Id(Piece(*h, name));
    // Neighbours push one another back onto the stack; because a labelled piece is skipped when it
    // is popped again, the walk round the ring comes to an end.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), label), 1) << name;
  }
  EXPECT_GE(std::count(lines.begin(), lines.end(), "Object already is already labeled. Skip"), 2);
  EXPECT_FALSE(LevelPlay::Solved());
}

TEST_F(WinCheckTest, AChainOneCellShortNeverSucceeds) {
  Play(CORNER_LEVEL);
  Lay(*h, "Straight1", CORNER_CELL, 0);  // north-south: meets the start, not the end
  // Checks three times with 0.1 s between: what one walk leaves behind must not turn a later one
  // into a win.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NE(Check().back(), tools::LevelSession::WIN_LINE);
    h->Seconds(0.1);
  }
  EXPECT_FALSE(LevelPlay::Solved());
}

TEST_F(WinCheckTest, ConnectionsThatHaveGoneOrHaveNoOwnerAreSkippedWithoutALine) {
  Play(CORNER_LEVEL);
  engine::GameObject& start = *h->Manager().startPoint;
  Connector& exit = *start.GetComponentInChildren<Connector>();
  // Records that physics never makes: one to a connector since destroyed, one without an owner.
  engine::GameObject& gone = h->engine().scene().CreateObject("Gone");
  // This connector does have an owner, so its destruction is the reason why it is skipped.
  gone.AddComponent<Connector>().owner = &gone;
  exit.connectedTo.emplace_back(gone.GetComponent<Connector>());
  h->engine().scene().Destroy(gone);
  engine::GameObject& orphan = h->engine().scene().CreateObject("Orphan");
  // The owner is left unset here, while the connector itself still exists.
  exit.connectedTo.emplace_back(&orphan.AddComponent<Connector>());
  const std::vector<std::string> lines = Check();
  // Both records count in the 2, but no line tells of accessing them or pushing them to the stack.
  const std::vector<std::string> tail = {"Start looping through connectors", "This connector connected to something else.",
                                         ":::: 2::::", "Reaching after loop"};
  // Guards the iterator arithmetic below, which would step before the start of a shorter log.
  ASSERT_GE(lines.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(tail.size()), lines.end()), tail);
}

TEST_F(WinCheckTest, AfterTheWinACheckWritesOnlyItsFirstLine) {
  Play(CORNER_LEVEL);
  // A cross on the corner cell joins both bases, so a full walk would win; the flag is what ends
  // the check after its first line.
  Lay(*h, "Cross1", CORNER_CELL, 0);
  Access::IsWinning(h->Manager()) = true;
  EXPECT_EQ(Check(), std::vector<std::string>{"Enter CheckIfWin Method"});
}

}  // namespace
