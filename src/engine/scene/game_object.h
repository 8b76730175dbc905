// A node of the scene graph: name, active flag, transform, ordered children, components.
//
//   engine::GameObject& piece = scene.CreateObject("Piece", &boardNode);
//   auto& path = piece.AddComponent<Path>();
//   piece.SetActive(false);                      // its routines end, OnDisable runs
//   piece.SetParent(&otherNode, /*keepWorld=*/true);
//   Path* p = piece.GetComponent<Path>();
//
// Objects are owned by their Scene and created only through it. Keep Ref<GameObject>
// rather than pointers across frames.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, int instanceId);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;

  // Field-like accessors.
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }
  Engine& engine() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  void SetParent(GameObject* parent, bool keepWorld = true);
  bool IsDescendantOf(const GameObject& ancestor) const;
  // A direct child by name, or a path of names separated by '/'.
  GameObject* FindChild(std::string_view path) const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->hasUpdate_ = Component::OverridesUpdate<T>();
    component->hasLateUpdate_ = Component::OverridesLateUpdate<T>();
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    return Component::FirstOf<T>(components_);
  }
  // This object's and its descendants' components, an object before its children.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  int GetInstanceID() const { return instanceId_; }
  // "Name (GameObject)".
  std::string ToString() const;
  bool IsDestroyed() const { return destroyed_; }
  // True from the moment a Destroy of it (or an ancestor, or a scene unload) begins, so
  // hooks running during the teardown can tell it apart from a plain deactivation.
  bool IsBeingDestroyed() const { return doomed_ || destroyed_; }
  const AliveToken& Alive() const { return alive_; }

 private:
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  // Whether this object and every ancestor are active, kept while the hierarchy stays.
  bool ChainActive() const;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
    }
    for (const GameObject* child : children_) child->CollectInChildren(found, includeInactive);
  }

  Scene& scene_;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  int instanceId_;
  AliveToken alive_ = std::make_shared<const bool>(true);
  bool activeSelf_ = true;
  mutable bool chainActive_ = true;
  mutable std::uint64_t chainVersion_ = 0;  // the scene's hierarchy version chainActive_ holds for
  bool destroyed_ = false;
  bool doomed_ = false;
  bool survivesLoads_ = false;
};

}  // namespace engine
