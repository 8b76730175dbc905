#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "support/audio_probe.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/engine_options.h"
#include "engine/scene/scene.h"
#include "engine/services/memory_preference_storage.h"
#include "engine/services/preferences.h"
#include "engine/ui/ui_components.h"
#include "game/activity/sdk_manager.h"
#include "game/audio/sound_manager.h"
#include "game/frontend/constant.h"
#include "game/frontend/level_selector_manager.h"
#include "game/game_registry.h"
#include "game/play/game_camera.h"
#include "support/level_play.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/level_theme_content.h"
#include "level_session.h"
#include "platform/native/curl_http_client.h"
#include "support/local_http_server.h"

namespace {

using engine::GameObject;
using tools::LevelSession;

// Counts the saves that reach the store.
class CountingStorage : public engine::MemoryPreferenceStorage {
 public:
  explicit CountingStorage(int& writes) : writes_(writes) {}
  Outcome Update(const Merge& merge) override {
    ++writes_;
    return MemoryPreferenceStorage::Update(merge);
  }

 private:
  int& writes_;
};

constexpr const char* ROUTE = "/api/v1/app_activities";

// A level played through input in a headless engine on a 50 fps clock (every 0.02-s wait is
// one frame, as the celebration's timetable assumes), reporting to a local server, with a
// sound manager whose magic sound can be heard.
struct WinFixture {
  explicit WinFixture(int levelNum) : driver(Options(server, writes)) {
    engine::Engine& e = driver.engine();
    RegisterGameScenes(e);
    // Until the front end's scenes exist, stand-ins show that they were asked for.
    for (const char* name : {"LevelSelector", "Lobby"}) {
      if (!e.HasScene(name)) e.RegisterScene(name, [](engine::Scene& s) { s.CreateObject("StandIn"); });
    }
    session = std::make_unique<LevelSession>(driver, levelNum);
    GameObject& services = e.scene().CreateObject("Services");
    services.AddComponent<engine::AudioSource>();
    sound = &services.AddComponent<SoundManager>();
    sound->soundMagic1 = test_support::AudioProbe::Constant(0.2f, 44100);
    services.AddComponent<Tidewren::SdkManager>();
  }
  static platform::HeadlessOptions Options(test_support::LocalHttpServer& server, int& writes) {
    server.Route(ROUTE, test_support::Reply{.status = 201, .body = "{}"});
    EXPECT_TRUE(server.Start());
    platform::HeadlessOptions o;
    o.step = 0.02;
    o.http = std::make_unique<platform::CurlHttpClient>();
    o.settings.Set("activity.url", server.Url(""));
    o.preferences = std::make_unique<CountingStorage>(writes);
    return o;
  }
  engine::Engine& e() { return driver.engine(); }
  GameManager& manager() { return session->manager(); }
  GameObject& Named(const char* name) { return *LevelPlay::Find(e(), name); }

  // Solves the level through presses, drags, lifts and turn buttons; returns the presses and turns.
  std::pair<int, int> Solve() {
    const SolverResult plan = LevelSolver::Solve(session->Model());
    EXPECT_TRUE(plan.solvable);
    int turns = 0;
    for (const auto& p : plan.solution.placements) {
      LevelPlay::DragPiece(driver, session->Offered()[p.piece].name, session->WorldCentreOf(p.cell), 0.1);
      // A turn takes 0.18 s; waiting on the lock would outlast the win, which keeps it.
      for (int i = 0; i < std::abs(p.quarterTurns); ++i) {
        driver.TapUI(p.quarterTurns > 0 ? LevelScene::BUTTON_ROTATE_PATH_RIGHT : LevelScene::BUTTON_ROTATE_PATH_LEFT);
        driver.Seconds(0.25);
      }
      turns += std::abs(p.quarterTurns);
    }
    driver.Seconds(0.12);
    return {static_cast<int>(plan.solution.placements.size()), turns};
  }

