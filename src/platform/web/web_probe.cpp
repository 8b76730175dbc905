/*
 * Answers a comma-separated list of object names with one JSON text describing the scene and those
 * objects. Positions come from the interface rect or, without one, through the main camera, and
 * both pass through Css to become page pixels. An object with no rect in a scene with no main
 * camera gets no position at all.
 */
#include "platform/web/web_probe.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "engine/view/camera.h"

namespace platform {

namespace {

// Engine screen pixels (origin bottom-left of the frame) to CSS pixels of the page (top-left).
nlohmann::json Css(glm::vec2 screen, const PortraitFrame& frame, double ratio) {
  // With frame.x 100, screen.x 50 and ratio 2, x is 75. Height flips: targetHeight 1600, frame.y 0
  // and screen.y 400 give y 600.
  const double x = (frame.x + screen.x) / ratio;
  const double y = (frame.targetHeight - frame.y - screen.y) / ratio;
  return {x, y};
}

}  // namespace

std::string ProbeJson(engine::Engine& engine, const PortraitFrame& frame, double ratio, std::string_view names) {
  const engine::Scene& scene = engine.scene();
  const engine::Camera* camera = engine::Camera::Main(scene);
  nlohmann::json state;
  state["scene"] = engine.ActiveSceneName();
  state["time"] = engine.clock().time;
  state["touches"] = engine.input().Touches().size();
  state["cameraSize"] = camera ? nlohmann::json(camera->orthographicSize) : nlohmann::json();
  nlohmann::json& objects = state["objects"] = nlohmann::json::object();
  // Takes one name per turn: "A,B" yields A and leaves B, then finds no comma, takes the rest and
  // empties the list. Spaces are not trimmed.
  while (!names.empty()) {
    const std::size_t comma = names.find(',');
    const std::string_view name = names.substr(0, comma);
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    const engine::GameObject* object = scene.Find(name);
    // Indexing creates the entry as null, so a name that is not found still appears in the answer.
    nlohmann::json& entry = objects[std::string(name)];
    if (!object) continue;
    entry["active"] = object->ActiveInHierarchy();
    if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
      const engine::Rect r = rect->ScreenRect();
      entry["at"] = Css((r.min + r.max) * 0.5f, frame, ratio);
    } else if (camera) {
      const glm::vec3 s = camera->WorldToScreenPoint(object->transform().Position(), engine.screen());
      entry["at"] = Css({s.x, s.y}, frame, ratio);
    }
    if (const auto* text = object->GetComponent<engine::Text>()) entry["text"] = text->text;
    entry["yaw"] = object->transform().EulerAngles().y;
    entry["scale"] = object->transform().LossyScale().x;
  }
  return state.dump();
}

}  // namespace platform
