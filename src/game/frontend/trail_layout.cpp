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
  for (const Placed& p : placed) {
    LevelButton* button = p.button.Get();
    if (!button) continue;
    button->transform().localPosition = across ? p.sideways : p.upright;
    if (flocking::FlockController* birds = button->flock.Get()) birds->home.centre = button->transform().Position() + p.skyOffset;
  }
  if (engine::Camera* view = camera.Get()) FitCamera(*view, across);
}

void TrailLayout::FitCamera(engine::Camera& view, bool across) {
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
  const float free = std::max(engine().screen().Aspect() - 2 * sideways.sideShare, MIN_TRAIL_SHARE);
  const float size = std::max(sideways.minSize, sideways.halfWidth / free);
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