  test_support::LocalHttpServer server;
  int writes = 0;
  platform::HeadlessDriver driver;
  std::unique_ptr<LevelSession> session;
  SoundManager* sound = nullptr;
};

TEST(WinFlow, ALevelPlayedThroughInputCelebratesShowsItsPanelAndMovesOn) {
  GameManager::levelNum = 3;
  WinFixture f(3);
  const auto [presses, turns] = f.Solve();
  ASSERT_TRUE(LevelPlay::Solved());
  const float solvedAt = f.e().clock().time;

  // Locked: interface, floating pieces and camera control gone, the camera's mount shaking.
  EXPECT_FALSE(f.Named(LevelScene::GUI_MASTER).ActiveSelf());
  EXPECT_FALSE(f.Named(LevelScene::FLOATING_PATHS).ActiveSelf());
  EXPECT_FALSE(f.manager().interactable);
  EXPECT_FALSE(f.manager().gameCamera->controlEnabled);
  GameObject& mount = f.Named(LevelScene::CAMERA_MOUNT);
  EXPECT_NE(mount.transform().localPosition, glm::vec3(0)) << "shaking";
  f.driver.Seconds(0.6);
  EXPECT_EQ(mount.transform().localPosition, glm::vec3(0)) << "back at rest exactly";

  // The character's finish starts the grass ring; the panel follows about 4.78 s later.
  GameObject& ring = f.Named(LevelThemeContent::GRASS_EXPLOSION);
  GameObject& panel = f.Named(LevelScene::GUI_WIN);
  while (ring.transform().localScale.x == 0 && f.e().clock().time - solvedAt < 30) f.driver.Frames(1);
  ASSERT_GT(ring.transform().localScale.x, 0) << "the character reached the end base";
  const float finishedAt = f.e().clock().time;
  while (!panel.ActiveSelf() && f.e().clock().time - finishedAt < 10) f.driver.Frames(1);
  ASSERT_TRUE(panel.ActiveSelf());
  EXPECT_NEAR(f.e().clock().time - finishedAt, 4.78f, 0.021f);
  // Solid: the birds of the waking forest fly behind it without showing through the words.
  EXPECT_EQ(panel.GetComponent<engine::Image>()->color.a, 1);

  // The panel's control: progress raised and saved once, the level selector after the fade.
  const int savesBefore = f.writes;
  ASSERT_TRUE(f.driver.TapUI(LevelScene::BUTTON_NEXT_LEVEL));
  f.manager().NextLevel();
  EXPECT_EQ(f.e().preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1), 4);
  EXPECT_EQ(f.writes, savesBefore + 1);
  EXPECT_FALSE(LevelSelectorManager::showRatePanel) << "level 3 is odd";
  f.driver.Seconds(0.6);
  EXPECT_EQ(f.e().ActiveSceneName(), "LevelSelector");

  // Reported once, with the scene's level and the counts as they stood at the win.
  ASSERT_TRUE(f.driver.TickUntil([&] { return !f.server.Requests().empty(); }));
  ASSERT_EQ(f.server.Requests().size(), 1u);
  const std::string body = f.server.Requests().front().body;
  EXPECT_NE(body.find("\"level\":3,"), std::string::npos) << body;
  EXPECT_NE(body.find("\"world_rotate_count\":0,\"path_rotate_count\":" + std::to_string(turns) +
                      ",\"path_pickup_count\":" + std::to_string(presses)),
            std::string::npos)
      << body;
}

TEST(WinFlow, AfterTheWinTouchesMoveNothing) {
  GameManager::levelNum = 2;
  WinFixture f(2);
  f.Solve();
  ASSERT_TRUE(LevelPlay::Solved());
  GameObject* placed = f.manager().nodeWorldPaths->Children().front();
  const glm::vec3 before = placed->transform().Position();
  f.driver.Drag(f.driver.ScreenPointOf(*placed), f.driver.ScreenPointOf(before + glm::vec3(3, 0, 0)), 0.3);
  f.driver.Seconds(0.3);
  EXPECT_EQ(placed->transform().Position(), before);
  EXPECT_EQ(f.manager().selectedPath.Get(), nullptr);
}

TEST(WinFlow, PauseLeavesForTheLobbyEveryPressPlayingTheMagicSound) {
  WinFixture f(1);
  const int unlocked = f.e().preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1);
  f.manager().ButtonPausePressed();
  f.manager().ButtonPausePressed();
  EXPECT_EQ(f.e().audio().ActiveVoiceCount(), 2) << "one magic sound a press";
  EXPECT_FALSE(f.Named(LevelScene::GUI_MASTER).ActiveSelf());
  f.driver.Seconds(0.6);
  EXPECT_EQ(f.e().ActiveSceneName(), "Lobby");
  EXPECT_EQ(f.e().preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1), unlocked);
}

