// Object templates: named builder functions that make a fresh object hierarchy with its
// internal references set, copied into the scene by Scene::Instantiate.
//
//   engine::Template rectEffect{"RectEffect", [](engine::Scene& s) -> engine::GameObject& {
//     auto& root = s.CreateObject("RectEffect");
//     root.AddComponent<RectEffect>();
//     return root;
//   }};
//   scene.Instantiate(rectEffect, &parent);                      // keeps the template's placement
//   scene.Instantiate(rectEffect, &parent, worldPos, worldRot);  // placed in the world
//
// The builder runs with waking deferred: components see Awake/OnEnable only once the whole
// copy exists, still inside the Instantiate call.
#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

struct Template {
  std::string name;
  std::function<GameObject&(Scene&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
