// Base of every behaviour attached to a GameObject.
//
//   class Spinner : public engine::Component {
//    public:
//     std::string_view TypeName() const override { return "Spinner"; }
//     void Update() override { transform().Rotate({0, 90 * engine().clock().deltaTime, 0}); }
//   };
//   auto& s = object.AddComponent<Spinner>();
//
// Lifecycle (driven by Scene, in one place): Awake and OnEnable when the object is first
// active in the hierarchy; Start once, before the component's first Update; OnDisable when
// the object (or an ancestor) is deactivated or destroyed or the component is disabled;
// OnDestroy once. Update and LateUpdate run only for started, enabled components of active
// objects. Trigger hooks receive the other collider. OnScreenChanged comes once after the
// screen's size or density changed (a resized window, a turned phone), to every enabled
// component of an active object, before that frame's input: layouts and cameras fit again
// there, and what was laid out when the object was inactive is laid out when it wakes.
//
// Per-frame work only for those who ask for it: AddComponent<T> notes whether T overrides
// Update and LateUpdate (a compile-time check of &T::Update against Component's own), and the
// scene calls each hook only on components whose class does. A renderer, a collider or a
// marker costs nothing per frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
class Engine;
class GameObject;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual std::string_view TypeName() const = 0;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnScreenChanged() {}

  // Field-like accessors: the component's own object, its transform and the engine.
  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  int GetInstanceID() const { return instanceId_; }
  // "Name (Type)", the object's name and this component's type.
  std::string ToString() const;

  // The first live component of type T on this component's object.
  template <class T>
  T* GetComponent() const {
    return FirstOf<T>(ObjectComponents());
  }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

  const AliveToken& Alive() const { return alive_; }

 protected:
  // For classes of which one lives at a time, in Awake: when `live`, the instance so far, is
  // another component, destroys this component's object and returns true.
  bool DestroyIfAnother(const Component* live);

 private:
  friend class GameObject;
  friend class Scene;

  template <class T>
  static T* FirstOf(const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& c : components) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& ObjectComponents() const;

  // True unless T's hook is Component's own; one T cannot name (a private override, an
  // overload) counts as an override.
  template <class T>
  static constexpr bool OverridesUpdate() {
    return !requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
  }
  template <class T>
  static constexpr bool OverridesLateUpdate() {
    return !requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
  }

  GameObject* object_ = nullptr;
  int instanceId_ = 0;
  std::uint64_t serial_ = 0;  // creation order within the scene
  bool hasUpdate_ = true;
  bool hasLateUpdate_ = true;
  AliveToken alive_ = std::make_shared<const bool>(true);
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
