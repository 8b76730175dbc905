#include "platform/headless/headless_driver.h"

#include <cmath>

#include "engine/engine_options.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/services/embedded_resources.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/view/camera.h"
#include "platform/native/curl_http_client.h"

namespace platform {
namespace {

engine::EngineOptions MakeEngineOptions(HeadlessOptions& options, std::unique_ptr<RecordingUrlOpener> urls) {
  engine::EngineOptions e;
  e.clock = std::make_unique<engine::FixedStepClock>(options.step);
  e.randomSeed = options.seed;
  e.preferences = std::move(options.preferences);
  e.resources = engine::EmbeddedResources();
  e.settings = std::move(options.settings);
  e.screen = options.screen;
  if (options.realHttp) e.http = std::make_unique<CurlHttpClient>();
  e.urlOpener = std::move(urls);
  e.echoLog = options.echoLog;
  return e;
}

}  // namespace

HeadlessDriver::HeadlessDriver(HeadlessOptions options) : step_(options.step) {
  auto urls = std::make_unique<RecordingUrlOpener>();
  urls_ = urls.get();
  engine_ = std::make_unique<engine::Engine>(MakeEngineOptions(options, std::move(urls)));
  touch_ = std::make_unique<touch::TouchInput>(*engine_);
  engine_->AddInputStage(*touch_);
}

HeadlessDriver::~HeadlessDriver() { engine_.reset(); }

void HeadlessDriver::LoadScene(const std::string& name) {
  engine_->LoadScene(name);
  engine_->Tick();
}

void HeadlessDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Tick();
}

int HeadlessDriver::FramesFor(double seconds) const {
  return std::max(1, static_cast<int>(std::ceil(seconds / step_ - 1e-6)));
}

void HeadlessDriver::Seconds(double seconds) { Until(engine_->clock().exactTime + seconds); }

void HeadlessDriver::Until(double time) {
  while (engine_->clock().exactTime + 1e-9 < time) engine_->Tick();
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

bool HeadlessDriver::TapUI(const std::string& name) {
  engine::GameObject* object = engine_->scene().Find(name);
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  Tap(rect->ScreenRect().Center());
  return true;
}

glm::vec2 HeadlessDriver::ScreenPointOf(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::Main(engine_->scene());
  if (!camera) return {0, 0};
  glm::vec3 p = camera->WorldToScreenPoint(world, engine_->screen());
  return {p.x, p.y};
}

glm::vec2 HeadlessDriver::ScreenPointOf(const engine::GameObject& object) {
  return ScreenPointOf(object.transform().Position());
}

}  // namespace platform
