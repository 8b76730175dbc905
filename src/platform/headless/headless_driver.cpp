/*
 * Steps one engine through simulated time and feeds it scripted finger, key and text input. The
 * constructor wires resources, services and the touch package before any scene loads, and from
 * then on time moves only through Tick calls made here. Gestures are built from Down, Move and Up,
 * which only push raw input; the frame that follows lets the engine act on it. Waits come in two
 * kinds: simulated time, counted on the engine's clock, and real time, for I/O that finishes
 * outside it.
 */
#include "platform/headless/headless_driver.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/engine_options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/embedded_resources.h"
#include "engine/ui/text_input.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "platform/shared/key_routing.h"

namespace platform {

// The entries in resources_ point into the strings of files_, so files_ must not change once they
// are built.
HeadlessDriver::HeadlessDriver(HeadlessOptions options) : files_(std::move(options.resourceFiles)), step_(options.step) {
  // The first entry of a path wins: the options' files stand in front of the game's own.
  for (const TextFile& f : files_) resources_.push_back({f.path.c_str(), f.text.c_str(), f.text.size()});
  for (const engine::EmbeddedResource& r : engine::EmbeddedResources()) resources_.push_back(r);

  engine::EngineOptions e;
  e.clock = std::make_unique<engine::FixedStepClock>(options.step);
  e.randomSeed = options.seed;
  e.idSeed = options.idSeed;
  e.preferences = std::move(options.preferences);
  e.resources = resources_;
  e.settings = std::move(options.settings);
  e.screen = options.screen;
  e.http = std::move(options.http);
  auto urls = std::make_unique<RecordingUrlOpener>();
  // Ownership moves to the engine on the next line; this raw pointer stays usable only while the
  // engine lives.
  urls_ = urls.get();
  e.urlOpener = std::move(urls);
  e.echoLog = options.echoLog;
  engine_ = std::make_unique<engine::Engine>(std::move(e));
  // Registered before setup and the first scene, so components can already find the touch package
  // when they subscribe.
  touch_ = std::make_unique<touch::TouchInput>(*engine_);
  engine_->AddInputStage(*touch_);
  engine_->SetRenderer(options.renderer);
  if (options.setup) options.setup(*engine_);
  if (!options.scene.empty()) LoadScene(options.scene);
}

// touch_ is declared after engine_, so default member destruction would free it first; the
// explicit reset turns that order round.
HeadlessDriver::~HeadlessDriver() { engine_.reset(); }

void HeadlessDriver::LoadScene(const std::string& name) {
  engine_->LoadScene(name);
  engine_->Tick();
}

void HeadlessDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Tick();
}

int HeadlessDriver::FramesFor(double seconds) const {
  // The small subtraction keeps rounding noise from adding a frame: at 1/60 s, 0.5 s gives 30 even
  // if the quotient lands just above it, while 0.51 s (30.6) gives 31. The result is at least 1,
  // so Drag and Pinch can divide by it.
  const double frames = std::ceil(seconds / step_ - 1e-6);
  // Compared before the conversion: a count beyond int (or NaN) would be undefined.
  if (!(frames >= 1)) return 1;
  return frames >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(frames);
}

void HeadlessDriver::Seconds(double seconds) { Until(engine_->clock().exactTime + seconds); }

// The tolerance absorbs rounding in the clock, which could otherwise cost one extra frame. A time
// already reached ticks nothing.
void HeadlessDriver::Until(double time) {
  while (engine_->clock().exactTime + 1e-9 < time) engine_->Tick();
}

bool HeadlessDriver::TickUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(REAL_TIME_LIMIT_SECONDS);
  // The condition is tested before the deadline and before the first tick, so one that already
  // holds returns true without a frame.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    engine_->Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool HeadlessDriver::TickUntilHttpSettled() {
  const bool settled = TickUntil([this] { return engine_->http().PendingCount() == 0; });
  // Runs after a timeout too; the result still tells how the wait itself ended.
  engine_->Tick();
  return settled;
}

void HeadlessDriver::Down(glm::vec2 point, int finger) {
  engine_->input().PushFinger(finger, engine::FingerEventKind::Down, point);
}
void HeadlessDriver::Move(glm::vec2 point, int finger) {
  engine_->input().PushFinger(finger, engine::FingerEventKind::Move, point);
}
void HeadlessDriver::Up(glm::vec2 point, int finger) {
  engine_->input().PushFinger(finger, engine::FingerEventKind::Up, point);
}

void HeadlessDriver::Tap(glm::vec2 point) {
  Down(point);
  Frames(1);
  Up(point);
  Frames(1);
}

// For 0.4 s at 1/60 s this makes 24 moves, the last at the full distance, plus one frame each for
// down and up: 26 in all.
void HeadlessDriver::Drag(glm::vec2 from, glm::vec2 to, double seconds) {
  int steps = FramesFor(seconds);
  Down(from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  Up(to);
  Frames(1);
}

void HeadlessDriver::Pinch(glm::vec2 center, float fromDistance, float toDistance, double seconds) {
  // Each finger sits half the distance from the centre, so 200 apart means 100 to either side.
  auto fingerAt = [&](float distance, float side) { return center + glm::vec2(side * distance * 0.5f, 0); };
  int steps = FramesFor(seconds);
  Down(fingerAt(fromDistance, -1), GESTURE_FINGER);
  Down(fingerAt(fromDistance, 1), SECOND_FINGER);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    float d = fromDistance + (toDistance - fromDistance) * (static_cast<float>(i) / static_cast<float>(steps));
    Move(fingerAt(d, -1), GESTURE_FINGER);
    Move(fingerAt(d, 1), SECOND_FINGER);
    Frames(1);
  }
  Up(fingerAt(toDistance, -1), GESTURE_FINGER);
  Up(fingerAt(toDistance, 1), SECOND_FINGER);
  Frames(1);
}

void HeadlessDriver::Back() {
  engine_->input().PushBack();
  Frames(1);
}

// Headless has no window to fill: F does nothing.
void HeadlessDriver::Key(engine::KeyPress press) {
  KeyRouting::Press(*engine_, press, {});
  Frames(1);
}

bool HeadlessDriver::Type(const std::string& text, bool enter) {
  engine::TextInput& line = engine_->text();
  if (!line.IsOpen()) return false;
  line.PushTyped(text);
  if (enter) line.PushSubmit();
  Frames(1);
  return true;
}

// The tap goes to a screen point, not to the object: true means a rect was found, not that the
// element reacted.
bool HeadlessDriver::TapUI(const std::string& name) {
  engine::GameObject* object = engine_->scene().Find(name);
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  Tap(rect->ScreenRect().Center());
  return true;
}

glm::vec2 HeadlessDriver::ScreenPointOf(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::Main(engine_->scene());
  // Without a main camera the answer is (0, 0), which is also a real screen corner.
  if (!camera) return {0, 0};
  glm::vec3 p = camera->WorldToScreenPoint(world, engine_->screen());
  return {p.x, p.y};
}

glm::vec2 HeadlessDriver::ScreenPointOf(const engine::GameObject& object) {
  return ScreenPointOf(object.transform().Position());
}

}  // namespace platform
