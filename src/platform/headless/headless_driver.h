// The headless backend: an engine on a fixed-step clock with scripted fingers, for tests,
// replays and benchmarks. Every gesture goes through the same raw-input path a device uses.
//
//   platform::HeadlessDriver game;                 // 1080 x 1920, 1/60 s, seeded
//   RegisterScenes(game.engine());
//   game.LoadScene("Menu");                        // ticks until the scene is live
//   game.Seconds(1.5);
//   game.Tap(game.ScreenPointOf(*piece));
//   game.Drag({100, 200}, {400, 900}, 0.4);
//   game.TapUI("ButtonOk");
//   game.urls().Opened();  game.engine().log().Lines();
#pragma once
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/services/preference_storage.h"
#include "engine/services/settings.h"
#include "input/touch_input.h"
#include "platform/headless/recording_url_opener.h"

namespace platform {

struct HeadlessOptions {
  double step = engine::FixedStepClock::DEFAULT_STEP;
  std::uint64_t seed = engine::Random::DEFAULT_SEED;
  engine::Screen screen;
  std::unique_ptr<engine::PreferenceStorage> preferences;  // nothing: in memory
  bool realHttp = true;                                     // libcurl; false: offline
  engine::Settings settings;
  bool echoLog = false;
};

class HeadlessDriver {
 public:
  static constexpr int GESTURE_FINGER = 0;
  static constexpr int SECOND_FINGER = 1;

  explicit HeadlessDriver(HeadlessOptions options = {});
  // The scene goes first, while the touch package it unsubscribes from still exists.
  ~HeadlessDriver();

  engine::Engine& engine() { return *engine_; }
  touch::TouchInput& touch() { return *touch_; }
  const RecordingUrlOpener& urls() const { return *urls_; }

  // Asks for the scene and ticks once, so it is built and started.
  void LoadScene(const std::string& name);
  void Frames(int count);
  // Ticks until at least `seconds` more of simulated time have passed.
  void Seconds(double seconds);
  // Ticks until the clock reads at least `time`.
  void Until(double time);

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
  // Taps the centre of the named active UI element; false when there is none.
  bool TapUI(const std::string& name);

  // Where an object's world position appears on screen through the main camera.
  glm::vec2 ScreenPointOf(glm::vec3 world);
  glm::vec2 ScreenPointOf(const engine::GameObject& object);

 private:
  int FramesFor(double seconds) const;

  RecordingUrlOpener* urls_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<touch::TouchInput> touch_;
  double step_;
};

}  // namespace platform
