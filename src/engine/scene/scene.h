// The live scene: owns every GameObject, drives the lifecycle in one place, and answers
// searches. Objects marked to survive scene loads stay when the engine loads another scene.
//
//   auto& node = scene.CreateObject("Board");
//   auto& copy = scene.Instantiate(pieceTemplate, &node, {1.5f, 0, 1.5f}, engine::Yaw(90));
//   scene.Destroy(copy);            // gone for every reference now, freed at frame end
//   scene.Destroy(copy, 2.0f);      // after two seconds
//   scene.KeepAcrossLoads(music);   // root objects only
//   std::vector<Path*> all = scene.FindAll<Path>();        // active ones, hierarchy order
//   auto inBoard = scene.FindAll<Path>(&node);             // within a subtree
//
// Changing the tree from hooks. Hooks run while the engine walks the tree: waking (Awake,
// OnEnable), teardown (OnDisable, OnDestroy) and trigger reports (see physics.h). One rule
// keeps every such walk sound: a change takes effect at once; a walk goes over the objects
// that were there when it began and skips what died meanwhile; a component a hook adds
// follows its object (woken on a live one, disabled with one going inactive). The one
// exception is a tree being destroyed (Destroy, a scene unload), which is sealed: moving
// an object into or out of it is refused with a log line, and whatever its hooks add to it
// (components, children, template copies, routines) goes with it and never wakes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/frame_key.h"
#include "engine/core/type_key.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_services.h"

namespace engine {

class Engine;

class Scene {
 public:
  explicit Scene(SceneServices& services);
  Scene(const Scene&) = delete;
  ~Scene();

  Engine& engine() const { return services_.engine; }
  SceneServices& services() const { return services_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& t, GameObject* parent);
  GameObject& Instantiate(const Template& t, GameObject* parent, glm::vec3 worldPosition, glm::quat worldRotation);
  void Destroy(GameObject& object, float delaySeconds = 0);
  void KeepAcrossLoads(GameObject& root);

  const std::vector<GameObject*>& Roots() const { return roots_; }
  // First active object with this name, in hierarchy order.
  GameObject* Find(std::string_view name) const;

  // Active components of type T (of active objects), an object before its children. A search
  // of the whole scene is kept while the hierarchy stays (cameras and canvases are looked for
  // several times a frame).
  template <class T>
  std::vector<T*> FindAll(const GameObject* subtree = nullptr) const {
    if (subtree) return subtree->GetComponentsInChildren<T>();
    KeptSearch& kept = KeptSearchFor(TypeKey<T>());
    if (kept.version != hierarchyVersion_) {
      kept.found.clear();
      for (const GameObject* root : roots_) {
        for (T* t : root->GetComponentsInChildren<T>()) kept.found.push_back(t);
      }
      kept.version = hierarchyVersion_;
    }
    std::vector<T*> found;
    found.reserve(kept.found.size());
    for (void* t : kept.found) found.push_back(static_cast<T*>(t));
    return found;
  }
  template <class T>
  T* FindFirst() const {
    auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }

  // Every live component in creation order (the order of each frame step).
  const std::vector<Component*>& AllComponents() const { return components_; }
  // A mark of how far creation has got, and the components created after a mark (in creation
  // order, destroyed ones included until freed): an index kept elsewhere looks only at those.
  std::uint64_t CreationMark() const { return lastSerial_; }
  std::span<Component* const> CreatedAfter(std::uint64_t mark) const;
  // Grows whenever a component is added, an object is activated or deactivated or gets another
  // parent, or a tree is destroyed: what was derived from who sits above whom, active or not
  // and with which components, holds while it stays.
  std::uint64_t HierarchyVersion() const { return hierarchyVersion_; }

  // --- The frame driver (see Engine::Tick). ---
  void BuildWith(FrameKey, const std::function<void(Scene&)>& builder);
  void UnloadAllButSurvivors(FrameKey);
  void RunPendingStarts(FrameKey);
  // Update and LateUpdate go only to the components whose class overrides them (see
  // Component), in creation order.
  void RunUpdate(FrameKey);
  void RunLateUpdate(FrameKey);
  // OnScreenChanged to every enabled component of an active object, in creation order.
  void RunScreenChanged(FrameKey);
  void RunDueDestroys(FrameKey, double now);
  void FreeDestroyed(FrameKey);

 private:
  friend class GameObject;
  friend class Component;

  void Register(Component& component);
  void HierarchyChanged() { ++hierarchyVersion_; }
  void WakeTree(GameObject& root);
  void Wake(Component& component);
  void Disable(Component& component);
  void OnActivated(GameObject& object);
  void OnDeactivating(GameObject& object);
  void Reparent(GameObject& object, GameObject* parent);
  void DestroyTree(GameObject& object);
  void MarkDoomed(GameObject& root);
  void FreeDestroyed();
  int NextInstanceId();
  // Adds a started component to the per-frame lists its class asks for.
  void Subscribe(Component& component);
  template <class Fn>
  static void ForEachUpdatable(const std::vector<Component*>& list, Fn fn);

  // A whole-scene FindAll's result (T* as void*) and the hierarchy version it holds for.
  struct KeptSearch {
    const void* type;
    std::uint64_t version;
    std::vector<void*> found;
  };
  KeptSearch& KeptSearchFor(const void* type) const;

  struct DelayedDestroy {
    Ref<GameObject> object;
    double due;
  };

  SceneServices& services_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;
  std::vector<Component*> pendingStarts_;
  // Started components whose class overrides Update / LateUpdate, in creation order. Starts
  // add to them and frees remove from them, never while they are walked.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::uint64_t lastSerial_ = 0;
  std::uint64_t hierarchyVersion_ = 1;
  mutable std::vector<KeptSearch> keptSearches_;
  std::vector<DelayedDestroy> delayedDestroys_;
  int deferWake_ = 0;
  bool loadingScene_ = false;
  bool anyDestroyed_ = false;
  int nextPositiveId_ = 1;
  int nextNegativeId_ = -1;
};

}  // namespace engine
