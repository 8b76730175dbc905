#include "game/frontend/trail_layout.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/engine.h"
#include "engine/scene/transform.h"
#include "flocking/flock_controller.h"

namespace {

// The least room left for the trail between the side bands, as a share of the screen's
// height: only a screen hardly wider than tall comes near it.
constexpr float MIN_TRAIL_SHARE = 0.1f;

}  // namespace

void TrailLayout::Place(LevelButton& button, glm::vec3 sidewaysPosition) {
  const engine::Transform& at = button.transform();
  const flocking::FlockController* birds = button.flock.Get();
  placed.push_back({&button, at.localPosition, sidewaysPosition, birds ? birds->home.centre - at.Position() : glm::vec3(0)});
}

void TrailLayout::Apply() {
  const bool across = engine().screen().Sideways();
  const float squeeze = across ? Squeeze() : 1;
  for (const Placed& p : placed) {
    LevelButton* button = p.button.Get();
    if (!button) continue;
    glm::vec3 at = p.upright;
    if (across) at = {sideways.middle.x + (p.sideways.x - sideways.middle.x) * squeeze, p.sideways.y, p.sideways.z};
    button->transform().localPosition = at;
    if (flocking::FlockController* birds = button->flock.Get()) birds->home.centre = button->transform().Position() + p.skyOffset;
  }
  if (engine::Camera* view = camera.Get()) FitCamera(*view, across, squeeze);
}

float TrailLayout::TrailRoom() const {
  return std::max(engine().screen().Aspect() - 2 * sideways.sideShare, MIN_TRAIL_SHARE);
}

float TrailLayout::Squeeze() const {
  if (sideways.spread <= 0) return 1;
  const float fits = (sideways.minSize * TrailRoom() - sideways.edge) / sideways.spread;
  return std::clamp(fits, std::min(sideways.leastSqueeze, 1.0f), 1.0f);
}

void TrailLayout::FitCamera(engine::Camera& view, bool across, float squeeze) {
  engine::Transform& at = view.transform();
  if (!cameraHeld) {
    cameraHeld = true;
    uprightCameraPosition = at.Position();
    uprightCameraSize = view.orthographicSize;
  }
  if (!across) {
    at.SetPosition(uprightCameraPosition);
    view.orthographicSize = uprightCameraSize;
    return;
  }
  const float size = std::max(sideways.minSize, (sideways.spread * squeeze + sideways.edge) / TrailRoom());
  view.orthographicSize = size;
  // Along the view from where the upright camera stands, so the clip planes hold the same world;
  // moved on the screen's up so the trail's middle shows at its height.
  const glm::quat turn = at.Rotation();
  const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
  const glm::vec3 up = turn * glm::vec3(0, 1, 0);
  const float distance = glm::dot(sideways.middle - uprightCameraPosition, forward);
  const float lift = (sideways.middleHeight - 0.5f) * 2 * size;
  at.SetPosition(sideways.middle - forward * distance - up * lift);
}
