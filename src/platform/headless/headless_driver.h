// The headless harness: an engine on a fixed-step clock with scripted fingers. The script mode
// (`mossgate --headless`), the screenshot mode, the level checker, the benchmarks and the tests
// all build and step their engine here, so every one of them runs the game alike. Every gesture
// goes through the same raw-input path a device uses.
//
//   platform::HeadlessOptions options;                  // 1080 x 1920, 1/60 s, seeded, offline
//   options.setup = [](engine::Engine& e) { RegisterGameScenes(e); };
//   options.scene = "Level";                            // loaded and started at construction
//   platform::HeadlessDriver game(std::move(options));
//   game.Seconds(1.5);
//   game.Tap(game.ScreenPointOf(*piece));
//   game.Drag({100, 200}, {400, 900}, 0.4);
//   game.TapUI("ButtonOk");
//   game.Key({engine::Key::Tab, /*shift=*/true});
//   game.urls().Opened();  game.engine().log().Lines();
//
// Tests add their own helpers on top in tests/support/; nothing here is test-only.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/key.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/services/embedded_resources.h"
#include "engine/services/http.h"
#include "engine/services/preference_storage.h"
#include "engine/services/settings.h"
#include "input/touch_input.h"
#include "platform/headless/recording_url_opener.h"

namespace platform {

// A text resource served in front of the compiled-in assets (a test's own level file).
struct TextFile {
  std::string path;  // "Levels/lv4"
  std::string text;
};

struct HeadlessOptions {
  std::vector<TextFile> resourceFiles;  // looked up before the compiled-in assets
  double step = engine::FixedStepClock::DEFAULT_STEP;
  std::uint64_t seed = engine::Random::DEFAULT_SEED;
  // UUIDs (the client id) from a sequence of their own: for a run on a real store, which must
  // not get the same identifier as every other seeded run.
  std::optional<std::uint64_t> idSeed;
  engine::Screen screen;
  std::unique_ptr<engine::PreferenceStorage> preferences;  // nothing: in memory
  std::unique_ptr<engine::HttpClient> http;                // nothing: offline, every request fails
  engine::Settings settings;
  bool echoLog = false;
  engine::Renderer* renderer = nullptr;  // draws every frame; nothing: no drawing at all
  // Runs once on the new engine, before the first scene: registers scenes, creates what the
  // whole run shares.
  std::function<void(engine::Engine&)> setup;
  std::string scene;  // loaded and started at construction; empty: the engine's empty scene
};

class HeadlessDriver {
 public:
  static constexpr int GESTURE_FINGER = 0;
  static constexpr int SECOND_FINGER = 1;
  // Real time TickUntil waits at most for I/O outside the engine (a local server, a socket).
  static constexpr double REAL_TIME_LIMIT_SECONDS = 10;

  explicit HeadlessDriver(HeadlessOptions options = {});
  HeadlessDriver(const HeadlessDriver&) = delete;
  // The scene goes first, while the touch package it unsubscribes from still exists.
  ~HeadlessDriver();

  engine::Engine& engine() { return *engine_; }
  const engine::Engine& engine() const { return *engine_; }
  touch::TouchInput& touch() { return *touch_; }
  const RecordingUrlOpener& urls() const { return *urls_; }

  // Asks for the scene and ticks once, so it is built and started.
  void LoadScene(const std::string& name);
  // Simulated seconds per frame.
  double Step() const { return step_; }
  void Frames(int count);
  // Ticks until at least `seconds` more of simulated time have passed.
  void Seconds(double seconds);
  // Ticks until the clock reads at least `time`.
  void Until(double time);
  // Ticks, with a millisecond of real time between frames, until `done` holds; false when
  // REAL_TIME_LIMIT_SECONDS pass first, so a broken path fails its test instead of hanging.
  bool TickUntil(const std::function<bool()>& done);
  // Ticks until the HTTP client has nothing in flight, then once more, so every finished
  // request has also reached the routine waiting on it.
  bool TickUntilHttpSettled();

  void Down(glm::vec2 point, int finger = GESTURE_FINGER);
  void Move(glm::vec2 point, int finger = GESTURE_FINGER);
  void Up(glm::vec2 point, int finger = GESTURE_FINGER);
  // Down, one frame, up, one frame.
  void Tap(glm::vec2 point);
  // One finger from `from` to `to` in a straight line, one step per frame, then lifted.
  void Drag(glm::vec2 from, glm::vec2 to, double seconds);
  // Two fingers on a line through `center`, moving from `fromDistance` to `toDistance` apart.
  void Pinch(glm::vec2 center, float fromDistance, float toDistance, double seconds);
  // The system's back (Escape, a phone's back button), then one frame.
  void Back();
  // A key pressed and let go, routed as a keyboard's (Escape is the back), then one frame.
  void Key(engine::KeyPress press);
  // Types into the open text line (and presses Enter), then one frame; false when no scene
  // has a line open.
  bool Type(const std::string& text, bool enter = false);
  // Taps the centre of the named active UI element; false when there is none.
  bool TapUI(const std::string& name);

  // Where an object's world position appears on screen through the main camera.
  glm::vec2 ScreenPointOf(glm::vec3 world);
  glm::vec2 ScreenPointOf(const engine::GameObject& object);

 private:
  int FramesFor(double seconds) const;

  std::vector<TextFile> files_;                     // the texts resources_ points into
  std::vector<engine::EmbeddedResource> resources_;  // the files, then the compiled-in assets
  RecordingUrlOpener* urls_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<touch::TouchInput> touch_;
  double step_;
};

}  // namespace platform