TEST(WinFlow, TheBackInPlayDoesWhatThePauseControlDoesWhileItShows) {
  for (const bool pauseShown : {true, false}) {
    SCOPED_TRACE(pauseShown);
    WinFixture f(3);
    f.driver.Seconds(1);
    f.Named(LevelScene::BUTTON_PAUSE).SetActive(pauseShown);
    f.driver.Back();
    f.driver.Seconds(1.2);
    EXPECT_EQ(f.e().ActiveSceneName(), pauseShown ? "Lobby" : LevelScene::NAME);
  }
}

// Once the level is won the back never leaves without the progress: it brings the panel up,
// early if the celebration still runs, and then does what the panel's control does, once.
TEST(WinFlow, TheBackAfterTheWinShowsThePanelThenMovesOnOnce) {
  for (const bool waitForThePanel : {false, true}) {
    SCOPED_TRACE(waitForThePanel);
    GameManager::levelNum = 3;
    WinFixture f(3);
    f.Solve();
    ASSERT_TRUE(LevelPlay::Solved());
    GameObject& panel = f.Named(LevelScene::GUI_WIN);
    GameObject& ring = f.Named(LevelThemeContent::GRASS_EXPLOSION);
    const int savesBefore = f.writes;
    f.driver.Seconds(0.5);
    if (waitForThePanel) {
      ASSERT_TRUE(f.driver.TickUntil([&] { return panel.ActiveSelf(); }));
    } else {
      EXPECT_FALSE(panel.ActiveSelf());
      f.driver.Back();
      f.driver.Frames(1);
      EXPECT_TRUE(panel.ActiveSelf()) << "up at once";
      EXPECT_EQ(ring.transform().localScale.x, 0) << "before the celebration's climax";
      // The celebration goes on behind the panel, which stays as it is.
      ASSERT_TRUE(f.driver.TickUntil([&] { return ring.transform().localScale.x > 0; }));
      f.driver.Seconds(5);
      EXPECT_TRUE(panel.ActiveSelf());
      EXPECT_EQ(f.e().ActiveSceneName(), LevelScene::NAME);
      EXPECT_EQ(f.writes, savesBefore) << "showing the panel writes nothing";
    }
    f.driver.Back();
    f.driver.Frames(1);
    f.driver.Back();
    f.driver.Frames(1);
    EXPECT_EQ(f.e().audio().ActiveVoiceCount(), 1) << "one way out";
    EXPECT_EQ(f.e().preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1), 4);
    EXPECT_EQ(f.writes, savesBefore + 1);
    f.driver.Seconds(1.2);
    EXPECT_EQ(f.e().ActiveSceneName(), "LevelSelector");
  }
  ResetGameStatics();
}

// The progress rule on its own: a controller that never starts, its level set by hand.
TEST(WinFlow, NextLevelRaisesProgressByOneUpToTheLastPossibleLevelAndFlagsEvenLevels) {
  const struct {
    int level;
    int stored;  // 0: absent
    int expected;
    bool rate;
  } cases[] = {{4, 0, 5, true}, {5, 0, 6, false}, {5, 9, 9, false}, {50, 3, 51, true}, {51, 51, 51, false},
               {51, 0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    int writes = 0;
    engine::EngineOptions options;
    options.preferences = std::make_unique<CountingStorage>(writes);
    options.echoLog = false;
    engine::Engine e(std::move(options));
    if (c.stored) e.preferences().SetInt(Constant::KEY_MAX_UNLOCKED_LV, c.stored);
    const int writesBefore = writes;
    GameObject& o = e.scene().CreateObject("GameManager");
    o.SetActive(false);
    GameManager& manager = o.AddComponent<GameManager>();
    GameManager::levelNum = c.level;
    LevelSelectorManager::showRatePanel = !c.rate;
    manager.NextLevel();
    manager.NextLevel();
    EXPECT_EQ(e.preferences().GetInt(Constant::KEY_MAX_UNLOCKED_LV, 1), c.expected);
    EXPECT_EQ(writes - writesBefore, c.expected != (c.stored ? c.stored : 1) ? 1 : 0) << "written once at most";
    EXPECT_EQ(LevelSelectorManager::showRatePanel, c.rate);
  }
  ResetGameStatics();
}

}  // namespace
